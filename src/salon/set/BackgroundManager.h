#pragma once

#include <vector>

#include "core/update/SubComponent.h"
#include "salon/set/BackgroundPlants.h"
#include "salon/set/Stairs.h"

// Looks after what stands behind the strip.
class BackgroundManager : public SubComponent {
public:
    void Init() override { backgroundPlants.Init(); }
    void Tick() override;
    void Unsetup() override { backgroundPlants.Unsetup(); }

    [[nodiscard]] Stairs* FindStairsByLocation(Stairs::StairsLocation location) const;
    // These two are for developers' controls.
    void TogglePlantAnimation();
    void ToggleVFace();

    static inline bool AnimatePlants = true;

    BackgroundPlants backgroundPlants;
    SpriteRenderer* skyMeshFilter = nullptr;
    Node* sun = nullptr;                     // the day's, which the other hours' skies hold in their pictures
    std::shared_ptr<Material> tintMaterial;  // of the street outside
    std::shared_ptr<Material> skyTintMaterial;
    std::vector<Stairs*> stairs;
    float vFace = -1.0f;
};
