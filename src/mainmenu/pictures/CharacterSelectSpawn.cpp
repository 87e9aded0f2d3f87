/*
 * Borrows a character from the pool, dresses it from a record, sets it before a backdrop and
 * controls the black cover in front of it. DisplayCharacter does this across several waits, during
 * which another display or ReturnCharacter may step in. Both raise _latestDisplay, and a display
 * goes on only while its own number is still the latest. Tick plays a delayed entrance and fades
 * the cover. SetupSpwanPoint must run before a display, as it supplies the pool, the backdrops and
 * the camera's texture.
 */
#include "mainmenu/pictures/CharacterSelectSpawn.h"

#include "character/Character.h"
#include "character/animation/CharacterAnimator.h"
#include "character/record/ICharacterData.h"
#include "character/record/SerializedCharacterParts.h"
#include "character/voice/CharacterAudio.h"
#include "character/voice/CharacterAudioPackManager.h"
#include "core/device/LockFilterManager.h"
#include "core/inject/VoskInjector.h"
#include "engine/base/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/RenderTexture.h"
#include "mainmenu/MainMenuManager.h"
#include "mainmenu/loader/MainMenuCharacterLoader.h"
#include "salon/photo/PhotoBackgroundItem.h"
#include "salon/photo/PhotoBackgroundsManager.h"

namespace {

constexpr float kBlackOutFade = 0.2f;

const Name kAlpha = "_Alpha";

}  // namespace

void CharacterSelectSpawn::CharacterSelectBackground::SetBackground(Ref<PhotoBackgroundItem> item) {
    // The old backdrop is unloaded first. The new item stays loaded while it is current, because
    // its mesh and material are used here directly.
    ReleaseBackground();
    meshRenderer->mesh = item->meshRenderer->mesh;
    meshRenderer->material = item->meshRenderer->material;
    currentBackground = item;
}

void CharacterSelectSpawn::CharacterSelectBackground::ReleaseBackground() {
    meshRenderer->mesh = nullptr;
    meshRenderer->material = nullptr;
    // Mesh and material are let go before their owner is unloaded. The field is emptied as well,
    // so a second call unloads nothing.
    if (currentBackground) std::exchange(currentBackground, nullptr)->Unload();
}

void CharacterSelectSpawn::CharacterSelectPolaroidCamera::Reset() const {
    // Needs SetupSpwanPoint to have stored the camera's field of view; until then the minimum is
    // 0.
    camera->fieldOfView = minFieldOfView;
}

std::shared_ptr<CharacterAudioPack> CharacterSelectSpawn::FindAudioPack(ICharacterData& record) {
    if (!record.mood() || !record.voice()) return nullptr;
    const CharacterAudioPackManager& packs = *MainMenuManager::Instance()->characterLoader->characterAudioPackManager;
    return packs.GetAudioPack(record.mood()->moodType, record.voice()->voiceType);
}

void CharacterSelectSpawn::SetupSpwanPoint(MainMenuCharacterLoaderPool& pool,
                                           PhotoBackgroundsManager& photoBackgroundsManager) {
    _characterPool = &pool;
    _photoBackgroundsManager = &photoBackgroundsManager;

    const LockFilterManager& device = *Vosk::Inject::VoskInjector::Resolve<LockFilterManager>();
    characterRenderTexture = device.renderTextureFactory.GetCharacterSelectRenderTexture();
    characterRenderTexture->name = "characterRenderTexture_" + GetNode().name;
    characterCamera.camera->target = characterRenderTexture;
    characterCamera.minFieldOfView = characterCamera.camera->fieldOfView;
    // Fixed here: the plane does not follow the pivot if that moves later.
    touchPlane = Plane(-kForward, characterPivot->Position());
    BlackOut(true, false);
}

void CharacterSelectSpawn::Tick() {
    // If the character has been returned before its time, nothing is played.
    if (!_hasAppeared && Time::Now() >= _appearTime && currentCharacterInstance) {
        _hasAppeared = true;
        PlayEnterAnimation(_appearType);
    }
    // The fade runs at a steady rate: with frames of 0.02 s the cover changes by 0.1 a tick and is
    // through after about ten.
    _blackoutTime = MoveTowards(_blackoutTime, _blackout ? 1.0f : 0.0f, Time::Delta() / kBlackOutFade);
    SetBlackOut(_blackoutTime);
}

void CharacterSelectSpawn::BlackOut(bool blackout, bool animate) {
    _blackout = blackout;
    // Tick carries the cover to its new state from wherever it stands now.
    if (animate) return;
    _blackoutTime = blackout ? 1.0f : 0.0f;
    SetBlackOut(_blackoutTime);
}

