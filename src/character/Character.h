#pragma once

#include <memory>

#include "character/CharacterTypes.h"
#include "core/update/MasterBehaviour.h"
#include "engine/assets/AssetRef.h"
#include "engine/math/Math.h"

class Chair;
class CharacterAccessories;
class CharacterAnimationController;
class CharacterAnimator;
class CharacterAudio;
class CharacterClothes;
class CharacterDataVariation;
class CharacterEyes;
class CharacterHairs;
class CharacterLayeredRenderer;
class CharacterRendering;
class CharacterSelectSpawn;
class CharacterTeeth;
class HairAttachedParticlesManager;
class ICharacterData;
struct CharacterReferences;

// One styled person, in the salon's chair or on a polaroid of the book. It owns its parts, which exist from its
// construction for a builder to fill, steps them in a fixed order, and wears one record at a time.
class Character : public MasterBehaviour {
public:
    Character();
    ~Character() override;

    void Setup() override;
    void Tick() override;
    void LateTick() override;
    void Unsetup() override;

    // Starts the one set-up, or returns it if it has begun.
    Task<> AsyncSetup();
    // Only the first call counts.
    void InitSubComponents();

    // Holds a record for the set-up to apply.
    void SetLoadedCharacter(std::shared_ptr<ICharacterData> data);
    // Applies a record, after any load that is running. A failure leaves the default look.
    Task<bool> LoadCharacter(std::shared_ptr<ICharacterData> data);
    // The default look.
    void LoadErrorSetup();
    // Releases the record, the start face layers, the accessories and the cloth.
    void UnLoadCharacter();
    // Releases the record, unless it is on its way to the next salon.
    void UnloadCharacterData();

    [[nodiscard]] const std::shared_ptr<ICharacterData>& loadedCharacterData() const { return _loadedCharacterData; }
    [[nodiscard]] bool isLoadingCharacter() const { return !_loadCharacterTask.Done(); }

    void ShowCharacter(bool playEnterAnimation);
    // Moves it off the right edge of the screen.
    void HideCharacter();
    void OnStationDragging();
    // The animator loads its own state machine, so there is never a need.
    void SetAnimatorControllerIfNeeded() {}
    Task<> DeleayUpdateHairs();

    CharacterId charachterId = CharacterId::None;
    AssetRef<CharacterDataVariation> characterDataDefault;
    Vec3 polaroidOffset;
    Vec3 salonChairOffset;
    Node* characterModelObject = nullptr;

    const std::unique_ptr<CharacterReferences> characterReferences;
    const std::unique_ptr<CharacterAudio> characterAudio;
    const std::unique_ptr<CharacterHairs> characterHairs;
    const std::unique_ptr<CharacterAccessories> characterAccessories;
    const std::unique_ptr<CharacterLayeredRenderer> layeredRenderer;
    const std::unique_ptr<CharacterRendering> characterRendering;
    const std::unique_ptr<CharacterEyes> characterEyes;
    const std::unique_ptr<CharacterTeeth> characterTeeth;
    const std::unique_ptr<CharacterAnimationController> characterAnimationController;
    const std::unique_ptr<CharacterAnimator> characterAnimator;
    const std::unique_ptr<CharacterClothes> characterClothes;

    Ref<Chair> chair;                                // null in the book
    Ref<CharacterSelectSpawn> characterSelectSpawn;  // null in the salon, and while pooled
    Vec3 origScaleInStartScreen{1.0f};               // kept here by the book
    Vec3 characterRootPos;                           // as of the last late tick; safe for the hair worker
    int photoBackground = 0;

    bool inSalon = false;
    bool isCharacterDataLoaded = false;  // true already while a load runs
    bool hasRunSetup = false;

private:
    Task<> RunSetup();
    Task<> ApplyHeldRecord();
    void RegisterDebugButtons();
    void ChooseAudioPack(CharacterMoodType mood, CharacterVoiceType voice);

    Ref<HairAttachedParticlesManager> _hairAttachedParticlesManager;
    Vec3 _showPosition;
    Vec3 _hidePosition;
    std::shared_ptr<ICharacterData> _loadedCharacterData;
    Task<bool> _loadCharacterTask;
    Task<> _asyncSetupTask;
    bool _subCompontensInited = false;
};
