/*
 * Checks ids character by character against the two world id forms, and turns an id that fits
 * neither into the first level with a warning.
 */
#include "game/data/WorldId.h"

#include "game/data/TextRules.h"
#include "platform/engine/Log.h"

namespace game {
namespace {

bool IsDigitIn(char c, char low, char high) { return c >= low && c <= high; }

}  // namespace

bool WorldId::IsMainLevel(std::string_view id) {
    return id.size() == 3 && IsDigitIn(id[0], '1', '8') && id[1] == '_' && IsDigitIn(id[2], '1', '4');
}

// The sub-area number has no leading zero: "10" would be sub-area 0, which no world has.
bool WorldId::IsBonusArea(std::string_view id) {
    // The length is settled before any character is read, so short and empty ids are refused
    // without indexing past their end.
    if (id.size() < 2 || id.size() > 3) return false;
    // The second character must be a digit here and '_' in a main level, so no id has both forms.
    if (!IsDigitIn(id[0], '1', '8') || !IsDigitIn(id[1], '1', '9')) return false;
    return id.size() == 2 || IsDigitIn(id[2], '0', '9');
}

std::string WorldId::OrFirst(std::string_view id, std::string_view where) {
    if (IsValid(id)) return std::string(id);
    engine::Log::Warning(where, ": ", TextRules::Shown(id), " is not a world id; using ", kFirst);
    return std::string(kFirst);
}

bool WorldId::IsMapName(std::string_view mapName) {
    return mapName.starts_with(kMapPrefix) && IsValid(mapName.substr(kMapPrefix.size()));
}

}  // namespace game