void CharacterSelectSpawn::SetBlackOut(float alpha) const {
    characterBlackout.meshRenderer->OwnMaterial().SetFloat(kAlpha, alpha);
    // A fully transparent cover is not drawn at all.
    characterBlackout.meshRenderer->SetEnabled(!Approximately(alpha, 0.0f));
}

Task<bool> CharacterSelectSpawn::DisplayCharacter(std::shared_ptr<ICharacterData> record, SelectAppearType appearType,
                                                  float appearTimeOffset) {
    if (!record) {
        Log::Error("Character Spawner: Character data is null, can't display and returning character instance.");
        ReturnCharacter();
        co_return false;
    }
    Character* character = Borrow(*record);
    if (!character) {
        Log::Error("The character \"{}\" is of no known model", record->name());
        record->Unload();
        co_return false;
    }
    // Numbered after Borrow, which may call ReturnCharacter and raise the counter itself. From 4,
    // an exchange of characters makes it 5 and this display takes 6; any later 7 overtakes it.
    const int display = ++_latestDisplay;
    characterCamera.Reset();

    const auto backdropPart = record->photoBackground();
    const auto backdropLoad =
        _photoBackgroundsManager->GetBackgroundItem(backdropPart ? backdropPart->photoBackground : 0);
    const Task<> dressing = Dress(*character, record);
    co_await dressing;
    const Ref<PhotoBackgroundItem> backdrop = co_await backdropLoad;

    // Whatever overtook this display has unloaded the record, along with the character.
    if (display == _latestDisplay && !character->isCharacterDataLoaded) ReturnCharacter();
    if (display != _latestDisplay) {
        if (backdrop) backdrop->Unload();
        co_return false;
    }
    // Without a pack the character keeps the one it has.
    if (const auto pack = FindAudioPack(*record)) character->characterAudio->audioPack = pack;
    if (backdrop) characterBackground.SetBackground(backdrop);
    BeginAppearing(appearType, appearTimeOffset);
    character->characterSelectSpawn = this;
    co_return true;
}

Character* CharacterSelectSpawn::Borrow(const ICharacterData& record) {
    const Character* held = currentCharacterInstance;
    // A character of the right model is kept and dressed anew. One that is still loading is given
    // back, even if the model fits, so that two loads do not run on it at once.
    if (held && (held->charachterId != record.characterId() || held->isLoadingCharacter())) ReturnCharacter();
    if (!currentCharacterInstance) {
        currentCharacterInstance = _characterPool->GetCharacter(record.characterId(), *characterPivot);
    }
    return currentCharacterInstance;
}

Task<> CharacterSelectSpawn::Dress(Character& character, std::shared_ptr<ICharacterData> record) {
    // A character that has been used before goes through LoadCharacter, while a fresh one can
    // simply be given the record. The result of the load is not read here, as DisplayCharacter
    // checks isCharacterDataLoaded.
    if (character.isCharacterDataLoaded || character.hasRunSetup) {
        const Task<bool> load = character.LoadCharacter(record);
        co_await load;
    } else {
        character.SetLoadedCharacter(record);
    }
    const Task<> setup = character.AsyncSetup();
    co_await setup;
}

void CharacterSelectSpawn::BeginAppearing(SelectAppearType appearType, float delay) {
    _appearType = appearType;
    _appearTime = Time::Now() + delay;
    // Without an appear type the character enters at once and the delay is ignored. Otherwise Tick
    // waits: at time 10 with a delay of 0.3, it plays the entrance in the first tick from 10.3 on.
    _hasAppeared = appearType == SelectAppearType::None;
    if (_hasAppeared) currentCharacterInstance->characterAnimator->EnterCharacterSelect(appearType);
}

void CharacterSelectSpawn::PlayEnterAnimation(SelectAppearType appearType) const {
    currentCharacterInstance->characterAnimator->EnterCharacterSelect(appearType);
    characterPivot->SetLocalPosition({});
}

void CharacterSelectSpawn::ReturnCharacter() {
    // Raised even when no character is held, so that a display still under way finds itself
    // overtaken.
    ++_latestDisplay;
    if (currentCharacterInstance) _characterPool->ReturnCharacter(*currentCharacterInstance);
    currentCharacterInstance = nullptr;
    characterBackground.ReleaseBackground();
}

std::shared_ptr<ICharacterData> CharacterSelectSpawn::GetDisplayedCharacterData() const {
    return currentCharacterInstance ? currentCharacterInstance->loadedCharacterData() : nullptr;
}
