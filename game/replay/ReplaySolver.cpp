#include "game/replay/ReplaySolver.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "game/level/LevelCells.h"
#include "game/level/LevelFileReader.h"
#include "game/level/LevelReach.h"
#include "game/level/MapAssetManager.h"

namespace game {
namespace {

// Bits of the held-keys mask, in the order of Replay::Keys(): A, D, Space, F, S.
constexpr std::uint8_t kLeft = 1u << 0;
constexpr std::uint8_t kRight = 1u << 1;
constexpr std::uint8_t kJump = 1u << 2;
constexpr std::uint8_t kPipe = 1u << 4;

constexpr float kMapLeft = -10.0f;          // world x of every map's left edge
constexpr float kMapBottom = -5.26f;        // world y of every map's bottom edge
constexpr float kRewardWeight = 60.0f;      // cells of route one reward is worth
constexpr float kOutOfRoute = 1e6f;         // the route's cost where it knows no way on

constexpr float kBehindReward = 1.7f;      // world units behind the hero a reward is given up for
constexpr float kChangeCost = 1.5f;        // cells of route one change of walking direction is worth

// How often the walking keys change in a run.
int WalkChanges(const std::vector<std::uint8_t>& held) {
    int changes = 0;
    for (std::size_t i = 1; i < held.size(); ++i) {
        if (((held[i] ^ held[i - 1]) & (kLeft | kRight)) != 0) ++changes;
    }
    return changes;
}

int Below(std::uint64_t& state, int bound) {
    return static_cast<int>(ReplayTrials::NextRandom(state) % static_cast<std::uint64_t>(bound));
}

// The replay with every key change from `from` on moved by `offset` frames; a key's changes
// keep their order, a frame apart at least.
Replay Shifted(const Replay& replay, int from, int offset) {
    Replay moved = replay;
    for (ReplayEvent& event : moved.events) {
        if (event.frame >= from) event.frame = std::max(0, event.frame + offset);
    }
    for (std::size_t i = 0; i < moved.events.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (moved.events[j].key == moved.events[i].key && moved.events[i].frame <= moved.events[j].frame) {
                moved.events[i].frame = moved.events[j].frame + 1;
            }
        }
    }
    std::stable_sort(moved.events.begin(), moved.events.end(),
                     [](const ReplayEvent& a, const ReplayEvent& b) { return a.frame < b.frame; });
    moved.events.erase(std::remove_if(moved.events.begin(), moved.events.end(),
                                      [&](const ReplayEvent& e) { return e.frame >= moved.frames; }),
                       moved.events.end());
    return moved;
}

}  // namespace

