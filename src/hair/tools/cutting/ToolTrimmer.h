/*
 * Declares the trimmer, whose state is split between the cutting step and the sound. Action writes
 * the pitch targets and the sound count, while Buzz moves the current volume and pitch towards
 * their goals over several frames.
 */
#pragma once

#include "hair/tools/HairTool.h"
#include "hair/tools/cutting/CutReaction.h"

// Cuts as the scissors do, and takes the strands whose roots it passes down to stubble. Its buzz labours as it cuts.
class ToolTrimmer : public HairTool {
public:
    void Select(bool playerSelected) override;
    void Deselect() override;
    void ActionStart(STTouch* touch, float deltaTime) override;
    void Action(const ToolAction& action) override;
    void ActionMainThread(const ToolAction& action) override;
    void ActionEnd(STTouch* touch, float deltaTime) override;

    [[nodiscard]] bool IsTrimming() const { return _isTrimming; }
    bool Trim(const Vec3& touchWorldPos, const Vec3& prevTouchWorldPos, Hair& hair, float deltaTime);
    // Lets other code ask for the flinch directly; it replaces one that is still waiting.
    void TriggerTrimReaction(const Vec3& worldPos, float probebility, bool reactToBead, float delay) {
        _reaction.Schedule(worldPos, probebility, reactToBead, delay);
    }

    std::shared_ptr<SALoop> trimmerBuzzSound;
    std::shared_ptr<SAEffect> trimmerBuzzStartSound;

private:
    [[nodiscard]] Vec3 FlingDirection(const Hair& hair, const Vec3& velocity) const;
    void LeaveStubble(Hair& hair) const;
    void Buzz(const ToolAction& action);

    CutReaction _reaction;
    // Null until the loop first plays; Buzz renews it from what PlayLoop returns.
    SASource* _buzzSoundSource = nullptr;
    float _buzzVolume = 0.0f;
    float _buzzPitch = 1.0f;
    // Followed while the finger moves; the next one is followed while it rests.
    float _hairCutPitchTarget = 1.0f;
    float _notMovingTouchPitchTarget = 1.0f;
    // Steps for which the cutting sound is still wanted after the last cut.
    int _soundFramesLeft = 0;
    bool _isTrimming = false;
};
