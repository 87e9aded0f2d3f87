#include "character/voice/CharacterPhotoFaces.h"

std::shared_ptr<Clip> CharacterPhotoFaces::GetNextTransition() {
    const int count = int(photoFaces.size());
    if (count == 0) return nullptr;

    const int index = _currentPhotoFaceTransition < 0 ? count - 1 : _currentPhotoFaceTransition;
    _currentPhotoFaceTransition = (index + 1) % count;
    return photoFaces.at(size_t(index)).transitionToNext;
}

std::shared_ptr<Clip> CharacterPhotoFaces::GetNextIdle() {
    if (photoFaces.empty()) return nullptr;

    const CharacterPhotoFaceItem& face = photoFaces.at(size_t(_currentPhotoFaceIdle));
    _currentPhotoFaceVoice = face.voice;
    _currentPhotoFaceIdle = (_currentPhotoFaceIdle + 1) % int(photoFaces.size());
    return face.idle;
}
