#pragma once

#include "hair/tools/HairTool.h"
#include "hair/tools/shaving/StubblePuffs.h"

struct BrushSettings;

// The lotion. It lengthens the strands near the finger, brings shaved ones back, and paints the eyebrows on again.
class ToolGrow : public HairTool {
public:
    enum class Growth { Untouched, Grown, AtMaximum };

    void Init() override;
    void Unsetup() override;
    void Select(bool playerSelected) override;
    void Deselect() override;
    void ActionStart(STTouch* /*touch*/, float /*deltaTime*/) override {}
    void Action(const ToolAction& action) override;
    void ActionMainThread(const ToolAction& action) override;
    void ActionEnd(STTouch* touch, float deltaTime) override;

    Growth Grow(const Vec3& touchWorldPos, Hair& hair, float deltaTime);
    static void CanNotGrow(Hair& hair);

    std::shared_ptr<BrushSettings> eyebrowGrowBrushSettings;  // may be absent
    Template<ParticleSystem> stubbleParticles;

private:
    void Regrow(Hair& hair) const;
    void Lengthen(Hair& hair, float deltaTime) const;
    void PaintEyebrows(const STTouch& touch) const;

    StubblePuffs _puffs;
    std::vector<Collider*> _eyebrowColliders;
    bool _didGrow = false;
    bool _isFirstStep = true;  // of a stroke, when every strand's growth spurt begins anew
    int _soundFramesLeft = 0;
    float _time = 0.0f;
};
