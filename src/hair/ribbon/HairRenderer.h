#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/update/MasterBehaviour.h"
#include "engine/math/Color.h"
#include "hair/ribbon/RibbonOrder.h"

class Character;
class Hair;

// Draws all strands of a character as one skinned mesh of ribbons, and owns that mesh's arrays.
// The hair worker may rasterise and write the arrays; the rest is for the main thread.
class HairRenderer : public MasterBehaviour {
public:
    void Init() override;
    void LateTick() override;
    void Unsetup() override;

    void InitMaterial();
    [[nodiscard]] const std::shared_ptr<Material>& GetHairMaterialIsntance() const { return materialInstance; }
    void GenerateHairMesh(Character& owner);
    // Turns control points into vertices. `deltaTime` is how far drawn points catch up, 1 for all the way.
    void RasterizeHair(float deltaTime);

    // Hands the channels that changed to the mesh.
    void UpdateHairMesh();
    void UpdateHairVertices();
    void UpdateHairColors();
    void UpdateHairUvs();
    void SetDirtyVertices() { isDirtyVertices = true; }
    void SetDirtyColors() { isDirtyColors = true; }
    void SetDirtyUvs() { isDirtyUvs = true; }
    void SetDirtyUv3s() { isDirtyUv3s = true; }

    SkinnedMeshRenderer* skinnedMesh = nullptr;
    MeshRenderer* backHair = nullptr;
    std::shared_ptr<Material> material;
    std::shared_ptr<Material> materialInstance;
    Color hairShadowColor = kBlack;
    Character* character = nullptr;

    // 36 for each strand.
    std::vector<Vec3> vertices;   // in the strand's own space
    std::vector<Color32> colors;  // alpha is dryness
    std::vector<Vec2> uvs;        // the atlas
    std::vector<Vec2> uvs2;       // x: the highlight map; y: 3 + the shadow's level + the way along the strand
    std::vector<Vec2> uvs3;       // x: the root filter, on the root pair
    // One for each strand.
    std::vector<Color32> rootColors;
    std::vector<float> rootFilters;

    std::shared_ptr<Mesh> meshA;
    bool isDirtyVertices = false;
    bool isDirtyColors = false;
    bool isDirtyUvs = false;
    bool isDirtyUv3s = false;

private:
    void BindToStrands();
    void BindToBones();
    [[nodiscard]] std::array<Mesh*, 2> Meshes() const;

    RibbonOrder _frontOrder{false};
    RibbonOrder _backOrder{true};
    int _frameUpdated = -1;
};
