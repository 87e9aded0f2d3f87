/*
 * Keeps two loops sounding by handing each one's last source back to AudioManager::PlayLoop and
 * storing the source it returns.
 */
#include "core/sound/AudioHub.h"

#include "core/sound/AudioManager.h"

void AudioHub::PlaySalonAmbience() {
    _salonAmbienceSource = AudioManager::PlayLoop(salonAmbience, _salonAmbienceSource, 0.0f, 1.0f, 1.0f);
}

void AudioHub::PlayChairRolling(float volume, float pitch) {
    _chairRollingSource = AudioManager::PlayLoop(chairRolling, _chairRollingSource, 0.0f, volume, pitch);
}

void AudioHub::Unsetup() {
    _salonAmbienceSource = nullptr;
}
