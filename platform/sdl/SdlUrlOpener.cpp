/*
 * Checks a link against a fixed list of schemes before handing it to SDL. Open returns false, with
 * a warning logged, both when the check refuses the link and when SDL reports a failure.
 */
#include "platform/sdl/SdlUrlOpener.h"

#include <SDL_error.h>
#include <SDL_misc.h>
#include <algorithm>
#include <array>
#include <string_view>

#include "platform/engine/Log.h"

namespace engine {
namespace {

// Entries must be lower case, as the comparison lowers only the link's letters.
constexpr std::array<std::string_view, 5> kSchemes{"https://", "http://", "mailto:", "market://", "itms-apps://"};

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    // Needed before std::equal, which reads as many characters of the text as the prefix has.
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
    });
}

}  // namespace

bool SdlUrlOpener::IsOpenableLink(const std::string& url) {
    const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        // Unsigned, so that bytes above 0x7F do not turn negative and count as control characters.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F;
    });
    if (!clean) return false;
    return std::any_of(kSchemes.begin(), kSchemes.end(), [&](std::string_view scheme) {
        return StartsWithIgnoringCase(url, scheme) && url.size() > scheme.size();
    });
}

bool SdlUrlOpener::Open(const std::string& url) {
    if (!IsOpenableLink(url)) {
        Log::Warning("link \"", url, "\" is not opened: only web, mail and store links are");
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("SDL could not open ", url, " (", SDL_GetError(), ")");
        return false;
    }
    return true;
}

}  // namespace engine
