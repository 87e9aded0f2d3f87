/*
 * Declares a tool whose Action works on the strands through Comb and Tousle, while
 * ActionMainThread deals with the face.
 */
#pragma once

#include "hair/tools/HairTool.h"

class MakeupParticleFX;
struct BrushSettings;

// Tousles and dries the strands, takes their blobs off, and wipes the face.
class ToolTowel : public HairTool {
public:
    void Init() override;
    void Select(bool playerSelected) override;
    void ActionStart(STTouch* touch, float deltaTime) override;
    void Action(const ToolAction& action) override;
    void ActionMainThread(const ToolAction& action) override;
    void ActionEnd(STTouch* touch, float deltaTime) override;

    // True when the towel reached the strand, even a hidden one.
    bool Comb(const Vec3& touchWorldPos, const Vec3& prevTouchWorldPos, float dt, Hair& hair) const;

    std::shared_ptr<BrushSettings> eraseBrushSettings;

private:
    void Tousle(Hair& hair, Vec2 motion, float radius) const;

    MakeupParticleFX* _particleFX = nullptr;
    // Set by Action before it combs, for Tousle to copy into each strand.
    int _touchDownFrames = 0;
};
