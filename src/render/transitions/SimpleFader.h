#pragma once

#include <vector>

#include "core/update/MasterBehaviour.h"
#include "engine/base/Event.h"
#include "engine/math/Curve.h"
#include "engine/ui/Forward.h"

// Fades a group of screen UI in and out. Each Show replaces the callback of the one before, which then never runs.
class SimpleFader : public MasterBehaviour {
public:
    void Setup() override;
    void Tick() override;

    virtual void Show(bool shown, bool animate);
    // The callback runs in a tick, also when there is no way to go.
    virtual void Show(bool shown, Delegate<> onComplete);
    virtual Task<> AsyncShow(bool shown);
    virtual void TriggerComplete();

    Ui::Group* group = nullptr;
    bool show = true;  // where it is heading
    Curve fadeCurve = Curve::Linear(0, 0, 1, 1);
    float fadeDuration = 0.5f;

protected:
    float _showTime = 0.0f;  // 0 is hidden and 1 shown

private:
    Delegate<> _onComplete;
    bool _skippStart = false;  // a caller has set the state already
};

// Slides some boxes as it fades.
class SliderFader : public SimpleFader {
public:
    void Setup() override;
    void Tick() override;
    using SimpleFader::Show;
    void Show(bool shown, bool animate) override;

    std::vector<Ui::Box*> roots;
    Vec2 offset;  // where the curve is 1
    Curve moveCurve;

private:
    void PlaceRoots();

    std::vector<Vec2> _startPos;
};

// Scales a box as it fades. It always starts hidden, and moves from there.
class FadeAndScale : public SimpleFader {
public:
    void Setup() override;
    void Tick() override;

    Ui::Box* scaleRoot = nullptr;
    Curve sacaleCurve;

private:
    Vec3 _origScale;
};
