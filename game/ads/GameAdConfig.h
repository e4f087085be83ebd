// The ad configuration: the primary network's identifiers and mediation partners, which are
// the operator's account settings and so come from the "ads" section of the operator's
// settings file (never from code), and the fixed reload tuning of the ad adapter.
//
//   "ads": {
//     "APP_ID_PRIMARY": "...", "BANNER_PRIMARY": "...", "INTER_PRIMARY": "...",
//     "VIDEO_PRIMARY": "...", "OPEN_AD_PRIMARY": "...",
//     "mediationPartners": [{"name": "AppLovin", "consent": "flag"}, ...]
//   }
//
// "consent" says how the partner takes the player's consent: "flag", "metadata" (the entry
// "gdpr.consent") or "status" (with the consent text version "v1.0.0").
#pragma once

#include <string>
#include <vector>

#include "platform/ads/AdTypes.h"

namespace engine {
class JsonValue;
}

namespace game {

struct MediationPartner {
    std::string name;
    engine::PartnerConsent::Kind consent = engine::PartnerConsent::Kind::Flag;
};

class GameAdConfig final {
public:
    GameAdConfig() = delete;

    // Identifiers of the primary network; empty until the settings are read, and an empty
    // ad unit loads nothing.
    static inline std::string APP_ID_PRIMARY;
    static inline std::string BANNER_PRIMARY;
    static inline std::string INTER_PRIMARY;
    static inline std::string VIDEO_PRIMARY;
    static inline std::string OPEN_AD_PRIMARY;
    // The partners told of the player's consent before the ads start.
    static inline std::vector<MediationPartner> mediationPartners;

    // Reload attempts per format after a failed load, and the step of the growing delay
    // between them (attempt n waits n times the step, in real seconds): ten attempts over
    // about eighteen minutes, so a phone that is offline for a while still gets its ads.
    static constexpr int MAX_REQUEST_BANNER = 10;
    static constexpr int MAX_REQUEST_INTER = 10;
    static constexpr int MAX_REQUEST_VIDEO = 10;
    static constexpr int MAX_REQUEST_APP_OPEN = 10;
    static constexpr float TIME_RELOAD_BANNER = 20.0f;
    static constexpr float TIME_RELOAD_INTER = 20.0f;
    static constexpr float TIME_RELOAD_VIDEO = 20.0f;
    static constexpr float TIME_RELOAD_APP_OPEN = 20.0f;

    // Reads the "ads" section. Missing or wrong entries are logged with their place in the
    // file and leave that setting empty; a wrong partner entry is skipped.
    static void Load(const engine::JsonValue& section);
    // Back to nothing configured.
    static void Clear();
};

}  // namespace game
