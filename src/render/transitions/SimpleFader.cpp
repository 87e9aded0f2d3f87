#include "render/transitions/SimpleFader.h"

#include "engine/base/Time.h"
#include "engine/ui/Box.h"
#include "engine/ui/Group.h"

void SimpleFader::Setup() {
    if (!_skippStart) Show(show, false);
}

void SimpleFader::Tick() {
    const float unclamped = _showTime + (show ? Time::Delta() : -Time::Delta()) / fadeDuration;
    _showTime = Clamp01(unclamped);
    if (unclamped != _showTime) TriggerComplete();
    group->alpha = fadeCurve.Evaluate(_showTime);
}

void SimpleFader::Show(bool shown, bool animate) {
    SimpleFader::Show(shown, Delegate<>());
    if (animate) return;
    _showTime = shown ? 1.0f : 0.0f;
    group->alpha = fadeCurve.Evaluate(_showTime);
}

void SimpleFader::Show(bool shown, Delegate<> onComplete) {
    _onComplete = std::move(onComplete);
    _skippStart = true;
    show = shown;
}

Task<> SimpleFader::AsyncShow(bool shown) {
    const TaskSource<> done;
    Show(shown, Delegate<>([done] { done.Complete(); }));
    return done.GetTask();
}

void SimpleFader::TriggerComplete() {
    std::exchange(_onComplete, nullptr)();
}

void SliderFader::Setup() {
    SimpleFader::Setup();
    for (const Ui::Box* root : roots) {
        _startPos.push_back(root->Position());
    }
}

void SliderFader::Tick() {
    SimpleFader::Tick();
    PlaceRoots();
}

void SliderFader::Show(bool shown, bool animate) {
    SimpleFader::Show(shown, animate);
    if (!animate) PlaceRoots();
}

void SliderFader::PlaceRoots() {
    for (size_t i = 0; i < _startPos.size(); ++i) {
        roots[i]->SetPosition(_startPos[i] + offset * moveCurve.Evaluate(_showTime));
    }
}

void FadeAndScale::Setup() {
    _origScale = scaleRoot->GetNode().LocalScale();
}

void FadeAndScale::Tick() {
    SimpleFader::Tick();
    scaleRoot->GetNode().SetLocalScale(_origScale * sacaleCurve.Evaluate(_showTime));
}
