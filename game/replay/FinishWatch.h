// Watches the game scene's finish hooks while a replay plays: the level's goal point (the bonus
// panel), the castle key (the end-of-world panel) and, when asked, a pipe's change of map.
// Each hook still does what it did; the watch puts them back when it goes.
#pragma once

#include <functional>
#include <string>

namespace engine {
class Engine;
struct Vector3;
}  // namespace engine

namespace game {

class FinishWatch final {
public:
    explicit FinishWatch(bool watchPipes = false);
    ~FinishWatch();
    FinishWatch(const FinishWatch&) = delete;
    FinishWatch& operator=(const FinishWatch&) = delete;

    // How far the hero stands from the nearest entry pipe's mouth, in world units (a solver
    // heads for it in a bonus area).
    static float EntryPipeDistance(engine::Engine& engine, const engine::Vector3& hero);

    bool finished = false;
    bool pipeChangedMap = false;  // only with watchPipes

private:
    bool watchPipes_;
    std::function<void()> bonus_;
    std::function<void()> endWorld_;
    std::function<void(engine::Engine&, const std::string&)> loadScene_;
};

}  // namespace game
