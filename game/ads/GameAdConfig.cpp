/*
 * Fills the static ad settings from one JSON section: an identifier per ad format and the list of
 * mediation partners. Load empties everything first, then reads each part independently,
 * collecting problems in one JsonErrors that is logged as a single warning. Bad input therefore
 * costs only the setting it belongs to, unless the section itself is not an object.
 */
#include "game/ads/GameAdConfig.h"

#include "platform/engine/Log.h"
#include "platform/json/JsonErrors.h"
#include "platform/json/JsonValue.h"

namespace game {
namespace {

// A missing key and an unreadable value both come back as an empty string, so the caller needs no
// failure path.
std::string ReadIdentifier(const engine::JsonValue& section, const char* key, engine::JsonErrors& errors) {
    const engine::JsonValue value = section.Get(key);
    if (!value.Exists()) {
        errors.Add(section, std::string("has no \"") + key + "\"; that ad format stays off");
        return {};
    }
    return value.ReadString(errors).value_or("");
}

// The match is exact and case-sensitive: "flag" is accepted, "Flag" gives nullopt.
std::optional<engine::PartnerConsent::Kind> ConsentKind(const std::string& text) {
    if (text == "flag") return engine::PartnerConsent::Kind::Flag;
    if (text == "metadata") return engine::PartnerConsent::Kind::MetaData;
    if (text == "status") return engine::PartnerConsent::Kind::Status;
    return std::nullopt;
}

std::vector<MediationPartner> ReadPartners(const engine::JsonValue& list, engine::JsonErrors& errors) {
    std::vector<MediationPartner> partners;
    // Having no partner list is allowed and reported nowhere, unlike a list that is not an array.
    if (!list.Exists()) return partners;
    if (!list.ExpectArray(errors)) return partners;
    for (const engine::JsonValue& entry : list.Elements()) {
        // Each entry collects its own errors, so one bad partner is skipped without affecting its
        // neighbours, and its details can be placed after the headline naming the entry.
        engine::JsonErrors entryErrors;
        const std::optional<std::string> name = entry.Get("name").ReadString(entryErrors);
        const std::optional<std::string> consent = entry.Get("consent").ReadString(entryErrors);
        const auto kind = consent ? ConsentKind(*consent) : std::nullopt;
        // Only for text that was read but not recognised; a consent that could not be read has no
        // kind either, but does not get this message.
        if (consent && !kind) entryErrors.Add(entry.Get("consent"), "must be \"flag\", \"metadata\" or \"status\"");
        if (!entryErrors.Empty() || !name || name->empty()) {
            errors.Add(entry, "is not a partner {\"name\": ..., \"consent\": ...}; skipped");
            for (const std::string& message : entryErrors.Messages()) errors.Add(message);
            continue;
        }
        partners.push_back({*name, *kind});
    }
    return partners;
}

}  // namespace

void GameAdConfig::Load(const engine::JsonValue& section) {
    // Done before validation, so a failed reload leaves no identifiers or partners from the
    // previous one.
    Clear();
    engine::JsonErrors errors;
    if (!section.ExpectObject(errors)) {
        engine::Log::Warning("ad settings: ", errors.Text(), "; the game runs without ads");
        return;
    }
    APP_ID_PRIMARY = ReadIdentifier(section, "APP_ID_PRIMARY", errors);
    BANNER_PRIMARY = ReadIdentifier(section, "BANNER_PRIMARY", errors);
    INTER_PRIMARY = ReadIdentifier(section, "INTER_PRIMARY", errors);
    VIDEO_PRIMARY = ReadIdentifier(section, "VIDEO_PRIMARY", errors);
    OPEN_AD_PRIMARY = ReadIdentifier(section, "OPEN_AD_PRIMARY", errors);
    mediationPartners = ReadPartners(section.Get("mediationPartners"), errors);
    if (!errors.Empty()) engine::Log::Warning("ad settings:\n", errors.Text());
}

void GameAdConfig::Clear() {
    APP_ID_PRIMARY.clear();
    BANNER_PRIMARY.clear();
    INTER_PRIMARY.clear();
    VIDEO_PRIMARY.clear();
    OPEN_AD_PRIMARY.clear();
    mediationPartners.clear();
}

}  // namespace game
