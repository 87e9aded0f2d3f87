/*
 * Declares a strand tool whose stroke work is divided between Action and ActionMainThread. Razor
 * handles one strand per call and receives both the current and the previous touch position, so a
 * caller has to supply the path of the finger and not just its place.
 */
#pragma once

#include "hair/tools/HairTool.h"
#include "hair/tools/shaving/StubblePuffs.h"

// A forward declaration is enough, because shared_ptr can hold an incomplete type.
struct BrushSettings;

// Shaves short strands off and wipes the painted stubble away. Long hair it only nibbles, unless there is foam on it.
class ToolRazor : public HairTool {
public:
    void Init() override;
    void Unsetup() override;
    void Select(bool playerSelected) override;
    void ActionStart(STTouch* touch, float deltaTime) override;
    void Action(const ToolAction& action) override;
    void ActionMainThread(const ToolAction& action) override;
    void ActionEnd(STTouch* touch, float deltaTime) override;

    [[nodiscard]] bool IsShaving() const { return _isShaving; }
    bool Razor(const Vec3& touchWorldPos, const Vec3& prevTouchWorldPos, Hair& hair, float deltaTime,
               bool extraCuttingDueToFoamParticle);

    std::shared_ptr<BrushSettings> stubbleBrushSetting;
    Template<ParticleSystem> stubbleParticles;
    std::shared_ptr<SAEffect> foamRemoveSound;

private:
    void ShaveOff(Hair& hair);
    void EraseStubble(const ToolAction& action);
    void PlayFoamSound(const STTouch& touch);

    StubblePuffs _puffs;
    // A plain pointer, so destroying the tool does not release the source.
    SASource* _foamRemoveSource = nullptr;
    bool _playRemoveWithFoamSound = false;
    bool _isShaving = false;
};
