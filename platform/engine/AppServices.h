// What the app itself offers the game: its package identifier, opening a link, and the
// pause / resume notifications of the operating system. The window layer supplies the
// real link opener; headless runs record what would have been opened.
#pragma once

#include <string>
#include <vector>

namespace engine {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Returns false when the link could not be handed to the system.
    virtual bool Open(const std::string& url) = 0;
};

// Opens nothing; keeps the links asked for, for tests and headless runs.
class RecordingUrlOpener final : public UrlOpener {
public:
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

}  // namespace engine
