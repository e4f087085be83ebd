// Named collision layers (0..31) and masks of them. Layer names are project settings: the
// game defines its layers once at start-up; the first few are the engine's own.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layers final {
public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 2;
    static constexpr int kUI = 5;

    // Names a layer. Renaming a layer that already has another name is refused (logged).
    static bool Define(int layer, std::string_view name);
    // The layer of a name, or -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // The name of a layer, or "" for an unnamed one.
    static std::string LayerToName(int layer);
};

struct LayerMask {
    std::uint32_t value = 0;

    static constexpr LayerMask All() { return {0xFFFFFFFFu}; }
    static constexpr LayerMask None() { return {0u}; }
    static constexpr LayerMask Of(int layer) {
        return layer >= 0 && layer < Layers::kCount ? LayerMask{1u << static_cast<unsigned>(layer)} : None();
    }
    // The mask of these named layers; unknown names are logged and left out.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (Of(layer).value & value) != 0; }
    constexpr LayerMask operator|(LayerMask o) const { return {value | o.value}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
