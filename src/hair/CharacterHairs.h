#pragma once

#include <vector>

#include "engine/math/Gradient.h"
#include "hair/CharacterHairsSkinning.h"
#include "hair/worker/SafeTransform.h"

class Character;
class Hair;
class HairRenderer;
class HairRoots;

// A stubble dot that waits to be painted on the face.
struct HairStubblePaintInfo {
    Vec2 uv;
    Color32 color;
    bool showStubble = false;
    int frameAdded = 0;
};

// All the strands of one character, which owns this. Main thread only, but for the two calls that say otherwise.
class CharacterHairs {
public:
    // How far drawn points move towards their control points in one rasterisation.
    static inline float hairRasterizationDeltaTime = 0.0f;

    // Turns the roots into strands and makes the ribbon mesh.
    void Init(Character& character);
    // Shows a record that was just applied, or else the default look.
    void LoadHairVariation(bool hairLoaded);
    void Update();
    void ApplyHairSkinning() const { hairSkinning.ApplySkinningOnHairs(hairs); }
    void CacheHairTransforms();
    void UpdateHairMeshData() const;

    // Both on the hair worker. `toolHolds` is whether a tool's stroke held the hair as the step began: the tools are
    // the main thread's to change once the frame has.
    void HairUpdate(bool toolHolds);
    void AddChangedHairStubble(const Hair& hair);

    [[nodiscard]] bool WantsHairMeshUpdate() const { return HasHairUpdates() || HasGoDownTotalFrames(); }
    [[nodiscard]] bool HasHairUpdates() const { return useHairSpringPhysics || hairUpdates > 0; }
    [[nodiscard]] bool HasGoDownTotalFrames() const { return _goDownTotalFrames > 0; }
    [[nodiscard]] bool HasVisibleBeard() const;
    // How far the head moved in the last frame.
    [[nodiscard]] Vec2 GetHeadVelocityClamped() const { return _hairCenterVelocity; }
    void ToogleHairSpringPhysics() { useHairSpringPhysics = !useHairSpringPhysics; }
    [[nodiscard]] int goDownTotalFrames() const { return _goDownTotalFrames; }
    void SetGoDownTotalFrames(int frames) { goDownFramesLeft = _goDownTotalFrames = frames; }

    Gradient origEyebrowColor;
    bool useHairSpringPhysics = true;
    float springSpeed = 120.0f;
    float springDamper = 10.0f;
    float springEffectMultiplier = 1.0f;
    HairRenderer* hairRenderer = nullptr;
    CharacterHairsSkinning hairSkinning;
    Node* hairCenter = nullptr;
    Node* springPhysicsVelocityTransform = nullptr;
    std::vector<HairRoots*> hairRoots;

    std::vector<Hair*> hairs;  // inner, head and mustache, beard; each by x. This order is save format
    int hairCount = 0;
    int hairUpdates = 0;  // steps in which strands may still relax
    int goDownFramesLeft = 0;
    SafeTransform hairCenterTrans;
    SafeTransform springPhysicsVelocityTrans;

private:
    void CreateHairFromRoots();
    void SortAndLinkHairs(Character& character);
    void RefreshHairTransforms();
    void EmitDripsAndBubbles() const;
    void MeasureHeadVelocity();
    void StartSpringsWhenSettled();
    void PaintQueuedStubble();

    std::vector<HairStubblePaintInfo> _hairStubblePaintInfos;
    int _goDownTotalFrames = 0;
    Vec2 _hairCenterPrevPosition;
    Vec2 _hairCenterVelocity;
    float _deltaTime = 0.0f;
    bool _springPhysicsInitialized = false;
    int _initHairFrames = 0;
    int _transCachedFrameCount = -1;
};
