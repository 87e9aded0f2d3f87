#pragma once

#include <memory>

#include "engine/Forward.h"
#include "engine/scene/Component.h"

class SALoop;

// One pooled voice of the scene's sound player. Compare `PlayID` to tell whether it still plays what you asked for.
class SASource : public Component {
public:
    // Makes the engine's source the first time.
    void Start();
    // These four first drop a delayed play or a fade that is under way.
    void Play();
    void PlayDelayed(float delay);
    // Silences it; the clip runs on to its end.
    void Stop();
    void FadeOut(float duration);
    [[nodiscard]] bool IsDone() const;

    SoundSource* Source = nullptr;
    Node* Trans = nullptr;
    Ref<Node> panTrackingTransform;
    bool PlayingLoop = false;
    float FirstLoopTime = 0.0f;
    float LastLoopTime = 0.0f;
    float LoopBaseVolume = 1.0f;
    bool KeepPlaying = false;  // spared by StopAllEffects
    bool DontOverride = false;
    bool ContinueFromLastPosition = false;
    std::shared_ptr<SALoop> CurrentLoop;
    int PlayID = -1;
    float VolumeMultiplier = 1.0f;

protected:
    void OnCreate() override { Start(); }
    void OnFrame() override;
    [[nodiscard]] CallOrder Order() const override { return CallOrder::AfterTasks; }

private:
    friend class SimplyAudio;

    void StartClip();
    Task<> StartClipAfter(float delay);
    Task<> Fade(float duration);
    void StepLoop();
    void TrackPan();

    float _lastEndingPosition = 0.0f;
};
