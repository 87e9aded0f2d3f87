/*
 * Places a section's background around four given corners and sets its material and visibility.
 */
#include "salon/itemmenu/GenericMenuSystemSection.h"

#include "engine/gfx/Renderer.h"

void GenericMenuSystemSectionBackground::SetPosWithCorners(const std::array<Vec3, 4>& corners) {
    static constexpr std::array<Vec2, 4> kInwards = {{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    for (size_t i = 0; i < corners.size(); ++i) {
        // Corners pair up by index: a padding of 0.1 moves the first by (-0.1, -0.1), the third by
        // (0.1, 0.1).
        backgroundCorners[i]->SetPosition(corners[i] + Vec3(kInwards[i] * backgroundPadding, 0.0f));
    }
}

void GenericMenuSystemSectionBackground::SetMaterial(std::shared_ptr<Material> material) {
    renderer->material = std::move(material);
}

void GenericMenuSystemSectionBackground::SetActive(bool active, std::shared_ptr<Material> material) {
    GetNode().SetActive(active);
    SetMaterial(std::move(material));
}
