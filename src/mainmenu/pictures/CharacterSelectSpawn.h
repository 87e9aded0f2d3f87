/*
 * Declares the stage behind a polaroid: a borrowed character, its backdrop, a black cover and the
 * camera that films them into a texture. The owner calls SetupSpwanPoint once, then
 * DisplayCharacter and ReturnCharacter as often as needed, and lifts the cover itself with
 * BlackOut, since a display does not touch it.
 */
#pragma once

#include <memory>

#include "character/animation/AnimationTypes.h"
#include "core/update/MasterBehaviour.h"
#include "engine/math/Geometry.h"

class Character;
class ICharacterData;
class MainMenuCharacterLoaderPool;
class PhotoBackgroundItem;
class PhotoBackgroundsManager;
struct CharacterAudioPack;

// The little stage on which one character of the book stands to be pictured.
class CharacterSelectSpawn : public MasterBehaviour {
public:
    // Serves both the backdrop and the black cover; the cover uses only the renderer.
    struct CharacterSelectBackground {
        void SetBackground(Ref<PhotoBackgroundItem> item);
        void ReleaseBackground();

        MeshRenderer* meshRenderer = nullptr;
        // The item whose mesh and material are on show, to be unloaded when they are released.
        // Null when there is none.
        Ref<PhotoBackgroundItem> currentBackground;
    };
    struct CharacterSelectPolaroidCamera {
        void Reset() const;

        Camera* camera = nullptr;
        float minFieldOfView = 0.0f;
    };

    // Null for a record without a mood or a voice.
    static std::shared_ptr<CharacterAudioPack> FindAudioPack(ICharacterData& record);

    void SetupSpwanPoint(MainMenuCharacterLoaderPool& pool, PhotoBackgroundsManager& photoBackgroundsManager);
    void Tick() override;

    // False when the record cannot be shown, or when another display or ReturnCharacter overtook this one.
    Task<bool> DisplayCharacter(std::shared_ptr<ICharacterData> record, SelectAppearType appearType,
                                float appearTimeOffset);
    void ReturnCharacter();
    void BlackOut(bool blackout, bool animate);

    [[nodiscard]] std::shared_ptr<ICharacterData> GetDisplayedCharacterData() const;
    [[nodiscard]] bool haveCharacter() const { return currentCharacterInstance != nullptr; }
    // Stricter than haveCharacter: a character that is borrowed but has no record yet cannot be
    // selected.
    [[nodiscard]] bool CanBeSelected() const { return GetDisplayedCharacterData() != nullptr; }

    Node* characterPivot = nullptr;
    CharacterSelectBackground characterBackground;
    CharacterSelectBackground characterBlackout;
    CharacterSelectPolaroidCamera characterCamera;
    Plane touchPlane;  // the character looks at the touches on it
    Ref<Character> currentCharacterInstance;
    std::shared_ptr<RenderTexture> characterRenderTexture;

private:
    // Null when the pool has no character for the record's id.
    Character* Borrow(const ICharacterData& record);
    static Task<> Dress(Character& character, std::shared_ptr<ICharacterData> record);
    void BeginAppearing(SelectAppearType appearType, float delay);
    void PlayEnterAnimation(SelectAppearType appearType) const;
    void SetBlackOut(float alpha) const;

    MainMenuCharacterLoaderPool* _characterPool = nullptr;
    PhotoBackgroundsManager* _photoBackgroundsManager = nullptr;
    // Number of the latest display or return. A display that finds another number here after a
    // wait must leave the stage alone.
    int _latestDisplay = 0;
    bool _blackout = true;
    // How dark the cover is now, from 0 for clear to 1 for black, while _blackout is where it is
    // heading.
    float _blackoutTime = 1.0f;
    SelectAppearType _appearType = SelectAppearType::None;
    float _appearTime = 0.0f;
    // Starts true, so that Tick plays no entrance before a display has asked for one.
    bool _hasAppeared = true;
};
