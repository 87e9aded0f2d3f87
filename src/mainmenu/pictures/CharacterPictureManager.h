#pragma once

#include <vector>

#include "core/update/MasterBehaviour.h"
#include "engine/base/Event.h"
#include "mainmenu/loader/ICharacterLoaderProvider.h"

class CharacterPicture;
class CharacterSelectSpawn;

// Owns the polaroids and their spawns, and starts their displays. Positions are the book's slots, whichever picture
// lies there now.
class CharacterPictureManager : public MasterBehaviour {
public:
    void Setup() override;

    [[nodiscard]] CharacterPicture& GetCharacterPicture(int position) const;
    [[nodiscard]] CharacterPicture& GetCharacterOnSide() const { return GetCharacterPicture(kSideSlot); }
    [[nodiscard]] PerPicture<CharacterPicture*> GetCharacterPictureInBook() const;
    [[nodiscard]] PageTextures GetCharacterInBookRenderTexture() const;

    // `started` is raised at once: the pictures come when they are ready.
    void DisplayCharactersInBook(const std::vector<CharacterDataTask>& tasks, const Event<>& started) const;
    void DisplayCharacterOnSide(CharacterDataTask task) const;
    void HideCharacterOnSide() const;
    void ReturnAllCharactersInBook() const;
    void SetRenderingEnabled(bool enabled) { _isRendering = enabled; }

    std::vector<CharacterSelectSpawn*> characterSelectSpawns;
    std::vector<CharacterPicture*> characterPictures;  // one for each spawn
    int framesPerDrawingOnSlowDevices = 3;

private:
    // Just before the main camera draws. On a slow device the pictures take turns.
    void DrawPictures();

    bool _isRendering = false;
    int _framesPerDrawing = 1;
    std::vector<int> _drawnInFrame;
};
