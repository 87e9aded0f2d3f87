#pragma once

#include <memory>
#include <vector>

#include "engine/Forward.h"

class SAEffect;

struct PhotoPoseVoice {
    std::shared_ptr<SAEffect> voice;
    int photoPoseIndex = 0;
};

struct CharacterPhotoPoseVoices {
    std::vector<PhotoPoseVoice> voices;
};

struct CharacterPhotoFaceItem {
    std::shared_ptr<Clip> transitionToNext;
    std::shared_ptr<Clip> idle;
    std::shared_ptr<SAEffect> voice;
};

// A round of faces to pull for the camera. Without faces, everything is null.
class CharacterPhotoFaces {
public:
    // Begins with the last face's, which leads to the first.
    std::shared_ptr<Clip> GetNextTransition();
    std::shared_ptr<Clip> GetNextIdle();
    // The voice that goes with the last idle.
    [[nodiscard]] const std::shared_ptr<SAEffect>& GetNextVoice() const { return _currentPhotoFaceVoice; }

    std::vector<CharacterPhotoFaceItem> photoFaces;

private:
    int _currentPhotoFaceIdle = 0;
    int _currentPhotoFaceTransition = -1;
    std::shared_ptr<SAEffect> _currentPhotoFaceVoice;
};
