#pragma once

#include "core/gui/UiAnimationCurveButton.h"
#include "engine/base/Event.h"

class CircularMesh;

// Deletes only after it has been held until its ring is full, and a little longer. Let go early, the ring runs back.
class CharacterSelectDeleteButton : public UiAnimationCurveButton {
public:
    using UiAnimationCurveButton::Press;
    using UiAnimationCurveButton::Release;

    void Tick() override;
    bool UpdateOnButton(bool isOnButton) override;
    void Press(bool playAnimation, bool activate) override;
    void Release(bool playAnimation) override;
    void OnIn() override;
    void OnOut() override;

    void ShowDelayed(float delay);

    CircularMesh* circularMesh = nullptr;
    float timeToDelete = 1.0f;
    Curve timeWeight;  // over the ring's progress: how tightly the ring keeps up with it
    std::shared_ptr<SAEffect> progressSound, progressAbortSound, onDeleteSound;
    Event<> onDeleteStart, onDeleteAbort, onDelete;

private:
    [[nodiscard]] bool TakesTouches() const { return _mode != UiButtonMode::Remove && IsEnabled(); }
    void SetReleaseTimeOut();
    void StepProgress();
    void StepRing();
    void StepSound();
    void StartSound();
    void DeleteCharacter();

    float _currentDeleteTime = 0.0f;  // as shown
    float _deleteTimeTarget = 0.0f;   // as held
    float _releaseTimeout = 0.0f;
    Ref<SASource> _progressSoundSource;
    int _progressSoundPlayID = -1;
    float _progressSoundPitchTarget = 0.0f;
    float _progressSoundCurrentTime = 0.0f;
};
