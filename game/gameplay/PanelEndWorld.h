// The end-of-world panel, opened by the castle key of a world's last level: it types its
// message letter by letter (a typing sound per letter), then OK moves the run on to the
// next world through the free-coin roulette, or back to the main menu after the last
// world. Built by the template "Panels/PanelEndWorld".
#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace engine {
class Button;
class TextBlock;
}  // namespace engine

namespace game {

class PanelEndWorld final : public engine::Component {
public:
    static constexpr int kLastWorld = 8;

    engine::Button* buttonOk = nullptr;        // hidden in the layout until the message is complete
    engine::TextBlock* textMessage = nullptr;  // a few lines: the messages are long
    std::string messageEndWorld = "HAHA! THAT KEY OPENS NOTHING. MY REAL CASTLE IS FURTHER ON";
    std::string messgaeEndGame = "I SURRENDER! YOU WIN";
    std::string message;      // the message being typed
    float speedText = 0.08f;  // seconds per letter; the layout sets its own
    float timeOut = 0.0f;     // seconds until the next letter
    bool isEndGame = false;   // this is the last world
    int index = 0;            // letters shown so far
    bool isFinish = false;    // every letter is shown
    std::string mapName;      // the level that ended
    int world = 0;            // its world number

    void OnClickOK();

protected:
    void Start() override;
    void Update() override;

private:
    // The world number of the level that ended, from the builder's map name.
    int WorldThatEnded();

    bool isConfirmed_ = false;  // OK moves the run on once
};

}  // namespace game
