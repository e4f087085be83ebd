// The level-catalogue templates of the blocks and the spring ("Level/templateBoxCoin", ...),
// and the effects they spawn: the bump object on a knocked block's top and the two break
// effects. Every number is in BlockTuning.h. The game scene and the level tools call
// Register once per engine.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/blocks/BlockTuning.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class BlockTemplates final {
public:
    BlockTemplates() = delete;

    // Hidden blocks sit on a layer of their own: no body's probes stop at it (the hero jumps
    // into one unseen), but the hero's head box still touches it. Once hit it moves to "Ground".
    static constexpr int kHiddenBlockLayer = 16;
    static constexpr std::string_view kHiddenBlockLayerName = "HiddenBlock";

    static constexpr std::string_view kEffectOnTop = "Block/EffectOnTop";
    static constexpr std::string_view kBreakBlockLight = "Block/BreakBlockLight";
    static constexpr std::string_view kBreakBlockDark = "Block/BreakBlockDark";
    // The tag the bump object carries, so that coins resting on a knocked block are taken.
    static constexpr std::string_view kEffectBlockTag = "EffectBlock";

    struct CatalogueBlock {
        std::string_view field;  // the catalogue field, e.g. "templateBoxCoin"
        BlockTuning tuning;
    };
    // Every block template of the catalogue with its tuning.
    static const std::vector<CatalogueBlock>& Blocks();
    static const SpringTuning kSpring;
    static const BreakEffectTuning kBreakLight;
    static const BreakEffectTuning kBreakDark;
    static const EffectOnTopTuning kOnTop;

    // Registers every template of this file that is not registered yet, and names the
    // hidden blocks' layer.
    static void Register(engine::Engine& engine);

    static void BuildBlock(engine::GameObject& root, const BlockTuning& tuning);
    static void BuildSpring(engine::GameObject& root, const SpringTuning& tuning);
    static void BuildBreakEffect(engine::GameObject& root, const BreakEffectTuning& tuning);
    static void BuildEffectOnTop(engine::GameObject& root, const EffectOnTopTuning& tuning);
};

}  // namespace game
