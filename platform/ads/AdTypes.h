// The small values the ads SDK and the game exchange: formats, requests, errors, rewards,
// revenue, consent and banner placement.
#pragma once

#include <string>
#include <vector>

namespace engine {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };

const char* AdFormatName(AdFormat format);

// What a load asks for; every load uses a fresh one.
struct AdRequest {
    std::vector<std::string> keywords;
};

struct AdError {
    int code = 0;
    std::string message;
};

// What a rewarded ad grants when watched to the end.
struct AdReward {
    std::string type = "reward";
    double amount = 1.0;
};

// The revenue an ad made, reported by its paid event.
struct AdValue {
    std::string currencyCode = "USD";
    long long valueMicros = 0;
};

// Consent passed to one mediation partner before the SDK starts. Partners take it in one
// of three shapes, as their own SDKs do.
struct PartnerConsent {
    enum class Kind {
        Flag,      // a plain "has consent" switch
        MetaData,  // a named metadata entry set to `value`
        Status,    // a consent status with the version of the consent text
    };
    std::string partner;
    Kind kind = Kind::Flag;
    bool value = true;
    std::string metaDataKey;     // MetaData
    std::string consentVersion;  // Status
};

const char* ConsentKindName(PartnerConsent::Kind kind);

// Settings that apply to every request.
struct RequestConfiguration {
    std::vector<std::string> testDeviceIds;
};

enum class BannerSize {
    AnchoredAdaptiveFullWidth,  // the full screen width, a height chosen for it
};

enum class BannerPosition { Top, Bottom };

}  // namespace engine
