#pragma once

#include <memory>

#include "engine/scene/Component.h"

class SAEffect;
class SALoop;
class SASource;

// The sounds that belong to the salon as a whole.
class AudioHub : public Component {
public:
    // Both sound for as long as they are called every frame.
    void PlaySalonAmbience();
    void PlayChairRolling(float volume, float pitch);
    void Unsetup();

    std::shared_ptr<SAEffect> popHair;
    std::shared_ptr<SAEffect> unPopHair;
    std::shared_ptr<SALoop> salonAmbience;
    std::shared_ptr<SAEffect> toolAppearSound;
    std::shared_ptr<SAEffect> toolUnlockSound;
    std::shared_ptr<SAEffect> footstepSounds;
    std::shared_ptr<SAEffect> jumpSound;
    std::shared_ptr<SAEffect> landingSound;
    std::shared_ptr<SAEffect> sitSound;
    std::shared_ptr<SAEffect> chairLowered;
    std::shared_ptr<SAEffect> chairRaised;
    std::shared_ptr<SALoop> chairRolling;
    std::shared_ptr<SAEffect> debugSound;

private:
    Ref<SASource> _salonAmbienceSource;
    Ref<SASource> _chairRollingSource;
};
