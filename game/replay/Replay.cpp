/*
 * Turns a replay into its text form and back. Writing puts the version first, then the settings,
 * then one line per key change. Reading strips the comment from each line, splits it into words
 * and picks the meaning by their count and the first word, stopping at the first problem. Checks
 * that need the whole text wait until the last line is read. Both directions take key names from
 * one table, so a key must be in it to survive the round trip.
 */
#include "game/replay/Replay.h"

#include <array>
#include <charconv>
#include <sstream>

#include "game/data/WorldId.h"

namespace game {
namespace {

struct NamedKey {
    const char* name;
    engine::Key key;
};
// The order here is also the order of Keys(). The error text for an unknown key in Parse spells
// these names out by hand and must follow a change.
constexpr std::array<NamedKey, 5> kNamedKeys{{{"A", engine::Key::A},
                                              {"D", engine::Key::D},
                                              {"Space", engine::Key::Space},
                                              {"F", engine::Key::F},
                                              {"S", engine::Key::S}}};

// Succeeds only if the whole text is one number that fits the type: "12x" stops at the x and
// fails, as do an empty text, a leading plus sign and a value out of range. The target may be
// changed even on failure, as "12x" stores 12 first.
template <typename Number>
bool ParseNumber(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && rest == end;
}

std::string WithoutComment(const std::string& line) {
    // Without a semicolon, find returns npos and the whole line is kept. The loop below also drops
    // the carriage return that getline leaves on files with Windows line ends.
    std::string kept = line.substr(0, line.find(';'));
    while (!kept.empty() && (kept.back() == ' ' || kept.back() == '\t' || kept.back() == '\r')) kept.pop_back();
    return kept;
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

}  // namespace

const std::vector<engine::Key>& Replay::Keys() {
    // Built once, on the first call, so the returned reference stays good for later callers.
    static const std::vector<engine::Key> keys = [] {
        std::vector<engine::Key> all;
        for (const NamedKey& named : kNamedKeys) all.push_back(named.key);
        return all;
    }();
    return keys;
}

std::optional<engine::Key> Replay::KeyNamed(const std::string& name) {
    for (const NamedKey& named : kNamedKeys) {
        if (name == named.name) return named.key;
    }
    return std::nullopt;
}

std::string Replay::NameOf(engine::Key key) {
    for (const NamedKey& named : kNamedKeys) {
        if (key == named.key) return named.name;
    }
    // KeyNamed does not know this name, so a text holding it is refused when read back.
    return "?";
}

std::optional<ReplayJump> Replay::JumpNamed(const std::string& name) {
    if (name == "forgiving") return ReplayJump::Forgiving;
    if (name == "classic") return ReplayJump::Classic;
    return std::nullopt;
}

std::string Replay::NameOf(ReplayJump jump) { return jump == ReplayJump::Forgiving ? "forgiving" : "classic"; }

std::string Replay::ToText() const {
    std::ostringstream out;
    out << "quillorun-replay " << kVersion << "\n";
    out << "level " << mapName << "\n";
    out << "seed " << seed << "\n";
    out << "jump " << NameOf(jump) << "\n";
    // Left out when empty, because Parse cannot read a "from" with no map after it.
    if (!arriveFrom.empty()) out << "from " << arriveFrom << "\n";
    out << "frames " << frames << "\n";
    for (const ReplayEvent& event : events) {
        out << event.frame << " " << NameOf(event.key) << (event.down ? " down" : " up") << "\n";
    }
    return out.str();
}

ReplayParseResult Replay::Parse(const std::string& text, const std::string& sourceName) {
    Replay replay;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    bool sawVersion = false;
    bool sawFrames = false;
    // Captures the line counter by reference, so each message names the line being read at the
    // moment of failure.
    auto fail = [&](const std::string& problem) {
        return ReplayParseResult{std::nullopt, sourceName + ":" + std::to_string(number) + ": " + problem};
    };
    while (std::getline(lines, line)) {
        ++number;
        const std::vector<std::string> words = Words(WithoutComment(line));
        // Blank and comment-only lines are skipped after being counted, which keeps the numbers in
        // messages true to the file.
        if (words.empty()) continue;
        // The first line with content must be the version; until then no other line is
        // interpreted.
        if (!sawVersion) {
            int version = 0;
            if (words.size() != 2 || words[0] != "quillorun-replay" || !ParseNumber(words[1], version) ||
                version != kVersion) {
                return fail("expected \"quillorun-replay " + std::to_string(kVersion) + "\" first");
            }
            sawVersion = true;
            continue;
        }
        // Settings may come in any order, even between key changes, and a repeated one replaces
        // the earlier value. Absent seed and jump lines leave the defaults, 1 and classic.
        if (words.size() == 2 && words[0] == "level") {
            if (!WorldId::IsMapName(words[1])) return fail("\"" + words[1] + "\" is not a map of the game");
            replay.mapName = words[1];
        } else if (words.size() == 2 && words[0] == "seed") {
            if (!ParseNumber(words[1], replay.seed)) return fail("seed \"" + words[1] + "\" is not a whole number");
        } else if (words.size() == 2 && words[0] == "jump") {
            const std::optional<ReplayJump> jump = JumpNamed(words[1]);
            if (!jump) return fail("jump \"" + words[1] + "\" is neither forgiving nor classic");
            replay.jump = *jump;
        } else if (words.size() == 2 && words[0] == "from") {
            if (!WorldId::IsMapName(words[1])) return fail("\"" + words[1] + "\" is not a map of the game");
            replay.arriveFrom = words[1];
        } else if (words.size() == 2 && words[0] == "frames") {
            if (!ParseNumber(words[1], replay.frames) || replay.frames < 0) {
                return fail("frames \"" + words[1] + "\" is not a whole number of 0 or more");
            }
            // The limit itself is allowed: 36000 frames pass, 36001 do not.
            if (replay.frames > kMaxFrames) {
                return fail("frames " + words[1] + " is more than the " + std::to_string(kMaxFrames) +
                            " a replay may last (10 minutes at 60 frames a second)");
            }
            sawFrames = true;
        } else if (words.size() == 3) {
            ReplayEvent event;
            const std::optional<engine::Key> key = KeyNamed(words[1]);
            if (!ParseNumber(words[0], event.frame) || event.frame < 0) {
                return fail("frame \"" + words[0] + "\" is not a whole number of 0 or more");
            }
            if (!key) return fail("unknown key \"" + words[1] + "\" (A, D, Space, F or S)");
            if (words[2] != "down" && words[2] != "up") return fail("expected down or up, got \"" + words[2] + "\"");
            // Equal frames are accepted, so several keys can change at once: after frame 12
            // another 12 is fine, but 11 is refused. This keeps the events in frame order.
            if (!replay.events.empty() && event.frame < replay.events.back().frame) {
                return fail("frame " + words[0] + " comes before the line above it");
            }
            event.key = *key;
            event.down = words[2] == "down";
            replay.events.push_back(event);
        } else {
            return fail("cannot read \"" + WithoutComment(line) + "\"");
        }
    }
    if (!sawVersion) return ReplayParseResult{std::nullopt, sourceName + ": empty, not a replay"};
    if (replay.mapName.empty()) return ReplayParseResult{std::nullopt, sourceName + ": no \"level\" line"};
    if (!sawFrames) return ReplayParseResult{std::nullopt, sourceName + ": no \"frames\" line"};
    // Waits until here because the "frames" line may follow the events. They are in order, so
    // checking the last covers them all: a run of 2400 frames has frames 0 to 2399, and an input
    // at 2400 is refused.
    if (!replay.events.empty() && replay.events.back().frame >= replay.frames) {
        return ReplayParseResult{std::nullopt, sourceName + ": an input at frame " +
                                                   std::to_string(replay.events.back().frame) +
                                                   " lies past the run's " + std::to_string(replay.frames) + " frames"};
    }
    return ReplayParseResult{std::move(replay), {}};
}

}  // namespace game
