// An orthographic view of the scene, centred on its object's position. Half the visible
// height is `orthographicSize` world units; the width follows the logical screen's shape.
#pragma once

#include "platform/engine/Component.h"
#include "platform/render/Color.h"

namespace engine {

class Camera final : public Component {
public:
    float orthographicSize = 3.6f;  // world units; 3.6 shows 7.2 units, about 13 map cells, top to bottom
    Color backgroundColor = Color::Hex(0x5CC8F2);

    // Half the visible width, in world units.
    float HalfWidth() const;
    static Camera* Main(Engine& engine);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
