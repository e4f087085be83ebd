// The few labels the shop panels write: "x12" counters, "1/3" video progress, and the
// reasons of their rewarded videos ("shop_bullet_2").
#pragma once

#include <string>
#include <string_view>

namespace game {

class ShopText final {
public:
    ShopText() = delete;

    // `prefix` followed by the number in decimal.
    static std::string With(std::string_view prefix, int value) {
        std::string text(prefix);
        text += std::to_string(value);
        return text;
    }
    static std::string Counter(int value) { return With("x", value); }
    static std::string Progress(int done, int needed) {
        std::string text = std::to_string(done);
        text += '/';
        text += std::to_string(needed);
        return text;
    }
};

}  // namespace game
