#include "game/replay/ReplaySolver.h"

#include <algorithm>

namespace game {
namespace {

// Bits of the held-keys mask, in the order of Replay::Keys(): A, D, Space, F, S.
constexpr std::uint8_t kLeft = 1u << 0;
constexpr std::uint8_t kRight = 1u << 1;
constexpr std::uint8_t kJump = 1u << 2;
constexpr std::uint8_t kPipe = 1u << 4;

// A small, fixed generator (splitmix64), so a solve is the same on every machine.
std::uint64_t Next(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
int Below(std::uint64_t& state, int bound) { return static_cast<int>(Next(state) % static_cast<std::uint64_t>(bound)); }

}  // namespace

std::vector<ReplayEvent> ReplaySolver::EventsOf(const std::vector<std::uint8_t>& held) {
    std::vector<ReplayEvent> events;
    const std::vector<engine::Key>& keys = Replay::Keys();
    std::uint8_t before = 0;
    for (std::size_t frame = 0; frame <= held.size(); ++frame) {
        const std::uint8_t now = frame < held.size() ? held[frame] : 0;
        // Releases first, so that a key let go and pressed again in one frame is pressed.
        for (std::size_t bit = 0; bit < keys.size(); ++bit) {
            const std::uint8_t mask = static_cast<std::uint8_t>(1u << bit);
            if ((before & mask) != 0 && (now & mask) == 0 && frame < held.size()) {
                events.push_back({static_cast<int>(frame), keys[bit], false});
            }
        }
        for (std::size_t bit = 0; bit < keys.size(); ++bit) {
            const std::uint8_t mask = static_cast<std::uint8_t>(1u << bit);
            if ((before & mask) == 0 && (now & mask) != 0) events.push_back({static_cast<int>(frame), keys[bit], true});
        }
        before = now;
    }
    return events;
}

// Mostly running right; sometimes standing (waiting for a lift or a walker) or stepping
// back; a jump of random length at a random moment in half of them.
std::vector<std::uint8_t> ReplaySolver::RandomSegment(std::uint64_t& state) const {
    const int length = settings_.segmentFrames;
    std::vector<std::uint8_t> segment(static_cast<std::size_t>(length), 0);
    const int way = Below(state, 20);
    const std::uint8_t walk = way < 14 ? kRight : way < 17 ? 0 : kLeft;
    for (std::uint8_t& held : segment) held = walk;
    if (Below(state, 2) == 0) {
        const int start = Below(state, length);
        const int hold = 4 + Below(state, 30);  // short hops to full jumps
        for (int frame = start; frame < std::min(length, start + hold); ++frame) {
            segment[static_cast<std::size_t>(frame)] |= kJump;
        }
    }
    if (settings_.usePipes && Below(state, 3) == 0) {
        const int start = Below(state, length);
        segment[static_cast<std::size_t>(start)] |= kPipe;
    }
    return segment;
}

Replay ReplaySolver::ReplayOf(const std::vector<std::uint8_t>& held) const {
    Replay replay;
    replay.mapName = mapName_;
    replay.arriveFrom = arriveFrom_;
    replay.jump = settings_.jump;
    replay.frames = static_cast<int>(held.size());
    replay.events = EventsOf(held);
    return replay;
}

std::optional<Replay> ReplaySolver::Solve(const std::string& mapName, const std::string& arriveFrom,
                                          std::ostream& log) {
    mapName_ = mapName;
    arriveFrom_ = arriveFrom;
    runs_ = 0;
    std::uint64_t state = settings_.seed;
    std::vector<std::uint8_t> committed;
    std::vector<int> failuresAt(static_cast<std::size_t>(settings_.maxFrames / settings_.segmentFrames + 2), 0);
    ReplayRunner::Options options;
    options.stopAtDeath = true;
    float furthest = -1e9f;
    while (runs_ < settings_.maxRuns && static_cast<int>(committed.size()) < settings_.maxFrames) {
        std::optional<std::vector<std::uint8_t>> best;
        float bestX = -1e9f;
        for (int candidate = 0; candidate < settings_.candidates; ++candidate) {
            std::vector<std::uint8_t> trial = committed;
            const std::vector<std::uint8_t> segment = RandomSegment(state);
            trial.insert(trial.end(), segment.begin(), segment.end());
            const ReplayOutcome outcome = runner_.Run(ReplayOf(trial), options);
            ++runs_;
            if (outcome.finished && outcome.deaths == 0) {
                trial.resize(static_cast<std::size_t>(outcome.frames));
                log << "solved " << mapName << " in " << outcome.frames << " frames after " << runs_ << " runs\n" << std::flush;
                return ReplayOf(trial);
            }
            // A pipe's slide takes the hero below the ground line too, on purpose.
            const bool fallen = outcome.heroY < settings_.fallenY && !outcome.heroAutoMove;
            if (outcome.deaths > 0 || outcome.heroDead || outcome.leftMap || fallen) continue;
            // Main levels are won by going right; a bonus area by reaching its way out, and a
            // slide into that pipe beats everything.
            float score = outcome.heroX;
            if (settings_.usePipes) score = outcome.heroAutoMove ? 1e9f : -outcome.entryPipeDistance;
            if (score > bestX) {
                bestX = score;
                best = std::move(trial);
            }
        }
        const std::size_t depth = committed.size() / static_cast<std::size_t>(settings_.segmentFrames);
        if (best) {
            committed = std::move(*best);
            if (bestX > furthest + 2.0f) {
                furthest = bestX;
                log << "  score " << bestX << " at frame " << committed.size() << " (" << runs_ << " runs)\n" << std::flush;
            }
            continue;
        }
        // Nothing survives from here: take back more segments the more often this fails.
        const int failures = ++failuresAt[std::min(depth, failuresAt.size() - 1)];
        const std::size_t back = std::min(depth, static_cast<std::size_t>(1 + failures / 2));
        committed.resize((depth - back) * static_cast<std::size_t>(settings_.segmentFrames));
    }
    log << "gave up on " << mapName << " after " << runs_ << " runs, furthest x " << furthest << "\n";
    return std::nullopt;
}

}  // namespace game
