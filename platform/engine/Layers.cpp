/*
 * Holds the process-wide table of layer names and turns names into layer numbers and masks. Define
 * keeps each name on at most one layer, which lets NameToLayer stop at its first match, and
 * GetMask builds on that lookup.
 */
#include "platform/engine/Layers.h"

#include <array>

#include "platform/engine/Log.h"

namespace engine {
namespace {

// Filled on the first call, so it is ready whenever it is first needed. An empty string marks a
// free layer, at first 3 and 6 to 31.
std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> defaults{};
        defaults[0] = "Default";
        defaults[1] = "TransparentFX";
        defaults[2] = "Ignore Raycast";
        defaults[4] = "Water";
        defaults[5] = "UI";
        return defaults;
    }();
    return names;
}

}  // namespace

bool Layers::Define(int layer, std::string_view name) {
    if (layer < 0 || layer >= kCount || name.empty()) {
        Log::Error("layer ", layer, " \"", name, "\" refused: layers are 0 to 31 with a name");
        return false;
    }
    std::string& slot = Names()[static_cast<std::size_t>(layer)];
    // Repeating a definition is harmless: layer 5 as "UI" passes, layer 5 under another name is
    // refused.
    if (!slot.empty() && slot != name) {
        Log::Error("layer ", layer, " is already \"", slot, "\"; not renamed to \"", name, "\"");
        return false;
    }
    // Naming layer 8 "Water" finds 4 here and is refused.
    const int existing = NameToLayer(name);
    if (existing >= 0 && existing != layer) {
        Log::Error("layer name \"", name, "\" is already layer ", existing);
        return false;
    }
    slot = std::string(name);
    return true;
}

int Layers::NameToLayer(std::string_view name) {
    const auto& names = Names();
    for (int layer = 0; layer < kCount; ++layer) {
        // Without the empty check, "" would match the first unnamed layer.
        if (!name.empty() && names[static_cast<std::size_t>(layer)] == name) return layer;
    }
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    return Names()[static_cast<std::size_t>(layer)];
}

// "Default" and "UI" give 1 | 32 = 33; an empty list gives 0, which contains no layer.
LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (std::string_view name : names) {
        const int layer = Layers::NameToLayer(name);
        if (layer < 0) {
            Log::Error("layer mask: no layer is named \"", name, "\"");
            continue;
        }
        mask = mask | Of(layer);
    }
    return mask;
}

}  // namespace engine
