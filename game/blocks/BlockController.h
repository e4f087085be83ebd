// A box or brick that the hero knocks from below with its head. A counted hit stops the
// hero, bumps the block up and back (a brick under a big hero breaks instead), and at the
// top of the bump the block releases its item through the scene's ItemSpawnController. When
// its hits are used up a box shows its used picture and moves to its used layer; a brick
// breaks into fragments. A component of the block templates, beside the block's solid box
// and picture; placed by the level builder and never returned to the pool.
#pragma once

#include <string>

#include "game/data/GameTypes.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace engine {
class BoxCollider2D;
class Collider2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

class CharacterController;

class BlockController final : public engine::Component {
public:
    static constexpr const char* kHeadDisabledTag = "Disable";
    // The hero is sent down and away from the block, its sideways run stopped.
    static constexpr engine::Vector2 kHeroBounce{0.0f, -0.5f};
    // Released items start this much behind the block (larger z is further away), so they
    // come out of it rather than in front of it.
    static constexpr engine::Vector3 kReleaseOffset{0.0f, 0.0f, 0.1f};

    Item type = Item::NONE;         // released at each bump; NONE for a plain block
    int numberHit = 1;              // hits the block takes
    bool canBeBreak = false;        // a brick (true) or a box (false)
    engine::Vector3 vectorMove;     // bump velocity, world units/s
    float timeMoveDefault = 0.07f;  // seconds of each half of the bump
    std::string effectOnTop;        // template path spawned on each counted hit; empty for none
    std::string effectDestroy;      // break effect of the current theme (template path)
    std::string effectDestroyLight;
    std::string effectDestroyDark;
    engine::BoxCollider2D* boxCollider2D = nullptr;  // the solid box
    std::string spriteMapLight;                      // pictures of the first and second tile theme
    std::string spriteMapDark;
    std::string spriteAfterHit;  // the used-up picture
    std::string layerAfterHit;   // name of the layer a used-up block moves to
    bool isSetup = false;
    engine::Vector3 startPosition;
    float numberHitLeft = 0.0f;
    float timeMove = 0.0f;
    bool isMove = false;
    int direction = 1;                                   // 1 rising, -1 returning
    CharacterController* characterController = nullptr;  // the hero that hit the block last

    // Back to an unhit block in the theme of the current world; runs each time it is enabled.
    void Reset();
    // A trigger contact with the block began or goes on: a hit when it is the hero's head.
    void OnHit(engine::Collider2D& other);

    // Whether a world id uses the first (light) tile theme: levels 1 and 3 of every world.
    static bool IsLightTheme(const std::string& world);

protected:
    void Awake() override;
    void OnEnable() override { Reset(); }
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override { OnHit(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { OnHit(other); }

private:
    void StartBump();
    void EndBump();
    void Break();
    void ReleaseItem(engine::Vector3 position);
    // MUSHROOM and BULLET blocks give what lifts the hero one state: the mushroom to a small
    // hero, the fire power-up to a big one.
    Item ItemFor(Item released) const;
    void ShowSprite(const std::string& sprite);
    void SpawnEffect(const std::string& path);

    engine::SpriteRenderer* spriteRenderer_ = nullptr;
};

}  // namespace game
