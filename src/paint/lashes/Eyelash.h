#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "paint/lashes/EyelashJoint.h"

class STTouch;

// Known to the mascara tool as ToolMascara::MascaraToolType.
enum class MascaraToolType { None, Paint, Grow, Wipe };

// One lash mesh of one set.
struct CharacterEyelashMeshReference {
    CharacterEyelashMeshReference() = default;
    // The renderer must have its mesh already.
    CharacterEyelashMeshReference(SkinnedMeshRenderer& renderer, std::vector<int> visibleJoints);

    SkinnedMeshRenderer* skinnedMeshRenderer = nullptr;
    std::shared_ptr<Mesh> originalMesh;
    std::vector<int> visibleMeshJoints;  // the joints that this mesh has lashes on
};

// One of a character's four lashes: a skinned mesh whose joints give it its length and whose vertices take mascara.
// The meshes of all sets share the joints.
class Eyelash {
public:
    enum class EyelashPositionType { UpperLeft, UpperRight, LowerLeft, LowerRight, None };
    enum class EyelashSetType { None, Set1, Set2, Set3 };  // saved
    enum class EyelashDir { None = 0, Left = -1, Right = 1 };
    enum class EyelashUpperLower { None = 0, Upper = 1, Lower = -1 };

    void Init();
    void SetupNewEyelashSet();
    // A `defaultLength` of 0 leaves lengths and colours alone, and a clear colour leaves the colours.
    void SetEyelash(const CharacterEyelashMeshReference& eyelashMeshReference, EyelashSetType newEyelashSetType,
                    const Color& color, float defaultLength);
    void LateUpdateEyelashes();

    void SetBaseScaleForAll(float baseScale);
    void AddBaseScaleDeltaForAll(float delta);
    // True when a joint within range shows.
    bool GrowEyelashJointsWithinRange(const STTouch& touch, float range, float growDelta,
                                      MascaraToolType mascaraToolType);
    void DisableFramePhysicsOnCurrentFrame();
    void ResetGrowTimeOnJoints();
    [[nodiscard]] bool HasVisibleLength() const;

    void ResetMeshColors(const Color& color);
    void ApplyMeshColors();
    void BeginColorLerp();
    void LerpToOriginalColor(float deltaTime);
    void RefreshVertices();

    // +1 or -1: the side of the line from the first joint to the last.
    [[nodiscard]] float GetSide(Vec2 point) const;
    [[nodiscard]] EyelashJoint* GetClosestEyelashJoint(const STTouch& touch);
    [[nodiscard]] static Vec2 GetClosestJointPositionInEyelashJoint(const EyelashJoint& eyelashJoint, Vec2 touchPos);

    EyelashPositionType eyelashPositionType = EyelashPositionType::UpperLeft;
    EyelashSetType eyelashSetType = EyelashSetType::Set1;
    EyelashDir eyelashDir = EyelashDir::None;
    EyelashUpperLower eyelashUpperLower = EyelashUpperLower::None;
    float growWipeMultiplier = 1.0f;
    SkinnedMeshRenderer* eyelashMeshRenderer = nullptr;
    Node* attachmentTarget = nullptr;
    Node* eyeOpenClosedLocator = nullptr;
    std::vector<EyelashJoint> eyelashLengthJoints;  // from the outer corner inwards

    // Work for the next late update.
    bool refreshVertices = false;
    bool colorIsDirty = false;
    std::vector<Vec3> meshVertices;  // as last posed, in the renderer's space
    std::vector<Color32> meshColors;
    std::vector<Color32> originalMeshColors;

private:
    std::optional<CharacterEyelashMeshReference> _originalEyelashMeshReference;
    std::shared_ptr<Mesh> _eyelashMeshClone;
    std::shared_ptr<Mesh> _eyelashFrameBakedMesh;
    std::vector<Color32> _beginLerpColors;
    float _colorLerp = 0.0f;
    Curve _growEffectByLengthCurve;
};

const char* ToString(Eyelash::EyelashPositionType position);

// The four meshes of one kind of lashes.
struct CharacterEyelashSet {
    // Null for None.
    [[nodiscard]] const CharacterEyelashMeshReference* EyelashPositionTypeToReference(
        Eyelash::EyelashPositionType position) const;

    Eyelash::EyelashSetType eyelashSetType = Eyelash::EyelashSetType::None;
    CharacterEyelashMeshReference upperLeftEyelashRenderer;
    CharacterEyelashMeshReference upperRightEyelashRenderer;
    CharacterEyelashMeshReference lowerLeftEyelashRenderer;
    CharacterEyelashMeshReference lowerRightEyelashRenderer;
};
