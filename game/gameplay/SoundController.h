// The game's one sound player: a music source, an effects source and the catalogue of named
// clips the rest of the game asks for. It lives for the whole process (kept across scene
// loads) and follows the saved "Sound" switch. Clips are names of the compiled sound assets;
// an empty name is a clip that is not there and is skipped.
#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace engine {
class AudioSource;
class Engine;
}  // namespace engine

namespace game {

class SoundController final : public engine::Component {
public:
    // The live instance, or none before the first one wakes and after it is destroyed.
    static SoundController* instance;

    // Builds the persistent sound object with both sources and the full clip catalogue,
    // unless one exists already; returns the instance.
    static SoundController& Create(engine::Engine& engine);

    engine::AudioSource* musicSource = nullptr;
    engine::AudioSource* soundSource = nullptr;

    std::string musicMenu = "menu";
    std::string soundCoin = "coin";
    std::string soundJump = "jump";
    std::string soundFire = "fire";
    std::string musicShield = "shield";
    std::string soundItem = "item";
    std::string soundPipe = "pipe";
    std::string soundDie = "die";
    std::string soundTakeDamage = "take_damage";
    std::string soundLife = "life";
    std::string soundSpring = "spring";
    std::string soundType = "type";
    std::string soundPole = "pole";
    std::string soundFinishWorld = "finish_world";
    std::string soundEnemyDie = "enemy_die";
    std::string soundCannon = "cannon";
    std::string soundBreak = "break";
    std::string soundFireball = "fireball";
    std::string soundBossBullet = "boss_bullet";
    std::string soundButtonClick = "button_click";
    std::string soundEndGame = "ending";  // the fanfare of the last castle key, in place of soundItem

    // Sets both sources' volumes from the settings, and mutes them when the saved switch is
    // off, unmutes them when it is on.
    void UpdateSound();
    // Makes the clip the music and starts it, replacing what plays.
    void PlayMusic(const std::string& clip);
    // Plays the clip once over the other effects.
    void PlaySound(const std::string& clip);
    // Stops the music and plays the clip once in its place (a piece of music that closes
    // something, heard alone rather than over the level's tune).
    void PlayJingle(const std::string& clip);

    // A clip of the catalogue through the instance when there is one, silent otherwise
    // (tests, tools): SoundController::Play(&SoundController::soundJump).
    using Clip = std::string SoundController::*;
    static void Play(Clip clip);
    static void Music(Clip clip);
    static void Jingle(Clip clip);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
