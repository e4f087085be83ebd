/*
 * Turns ad formats and consent kinds into fixed words; the test network writes them to its journal
 * and LoadCount searches for them, so both sides must use these functions.
 */
#include "platform/ads/AdTypes.h"

namespace engine {

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::AppOpen: return "app-open";
    }
    // Reached only by a value outside the enumerators.
    return "unknown";
}

const char* ConsentKindName(PartnerConsent::Kind kind) {
    switch (kind) {
        case PartnerConsent::Kind::Flag: return "flag";
        case PartnerConsent::Kind::MetaData: return "metadata";
        case PartnerConsent::Kind::Status: return "status";
    }
    return "unknown";
}

}  // namespace engine
