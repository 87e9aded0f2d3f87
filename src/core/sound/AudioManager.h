#pragma once

#include <memory>

#include "core/sound/SASource.h"
#include "core/sound/SoundDefinitions.h"
#include "core/update/SubComponent.h"

class AudioHub;

// The usual way to make a sound. Without a definition, or in a scene without a player, nothing plays and the result
// is null.
class AudioManager : public SubComponent {
public:
    // A volume of 0 or less stands for the effect's BaseVolume, and a pitch of -1 for its own pitch.
    static SASource* PlayEffect(const std::shared_ptr<SAEffect>& effect, float pan = 0.0f, float volume = -1.0f,
                                float pitch = -1.0f);
    // Every frame that it should sound: `_source = AudioManager::PlayLoop(loop, _source, pan)`.
    static SASource* PlayLoop(const std::shared_ptr<SALoop>& loop, SASource* current, float pan, float volumeMultiplier,
                              float pitch);
    static SASource* PlayLoop(const std::shared_ptr<SALoop>& loop, SASource* current, float pan);

    // From -0.4 at the screen's left edge to 0.4 at its right.
    static float GetPan(float horizontalPixelValue);
    static float GetMusicalPitch(float note);

    AudioHub* audioHub = nullptr;
};
