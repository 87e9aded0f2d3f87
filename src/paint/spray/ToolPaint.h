#pragma once

#include <memory>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "paint/color/ColorManager.h"
#include "salon/tools/Tool.h"

struct BrushSettings;

enum class PaintSizeType { Big, Small };

// What sets one spray can apart from the other.
struct PaintSizeConfig {
    PaintSizeType paintSize = PaintSizeType::Big;
    float spraySize = 0.0f;  // the distance over which the colour falls off
    std::shared_ptr<SAEffect> canSelectSound;
    float canSelectSoundPan = 0.0f;
    std::shared_ptr<SALoop> paintActionLoop;
    std::shared_ptr<SAEffect> paintActionStartSound;
    std::shared_ptr<SAEffect> paintActionEndSound;
    Template<ParticleSystem> particleSystemPrefab;
    ToolParticleSystem* particleSystem = nullptr;  // from the tool's Init to its Unsetup; null for an empty template
};

// The hair-colour spray, of which both cans are icons. It dyes the strands near the finger on the hair worker, and
// the stubble under it on the main thread.
class ToolPaint : public Tool {
public:
    using Tool::Action;

    void Init() override;
    void Unsetup() override;
    void ActionStart(STTouch* touch, float deltaTime) override;
    void Action(const ToolAction& action) override;
    void ActionEnd(STTouch* touch, float deltaTime) override;
    void ActionMainThread(const ToolAction& action) override;

    [[nodiscard]] PaintSizeType paintSize() const { return _currentPaintSize->paintSize; }
    // A size without a config changes nothing.
    void SetPaintSize(PaintSizeType size);
    // On the hair worker. True when the strand took colour.
    bool TryPaint(const Vec3& touchWorldPos, Hair& hair, float dt);
    void PositionParticleSystems(const Vec3& touchWorldPos);
    void DebugColorAllHair();

    ColorPicker colorPicker = ColorPicker::Hair;
    std::vector<PaintSizeConfig> paintSizes;  // never empty
    std::shared_ptr<BrushSettings> stubbleColoringBigBrushSettings;
    std::shared_ptr<BrushSettings> stubbleColoringSmallBrushSettings;

private:
    // The bus's colour, as one strand takes it.
    struct Dye {
        // `along` is 0 at the root and 1 at the tip.
        [[nodiscard]] Color32 At(float along) const;

        std::shared_ptr<const Gradient> gradient;
        bool isFullGradient;
        float shade;
    };

    [[nodiscard]] Dye DyeFor(const Hair& hair) const;
    // Returns the painted point that is nearest to the root, or the number of points when there is none.
    int PaintPass(Hair& hair, const Dye& dye, Vec2 local, float dt);
    [[nodiscard]] const BrushSettings& StubbleRecipe() const;
    void PaintStubble(const STTouch& touch, const BrushSettings& recipe) const;
    void StopMist() const;

    const PaintSizeConfig* _currentPaintSize = nullptr;
    ColorManager* _colorManager = nullptr;
    const Curve* _affectanceCurve = nullptr;
    bool _isAffectingHair = false;
    float _paintCurrentSize = 0.0f;
    std::vector<float> _colorLerpVals;  // how far this stroke has coloured each pair of ribbon vertices
    float _sprayTime = 0.0f;
};
