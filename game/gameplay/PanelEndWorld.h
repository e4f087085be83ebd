// The end-of-world panel, opened by the castle key of a world's last level: it types its
// message letter by letter (a typing sound per letter), then OK moves the run on to the
// next world through the free-coin roulette, or back to the main menu after the last
// world. Past the last level this build has a file for, the message says that more worlds
// are coming and OK leads to the world map instead, with the run kept as it is. Built by the
// template "Panels/PanelEndWorld".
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
    std::string messageMoreWorlds = "WELL DONE! MORE WORLDS ARE COMING SOON.";
    std::string message;      // the message being typed
    float speedText = 0.08f;  // seconds per letter; the layout sets its own
    float timeOut = 0.0f;     // seconds until the next letter
    bool isEndGame = false;   // this is the last world
    bool isEndOfContent = false;  // no level file of the next world: more worlds are coming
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
    // OK past the last level there is: the level that ended stays the run's, and the next
    // game scene opens on the world map.
    void GoToWorldMap();

    bool isConfirmed_ = false;  // OK moves the run on once
};

}  // namespace game
