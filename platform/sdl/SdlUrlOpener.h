// Hands a link the game built (a store page, the privacy policy, a mail to support) to the
// system's browser or store through SDL_OpenURL, which starts no shell. Only the schemes the
// game uses are let through, so a damaged remote setting cannot open a local file or run an
// unknown handler.
#pragma once

#include <string>

#include "platform/engine/AppServices.h"

namespace engine {

class SdlUrlOpener final : public UrlOpener {
public:
    bool Open(const std::string& url) override;
    // http(s), mailto and the two stores' own schemes, with no spaces or control characters.
    static bool IsOpenableLink(const std::string& url);
};

}  // namespace engine
