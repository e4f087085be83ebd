// Every panel of the menus opened, used and closed with the keys alone: the focus lands on
// the top panel, moves inside it, and back (or the panel's own button) closes it.
#include <gtest/gtest.h>
#include <string>

#include "../game/menus/MenuTestSupport.h"
#include "app/GameScenes.h"
#include "app/Previews.h"
#include "app/Showcase.h"
#include "game/data/DataManager.h"
#include "game/level/MapAssetManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/input/Input.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiSystem.h"

namespace {

using engine::Key;

struct Case {
    const char* preview;
    const char* firstFocus;    // where the first key puts the focus
    Key closer;                // the key that closes the panel, pressed with the focus where it is
    std::size_t controls = 2;  // at least this many to choose from
};

std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.preview; }

struct KeysOnlyPanelsTest : testing::TestWithParam<Case> {
    engine::ScopedLogCapture log;
    engine::MemoryPreferenceStore store;
    engine::Engine engine;
    game::MapAssetManager catalogue;
    std::optional<app::GameScenes> scenes;

    void SetUp() override {
        game::DataManager::Use(store);
        game::testing_support::ContextStandIn::Disconnect();
        game::testing_support::RegisterPlaceholderScenes(engine, {app::kShowcaseScene});
        scenes.emplace(engine, store, catalogue, std::nullopt);
    }
    void TearDown() override {
        scenes.reset();
        game::DataManager::Release(store);
    }
    void Press(Key key) {
        engine.SetInputHook([this, key] { engine::Input::Of(engine).KeyDown(key); });
        engine.RunFrame();
        engine.SetInputHook([this, key] { engine::Input::Of(engine).KeyUp(key); });
        engine.RunFrame();
        engine.SetInputHook(nullptr);
    }
    const engine::Selectable* Focused() { return engine::UiSystem::Of(engine).navigator().focused(); }
    static bool Shown(const engine::ObjectHandle& control) {
        const engine::GameObject* object = control.Get();
        return object != nullptr && object->activeInHierarchy();
    }
};

TEST_P(KeysOnlyPanelsTest, TheFocusLandsOnThePanelMovesInItAndAKeyClosesIt) {
    const Case& c = GetParam();
    app::Preview preview(engine, &*scenes, store, c.preview);
    engine.RunFrames(300);  // the gift wheel and the roulette have stopped
    Press(Key::Down);
    const engine::Selectable* first = Focused();
    ASSERT_NE(first, nullptr) << "the first key shows the focus";
    EXPECT_EQ(first->gameObject().name(), c.firstFocus);
    const engine::ObjectHandle firstControl = first->gameObject().handle();

    // Around the panel and back: every step stays on something the keys can press.
    for (Key key : {Key::Right, Key::Down, Key::Left, Key::Up}) {
        Press(key);
        ASSERT_NE(Focused(), nullptr);
    }
    const std::vector<engine::Selectable*> reachable =
        engine::UiSystem::Of(engine).navigator().Reachable(engine::UiSystem::Of(engine));
    EXPECT_GE(reachable.size(), c.controls);

    Press(c.closer);
    engine.RunFrames(30);
    EXPECT_FALSE(Shown(firstControl)) << "the panel closed";
}

INSTANTIATE_TEST_SUITE_P(MenuPanels, KeysOnlyPanelsTest,
                         testing::Values(Case{"popup", "yes", Key::Escape}, Case{"rating", "rate", Key::Escape},
                                         Case{"map", "level 1", Key::Escape}, Case{"daily", "day 3", Key::Escape},
                                         Case{"shop", "video", Key::Escape}, Case{"shop-menu", "video", Key::Escape},
                                         Case{"character-shop", "buy", Key::Escape},
                                         // The preview shows the focus on MUSIC at once; the first key moves it down.
                                         Case{"settings", "EFFECTS less", Key::Escape},
                                         // With no video to offer here, the close button is all there is.
                                         Case{"video-gift", "close", Key::Escape, 1}),
                         [](const testing::TestParamInfo<Case>& param) {
                             std::string name = param.param.preview;
                             for (char& c : name) {
                                 if (c == '-') c = '_';
                             }
                             return name;
                         });

}  // namespace
