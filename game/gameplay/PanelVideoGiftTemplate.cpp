/*
 * Registers a builder for the gift panel and fills it from two default-made tables, one of sizes
 * and one of prizes. Build lays out the shade, panel, ribbon and caption, then the row of frames,
 * and last adds the component that runs the wheel. A frame and its prize share one index, so the
 * frames must keep the order of the prize list.
 */
#include "game/gameplay/PanelVideoGiftTemplate.h"

#include <string>

#include "game/gameplay/PanelVideoGift.h"
#include "game/gameplay/PanelWidgets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

const char* PrizeSprite(Item type) {
    switch (type) {
        case Item::COIN:
            return "ui/icon_coin";
        case Item::MUSHROOM:
            return "items/mushroom";
        case Item::BULLET:
            return "items/fire";
        case Item::SHIELD:
            return "items/shield";
        case Item::LIVE:
            return "ui/icon_life";
        case Item::NONE:
            break;
    }
    // Reached by NONE and by a value outside the enum, so a frame still gets a picture.
    return "ui/icon_star";
}

}  // namespace

using engine::GameObject;

void PanelVideoGiftTemplate::Register(engine::Engine& engine) {
    engine.templates().Register(path, &PanelVideoGiftTemplate::Build);
}

void PanelVideoGiftTemplate::Build(GameObject& root) {
    const PanelVideoGiftLayout layout;
    const VideoGiftPrizes prizes;
    PanelWidgets::Root(root, "PanelVideoGift", layout.shadeAlpha);
    GameObject& panel = PopupWidgets::Panel(root, layout.panelSize, layout.panelSliceBorder);
    PopupWidgets::Ribbon(panel, layout.ribbonSize, layout.ribbonTop, layout.titleSize).text = "GIFT";
    PanelWidgets::InkText(panel, "Thanks for watching! Here is your gift", layout.captionSize, {0.5f, 0},
                          {0, layout.captionTop}, layout.captionBox);

    // Six prizes need 6 x 128 + 5 x 22 = 878 pixels of the panel's 1020; a seventh would need
    // 1028.
    const FrameRow row = PanelWidgets::Frames(panel, static_cast<int>(prizes.items.size()), layout.frameSize,
                                              layout.frameGap, layout.framesTop, layout.arrowSize);
    for (std::size_t i = 0; i < prizes.items.size(); ++i) {
        const ItemVideoConfig& prize = prizes.items[i];
        GameObject& frame = row.frames[i]->gameObject();
        const bool isCoin = prize.type == Item::COIN;
        // Raised by 14, a coin's picture spans 18 to 82 down its 128-pixel frame, just above the
        // amount's box, which starts at 83.2.
        PanelWidgets::Icon(frame, "prize", PrizeSprite(prize.type), {0.5f, 0.5f}, {0, isCoin ? -layout.prizeRise : 0},
                           layout.prizeSize);
        if (isCoin) {
            PanelWidgets::BoldText(frame, std::to_string(prize.amount), layout.amountSize, {0.5f, 1},
                                   {0, -layout.amountSize}, {layout.frameSize.x, layout.amountSize * 1.2f});
        }
    }

    engine::Button& close = PopupWidgets::CloseButton(panel, layout.closeSize, layout.closeOffset);
    close.gameObject().SetActive(false);

    auto& gift = root.AddComponent<PanelVideoGift>();
    gift.arrow = row.arrow;
    gift.imageFrameCoin = row.frames;
    gift.buttonClose = &close;
    gift.spriteActive = "ui/frame_slot_active";
    gift.items = prizes.items;
}

}  // namespace game