ReplaySolver::ReplaySolver(ReplayRunner& runner, ReplaySolverSettings settings) : runner_(runner), settings_(settings) {}
ReplaySolver::~ReplaySolver() = default;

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
// back; a jump at a random moment in half of them; in a bonus area often the pipe key, in a
// main level now and then (a pipe between main levels finishes it).
std::vector<std::uint8_t> ReplaySolver::RandomSegment(std::uint64_t& state) const {
    const int length = settings_.segmentFrames;
    std::vector<std::uint8_t> segment(static_cast<std::size_t>(length), 0);
    // Few changes of direction: each one is a key change a person times a little off, and
    // a run of them adds up to a hero cells away from where the run expects it.
    const int way = Below(state, 20);
    const std::uint8_t walk = way < 14 ? kRight : way < 18 ? 0 : kLeft;
    for (std::uint8_t& held : segment) held = walk;
    if (Below(state, 2) == 0) {
        const int start = Below(state, length);
        const int hold = 6 + Below(state, 20);
        for (int frame = start; frame < std::min(length, start + hold); ++frame) {
            segment[static_cast<std::size_t>(frame)] |= kJump;
        }
    }
    if (Below(state, settings_.usePipes ? 3 : 12) == 0) {
        const int start = Below(state, length);
        // Held a while, as a thumb does, so that a press a few frames off still counts.
        for (int frame = start; frame < std::min(length, start + 12); ++frame) segment[static_cast<std::size_t>(frame)] |= kPipe;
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

void ReplaySolver::LoadRoute(std::ostream& log) {
    reach_.reset();
    cells_.reset();
    level_.reset();
    const std::string* text = runner_.catalogue().LoadMap(mapName_);
    if (text == nullptr) return;
    LevelReadResult read = LevelFileReader::Read(*text, mapName_);
    if (!read.Ok()) return;
    level_ = std::make_unique<LevelFile>(std::move(*read.level));
    cells_ = std::make_unique<LevelCells>(*level_);
    reach_ = std::make_unique<LevelReach>(*cells_);
    originY_ = kMapBottom + static_cast<float>(level_->height) * LevelFile::kCellSize;
    if (!reach_->TargetReached()) log << "  the level's route does not reach its way out; scoring by x\n";
}

float ReplaySolver::Score(const ReplayOutcome& outcome, const std::vector<std::uint8_t>& held) const {
    // Without a route: right in a main level, towards the way out in a bonus area.
    float score = settings_.usePipes ? -outcome.entryPipeDistance : outcome.heroX;
    if (reach_ && reach_->TargetReached()) {
        const int column = static_cast<int>(std::floor((outcome.heroX - kMapLeft) / LevelFile::kCellSize));
        const int row = static_cast<int>(std::floor((originY_ - outcome.heroY) / LevelFile::kCellSize));
        // The nearest place of the route under the hero (it may be in the air), or beside it.
        float cost = kOutOfRoute;
        for (int side = 0; side <= 2 && cost >= kOutOfRoute; ++side) {
            for (const int c : {column - side, column + side}) {
                for (int r = std::max(row, 0); r < cells_->height(); ++r) {
                    if (const auto known = reach_->CostToGo(c, r)) {
                        cost = std::min(cost, static_cast<float>(*known) + static_cast<float>(r - row) * 0.5f);
                        break;
                    }
                }
            }
        }
        score = -cost + outcome.heroX * 0.01f;
    }
    if (settings_.usePipes && outcome.heroAutoMove) score = 1e9f;
    // Each change of walking direction costs a little, so that of two runs as far along the
    // one a person can follow more easily wins.
    score -= kChangeCost * static_cast<float>(WalkChanges(held));
    if (settings_.collectAll) {
        const int opened = static_cast<int>(outcome.rewardBlockPlaces.size()) - outcome.rewardBlocksLeft;
        score += kRewardWeight * static_cast<float>(outcome.coins + opened);
    }
    return score;
}

bool ReplaySolver::Fallen(const ReplayOutcome& outcome) const {
    // A pipe's slide takes the hero below the ground line too, on purpose.
    return outcome.heroY < settings_.fallenY && !outcome.heroAutoMove;
}

bool ReplaySolver::LeftRewardBehind(const ReplayOutcome& outcome) {
    // Rewards are taken in the order the hero passes them: what lies a few cells behind it
    // is not come back for (behind the view's edge it cannot be). It is which rewards are
    // left that counts: coins taken ahead do not make up for one left behind.
    const float line = std::max(outcome.viewLeft, outcome.heroX - kBehindReward);
    return std::any_of(outcome.rewardsLeftPlaces.begin(), outcome.rewardsLeftPlaces.end(),
                       [line](float x) { return x < line; });
}

// The run so far survives copies of itself with its key changes moved a little (and other
// seeds on a boss level).
bool ReplaySolver::Steady(const std::vector<std::uint8_t>& held, std::uint64_t& state) {
    ReplayRunner::Options options;
    options.stopAtDeath = true;
    const Replay replay = ReplayOf(held);
    // The newest segment's key changes all a full spread late, then all early (a jump at a
    // ledge's very edge or right on a landing fails one of them), then the whole run jittered
    // a few times (the changes of a long run add up).
    const int newest = std::max(0, static_cast<int>(held.size()) - settings_.segmentFrames);
    for (int k = 0; k < settings_.jitterChecks; ++k) {
        Replay moved = k == 0   ? Shifted(replay, newest, ReplayTrials::kSpread)
                       : k == 1 ? Shifted(replay, newest, -ReplayTrials::kSpread)
                                : ReplayTrials::Jittered(replay, ReplayTrials::NextRandom(state));
        if (settings_.bossSeeds) moved.seed = 1 + static_cast<std::uint64_t>(Below(state, 8));
        const ReplayOutcome outcome = runner_.Run(moved, options);
        ++runs_;
        if (outcome.finished) continue;
        if (outcome.deaths > 0 || outcome.heroDead || outcome.leftMap || Fallen(outcome)) return false;
    }
    return true;
}

std::optional<Replay> ReplaySolver::Solve(const std::string& mapName, const std::string& arriveFrom,
                                          std::ostream& log) {
    mapName_ = mapName;
    arriveFrom_ = arriveFrom;
    runs_ = 0;
    LoadRoute(log);
    std::uint64_t state = settings_.seed;
    std::vector<std::uint8_t> committed;
    std::vector<int> failuresAt(static_cast<std::size_t>(settings_.maxFrames / settings_.segmentFrames + 2), 0);
    ReplayRunner::Options options;
    options.stopAtDeath = true;
    float furthest = -1e18f;
    while (runs_ < settings_.maxRuns && static_cast<int>(committed.size()) < settings_.maxFrames) {
        std::optional<std::vector<std::uint8_t>> best;
        float bestScore = -1e18f;
        bool shaky = false;
        int shakyFrame = 0;
        for (int candidate = 0; candidate < settings_.candidates; ++candidate) {
            std::vector<std::uint8_t> trial = committed;
            const std::vector<std::uint8_t> segment = RandomSegment(state);
            trial.insert(trial.end(), segment.begin(), segment.end());
            const ReplayOutcome outcome = runner_.Run(ReplayOf(trial), options);
            ++runs_;
            if (outcome.finished && outcome.deaths == 0) {
                if (settings_.collectAll && !outcome.TookEverything()) continue;
                trial.resize(static_cast<std::size_t>(outcome.frames));
                const Replay found = ReplayOf(trial);
                trials_ = ReplayTrials::Run(runner_, found, settings_.bossSeeds);
                runs_ += trials_.tries + (settings_.bossSeeds ? static_cast<int>(ReplayTrials::kBossSeeds) : 0);
                log << "  finished in " << outcome.frames << " frames; " << trials_.finished << " of " << trials_.tries
                    << " jittered tries finish" << (trials_.seedsFailed.empty() ? "" : ", some boss seeds fail") << "\n"
                    << std::flush;
                if (ReplayTrials::Passes(trials_)) {
                    log << "solved " << mapName << " in " << outcome.frames << " frames after " << runs_ << " runs\n"
                        << std::flush;
                    return found;
                }
                // Too fine for a person somewhere: go back to before where most of the failing
                // tries ended and come at it another way.
                shaky = true;
                std::vector<int> ends = trials_.failedAt;
                std::nth_element(ends.begin(), ends.begin() + static_cast<std::ptrdiff_t>(ends.size() / 2), ends.end());
                shakyFrame = ends.empty() ? outcome.frames : ends[ends.size() / 2];
                break;
            }
            if (outcome.deaths > 0 || outcome.heroDead || outcome.leftMap || Fallen(outcome)) continue;
            // Into the way out (the finish walk, a pipe's slide) with something left behind.
            if (settings_.collectAll && (LeftRewardBehind(outcome) || (outcome.heroAutoMove && !outcome.TookEverything()))) {
                continue;
            }
            const float score = Score(outcome, trial);
            if (score <= bestScore) continue;
            if (!Steady(trial, state)) continue;
            bestScore = score;
            best = std::move(trial);
        }
        const std::size_t depth = committed.size() / static_cast<std::size_t>(settings_.segmentFrames);
        if (best && !shaky) {
            committed = std::move(*best);
            if (bestScore > furthest + 2.0f) {
                furthest = bestScore;
                log << "  score " << bestScore << " at frame " << committed.size() << " (" << runs_ << " runs)\n"
                    << std::flush;
                if (!settings_.progressPath.empty()) std::ofstream(settings_.progressPath) << ReplayOf(committed).ToText();
            }
            continue;
        }
        // Nothing survives from here (or the run was shaky there): take back more segments the
        // more often this place fails.
        const std::size_t at = shaky ? std::min(depth, static_cast<std::size_t>(shakyFrame / settings_.segmentFrames)) : depth;
        const int failures = ++failuresAt[std::min(at, failuresAt.size() - 1)];
        const std::size_t back = std::min(at, static_cast<std::size_t>(1 + failures / 2));
        committed.resize((at - back) * static_cast<std::size_t>(settings_.segmentFrames));
    }
    log << "gave up on " << mapName << " after " << runs_ << " runs, best score " << furthest << "\n";
    return std::nullopt;
}

}  // namespace game
