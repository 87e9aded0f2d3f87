#pragma once

#include <memory>
#include <vector>

#include "core/sound/SASource.h"
#include "core/sound/SoundDefinitions.h"
#include "core/update/SingleBehaviour.h"

// A scene's sound player: fixed pools of sources for effects and for loops. A null definition plays nothing and
// gives null, and a pitch of -1 means the definition's own.
class SimplyAudio : public SingleBehaviour<SimplyAudio> {
public:
    using Effect = std::shared_ptr<SAEffect>;
    using Loop = std::shared_ptr<SALoop>;

    SASource* PlayEffect(const Effect& effect, float volume = 1.0f, float pitch = -1.0f, float delay = 0.0f);
    void PlayEffect(const Effect& effect, const Vec3& position);
    SASource* PlayEffectSetPan(const Effect& effect, float volume, float pan, float pitch = -1.0f);
    SASource* PlayEffectDelayed(const Effect& effect, float volume, float pan, float pitch, float delay);
    // The pan follows that node across the screen.
    SASource* PlayEffectSetTrackingTransform(const Effect& effect, Node* trackingTransform, float volume = 1.0f,
                                             float pitch = -1.0f);
    SASource* PlayEffectDelayedSetTrackingTransform(const Effect& effect, Node* trackingTransform, float volume,
                                                    float pitch, float delay);
    // Every clip of the definition, one after another.
    SASource* PlaySequence(const Effect& effect, float volume = 1.0f, float pitch = -1.0f);

    // Call one of these every frame, with what it returned last time. Null when no source is free.
    SASource* PlayLoop(const Loop& loop, SASource* current);
    SASource* PlayLoop(const Loop& loop, SASource* current, const Vec3& position);
    SASource* PlayLoop(const Loop& loop, SASource* current, float volumeMultiplier, float pitch);
    SASource* PlayLoop(const Loop& loop, SASource* current, const Vec3& position, float volumeMultiplier, float pitch);
    SASource* PlayLoop(const Loop& loop, SASource* current, Node* trackingTransform, float volumeMultiplier,
                       float pitch);
    void ReturnLoopSource(SASource* source);

    void StopSource(SASource* source, bool rollOff = false);
    int getPlayID();
    void SetVolumeByPlayId(int id, float volume);
    void StopEffectByPlayId(int id);
    void FadeOutEffectByPlayId(int id, float duration);
    void StopAllEffects();
    void SetListener(Node* listener);

    static float GetPan(const Vec3& position, const Camera* camera);
    static float GetPan(float horizontalPixelValue);
    // 1 on the screen, falling to 0 a screen's width beyond its edges.
    static float GetVolume(const Vec3& position, const Camera* camera);

    int EffectSrcCount = 10;
    int LoopSrcCount = 5;
    Ref<Camera> mainCamera;  // the scene's main camera when left empty

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    SASource& NewSource(const char* name);
    SASource& GetSrc();
    SASource& TakeSourceFor(const SAEffect& effect);
    SASource* RenewLoop(const Loop& loop, SASource* current);
    SASource* StartLoop(const Loop& loop);
    void PlayAt(const Effect& effect, const Vec3& position);
    Task<> PlayAtAfterDelay(Effect effect, Vec3 position);
    static Task<> RunSequence(SASource& source, Effect effect, float volume, float pitch);
    void Track(SASource* source, Node* node) const;
    // Gives the share of its volume that reaches the listener from there.
    float Place(SASource& source, const SABase& sound, const Vec3& position) const;
    [[nodiscard]] bool OutOfEarshot(const SABase& sound, const Vec3& position) const;

    std::vector<SASource*> _effectSrcPool;
    size_t _effectSrcPoolI = 0;  // handed out last
    std::vector<SASource*> _loopSrcPool;
    Ref<Node> _listener;
    int _playIDCount = 0;
};
