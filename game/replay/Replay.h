// A recorded run of one map: the keys the player pressed and released, by frame of the
// game scene (1/60 s each on the virtual clock), so that the deterministic simulation plays
// it again exactly. Text, one line per input change:
//
//   quillorun-replay 1
//   level level1_2        ; the map played
//   seed 1                ; the engine's random seed
//   jump forgiving        ; optional: the jumps it was made with, forgiving or classic
//   from level1_2         ; optional: the hero arrives out of the exit pipe for this map
//   frames 2400           ; how long the run lasts
//   12 D down             ; at the start of frame 12 the D key goes down
//   40 Space up
//
// Frame 0 is the first frame after the scene is loaded. A `;` starts a comment.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/Input.h"

namespace game {

struct ReplayEvent {
    int frame = 0;
    engine::Key key = engine::Key::D;
    bool down = true;

    bool operator==(const ReplayEvent&) const = default;
};

// The jump setting a run was recorded with. A file that names none was made before there
// was a choice: with the classic jump.
enum class ReplayJump { Classic, Forgiving };

struct ReplayParseResult;

struct Replay {
    static constexpr int kVersion = 1;
    // The longest run a replay may hold: ten minutes of 60 frames a second, twice the level
    // timer. A file asking for more is refused, so a typing mistake cannot keep a replay
    // running for hours.
    static constexpr int kMaxFrames = 10 * 60 * 60;
    // The keys a replay may hold: walk left and right, jump, fire, enter a pipe.
    static const std::vector<engine::Key>& Keys();
    static std::optional<engine::Key> KeyNamed(const std::string& name);
    static std::string NameOf(engine::Key key);
    static std::optional<ReplayJump> JumpNamed(const std::string& name);
    static std::string NameOf(ReplayJump jump);  // "forgiving" or "classic"

    std::string mapName;     // "level1_2"
    std::string arriveFrom;  // empty: the hero starts on the map's start cell
    std::uint64_t seed = 1;
    ReplayJump jump = ReplayJump::Classic;
    int frames = 0;
    std::vector<ReplayEvent> events;  // in frame order

    std::string ToText() const;
    // Problems name `sourceName` and the line.
    static ReplayParseResult Parse(const std::string& text, const std::string& sourceName);

    bool operator==(const Replay&) const = default;
};

struct ReplayParseResult {
    std::optional<Replay> replay;
    std::string error;  // empty when replay is set
};

}  // namespace game
