/*
 * Checks which links SdlUrlOpener agrees to open: an allowed scheme, matched without regard to
 * case, with something after it and no spaces or line breaks. Only refused links go through Open,
 * so running the tests starts no browser or mail program.
 */
#include "platform/sdl/SdlUrlOpener.h"

#include <gtest/gtest.h>

#include "platform/engine/Log.h"

using engine::SdlUrlOpener;

namespace {

TEST(SdlUrlOpener, OnlyWebMailAndStoreLinksAreHandedOn) {
    struct Case {
        std::string url;
        bool openable;
    };
    const Case cases[] = {
        {"https://quillorun.example/privacy", true},
        {"HTTP://quillorun.example", true},
        {"mailto:support@quillorun.example?subject=Hello", true},
        {"market://details?id=com.quillorun.game", true},
        {"itms-apps://itunes.apple.com/app/id123", true},
        {"https://", false},  // a scheme and nothing else
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},
        {"https://a.example/x y", false},  // a space: not a link the game builds
        {"https://a.example/\n--help", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(SdlUrlOpener::IsOpenableLink(c.url), c.openable) << c.url;
}

// The caller learns of a refusal from the return value; the log keeps the link itself, so a
// mistyped one can be traced.
TEST(SdlUrlOpener, ARefusedLinkIsLoggedAndReportedAsNotOpened) {
    engine::ScopedLogCapture log;
    SdlUrlOpener opener;
    EXPECT_FALSE(opener.Open("file:///home/player/.ssh/id_rsa"));
    EXPECT_TRUE(log.Contains("file:///home/player/.ssh/id_rsa"));
}

}  // namespace
