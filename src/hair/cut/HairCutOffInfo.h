#pragma once

#include <array>
#include <vector>

#include "engine/Forward.h"
#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "hair/HairEnums.h"
#include "hair/ribbon/CustomLineRenderer.h"

class Hair;
enum class EffectType;

// A pooled copy of the part of a ribbon beyond a cut. The hair worker fills it, and the main thread lets it fall.
class HairCutOffInfo {
public:
    // False when the strand has no ribbon.
    bool SetHairCutOffInfo(const Hair& hair, const Vec3& direction, int cutIndex);
    void Animate();
    void CopyDataToMesh(Mesh& mesh) const;
    // That of one of its vertices, at random.
    [[nodiscard]] Color32 GetHairColor() const;
    // Gives the record back to the pool.
    void Destroy();

    bool isFree = true;
    CustomLineRenderer* lineRenderer = nullptr;
    Vec3 cutDirection;  // the finger's velocity
    Vec3 cutPosition;
    float cutLength = 0.0f;
    bool isBackHair = false;
    bool isFacialHair = false;
    bool isShaved = false;
    bool isShavedWithRazor = false;
    float wetFactor = 0.0f;
    HairTypeEnum hairType = HairTypeEnum::Straight;
    EffectType effectType{};

private:
    template <class T>
    using Channel = std::array<T, CustomLineRenderer::kMeshVertices>;

    Channel<Vec3> _verts;
    Channel<Color32> _colors;
    Channel<Vec2> _uvs;
    Channel<Vec2> _uvs2;
    Channel<Vec2> _uvs3;
    int _numVertsInArray = 0;
};
