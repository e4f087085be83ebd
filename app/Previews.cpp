#include "app/Previews.h"

#include <array>

#include "app/GameScenes.h"
#include "app/Showcase.h"
#include "game/ads/RatingManager.h"
#include "game/ads/RatingPanel.h"
#include "game/ads/StoreLink.h"
#include "game/menus/ConfirmPopup.h"
#include "game/menus/FirstCharacterScene.h"
#include "game/menus/SceneNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace app {
namespace {

constexpr std::array<const char*, 6> kNames{"boot", "mainmenu", "firstcharacter", "reveal", "popup", "rating"};

}  // namespace

bool Preview::IsName(const std::string& name) {
    for (const char* known : kNames) {
        if (name == known) return true;
    }
    return false;
}

std::string Preview::Names() {
    std::string names;
    for (const char* known : kNames) names += (names.empty() ? "" : ", ") + std::string(known);
    return names;
}

Preview::Preview(engine::Engine& engine, GameScenes& scenes, const std::string& name) : engine_(engine) {
    if (name == "boot") scenes.StartAtBoot();
    if (name == "mainmenu") engine_.scenes().LoadScene(game::SceneNames::MainMenu);
    if (name == "firstcharacter") engine_.scenes().LoadScene(game::SceneNames::FirstCharacter);
    if (name == "reveal") Reveal();
    if (name == "popup") Popup();
    if (name == "rating") Rating();
}

// The draw as the player's tap on Random makes it, on the scene's first frame.
void Preview::Reveal() {
    engine_.scenes().LoadScene(game::SceneNames::FirstCharacter);
    engine::GameObject* root = engine_.scenes().activeScene().Find("FirstCharacter");
    auto* scene = root != nullptr ? root->GetComponent<game::FirstCharacterScene>() : nullptr;
    if (scene == nullptr) {
        engine::Log::Error("reveal preview: the first-character scene has no controller");
        return;
    }
    scene->OnClickRandom();
}

void Preview::Popup() {
    engine_.scenes().LoadScene(kShowcaseScene);
    engine::Engine& engine = engine_;
    game::ConfirmPopup::Init(engine).ShowPopupYesNoWithClose(
        "Reset Data", "Your game will be reset. Are you sure?",
        [&engine] {
            game::ConfirmPopup::Init(engine).ShowConfirmBox("Congratulation", "You got 150 coins", {}, {}, "Claim");
        },
        [&engine] {
            game::ConfirmPopup::Init(engine).ShowConfirmBox("Not Unlock", "Clear World 1-1 to unlock", {}, {}, "OK");
        },
        "Yes", "No");
}

void Preview::Rating() {
    engine_.scenes().LoadScene(kShowcaseScene);
    engine::Engine& engine = engine_;
    if (game::RatingManager::instance == nullptr) return;
    game::RatingManager::instance->ShowRateIngame([] { engine::Log::Debug("rating preview: panel closed"); },
                                                  [&engine](int stars) {
                                                      // As the level's end does: high ratings lead to the store page.
                                                      if (stars > 3) engine.OpenURL(game::StorePageLink(engine));
                                                  });
    // As if the player had touched the fourth star, so the picture shows both colours.
    if (game::RatingPanel::_instance != nullptr) game::RatingPanel::_instance->Rate(4);
}

}  // namespace app
