/*
 * Passes requests on to the SimplyAudio instance, and returns null when there is none. A loop's
 * source goes back to the caller, who hands it in again with the next call.
 */
#include "core/sound/AudioManager.h"

#include "core/sound/SimplyAudio.h"
#include "core/util/Utils.h"
#include "engine/sound/SoundSource.h"

namespace {

// Takes null as well, so a loop that got no source needs no check by the caller.
SASource* Panned(SASource* source, float pan) {
    if (source) source->Source->pan = pan;
    return source;
}

}  // namespace

SASource* AudioManager::PlayEffect(const std::shared_ptr<SAEffect>& effect, float pan, float volume, float pitch) {
    SimplyAudio* player = SimplyAudio::Instance();
    if (!effect || !player) return nullptr;
    // A volume of 0 does not mute: an effect with a BaseVolume of 0.8 then plays at 0.8.
    return player->PlayEffectSetPan(effect, volume > 0.0f ? volume : effect->BaseVolume, pan, pitch);
}

SASource* AudioManager::PlayLoop(const std::shared_ptr<SALoop>& loop, SASource* current, float pan,
                                 float volumeMultiplier, float pitch) {
    SimplyAudio* player = SimplyAudio::Instance();
    // The pan is set anew with each call, so a sounding loop can move across the screen.
    return player ? Panned(player->PlayLoop(loop, current, volumeMultiplier, pitch), pan) : nullptr;
}

SASource* AudioManager::PlayLoop(const std::shared_ptr<SALoop>& loop, SASource* current, float pan) {
    SimplyAudio* player = SimplyAudio::Instance();
    return player ? Panned(player->PlayLoop(loop, current), pan) : nullptr;
}

float AudioManager::GetPan(float horizontalPixelValue) {
    return SimplyAudio::GetPan(horizontalPixelValue);
}

float AudioManager::GetMusicalPitch(float note) {
    return Utils::ComputeNotePitch(note);
}
