/*
 * Runs a character's life from set-up to unloading. Set-up initialises the parts, then waits for
 * the animator's state machine and the held record together, or falls back to the default look if
 * there is no record. LoadCharacter lets one load run at a time and checks afterwards that its
 * record is still the held one. Tick and LateTick do nothing until the parts are initialised, and
 * then step them in a fixed order. Unloading lets go of the record first and then of what was made
 * from it.
 */
#include "character/Character.h"

#include "character/CharacterManager.h"
#include "character/CharacterReferences.h"
#include "character/animation/CharacterAnimationController.h"
#include "character/animation/CharacterAnimator.h"
#include "character/parts/CharacterAccessories.h"
#include "character/parts/CharacterClothes.h"
#include "character/parts/CharacterEyes.h"
#include "character/parts/CharacterLayeredRenderer.h"
#include "character/parts/CharacterRendering.h"
#include "character/parts/CharacterTeeth.h"
#include "character/record/CharacterDataExtender.h"
#include "character/record/ICharacterData.h"
#include "character/voice/CharacterAudio.h"
#include "character/voice/CharacterAudioPackManager.h"
#include "core/game/Game.h"
#include "devtools/panel/DebugGUI.h"
#include "engine/app/Screen.h"
#include "engine/base/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/task/Wait.h"
#include "hair/CharacterHairs.h"
#include "hair/blobs/HairAttachedParticlesManager.h"
#include "hair/ribbon/HairRenderer.h"
#include "salon/set/Chair.h"

namespace {

// Factor on the world x of the screen's right edge: an edge at x = 4 gives a hiding place at x =
// 6.
constexpr float kHiddenBeyondEdge = 1.5f;
constexpr float kHairUpdateDelay = 0.1f;

}  // namespace

Character::Character()
    : characterReferences(std::make_unique<CharacterReferences>()),
      characterAudio(std::make_unique<CharacterAudio>()),
      characterHairs(std::make_unique<CharacterHairs>()),
      characterAccessories(std::make_unique<CharacterAccessories>()),
      layeredRenderer(std::make_unique<CharacterLayeredRenderer>()),
      characterRendering(std::make_unique<CharacterRendering>()),
      characterEyes(std::make_unique<CharacterEyes>()),
      characterTeeth(std::make_unique<CharacterTeeth>()),
      characterAnimationController(std::make_unique<CharacterAnimationController>()),
      characterAnimator(std::make_unique<CharacterAnimator>()),
      characterClothes(std::make_unique<CharacterClothes>()) {}

// Defaulted here and not in the header, because unique_ptr needs the complete types of the parts
// to delete them.
Character::~Character() = default;

void Character::Setup() {
    AsyncSetup();
}

Task<> Character::AsyncSetup() {
    // The task is kept, so later callers wait for the same run and do not start another.
    if (!hasRunSetup && !_asyncSetupTask) _asyncSetupTask = RunSetup();
    return _asyncSetupTask;
}

Task<> Character::RunSetup() {
    // Goes up at the start of the run, so true does not mean that set-up has finished.
    hasRunSetup = true;
    inSalon = Game::Instance() != nullptr;
    // Must come before the steps below, which already use the animator and the other parts.
    InitSubComponents();
    _hairAttachedParticlesManager = HairAttachedParticlesManager::Instance();
    if (inSalon) RegisterDebugButtons();

    std::vector<Task<>> steps{characterAnimator->InitAsync()};
    // A load that began before set-up has already raised isCharacterDataLoaded; neither the held
    // record nor the default look is then applied on top of it.
    if (!isCharacterDataLoaded && _loadedCharacterData) {
        steps.push_back(ApplyHeldRecord());
    } else if (!isCharacterDataLoaded) {
        LoadErrorSetup();
    }
    if (inSalon) characterAudio->LoadSalon();

    // All of them, even after one has failed, so that none is still at work on the character when set-up ends.
    const Task<> all = WhenAll(std::move(steps));
    co_await all;
}

// Drops the bool, so that the load fits in a list of Task<>. Nothing is lost by that, as
// LoadCharacter itself puts on the default look when it fails.
Task<> Character::ApplyHeldRecord() {
    const Task<bool> load = LoadCharacter(_loadedCharacterData);
    co_await load;
}

void Character::RegisterDebugButtons() {
    if (DebugGUI* panel = DebugGUI::Instance()) {
        panel->Button("Toggle HairPhysics", {this, [this] { characterHairs->ToogleHairSpringPhysics(); }});
    }
}

void Character::InitSubComponents() {
    if (_subCompontensInited) return;
    layeredRenderer->Init(*this);
    characterAccessories->Init(*this);
    characterClothes->Init(*this);
    characterEyes->Init(*this);
    characterTeeth->Init(*this);
    characterHairs->Init(*this);
    characterRendering->Init(*this);
    // Stores a pointer to the animator, which exists since construction although its own Init
    // comes next. The animator goes last because it hands the character to its touch areas, which
    // then find the other parts initialised.
    characterAnimationController->Init(*this);
    characterAnimator->Init(*this);
    _subCompontensInited = true;
}

void Character::Tick() {
    if (!_subCompontensInited) return;
    characterHairs->Update();
    characterAnimationController->Update();
    characterAnimator->Update();
}

// Each step works from the pose that the one before it has left.
void Character::LateTick() {
    if (!_subCompontensInited) return;
    characterAnimationController->LateUpdateAfterAnimation();
    characterEyes->LateUpdateAfterAnimation();
    // Steps before the root position is read, so that a move it makes to the character's node is
    // in this frame's characterRootPos.
    if (chair) chair->LateTick();
    characterRootPos = GetNode().Position();
    characterHairs->ApplyHairSkinning();
    characterHairs->hairRenderer->RasterizeHair(CharacterHairs::hairRasterizationDeltaTime);
    layeredRenderer->UpdateLayerOrder();
    characterAccessories->UpdatePositions();
    if (_hairAttachedParticlesManager) _hairAttachedParticlesManager->UpdatePositions();
}

void Character::Unsetup() {
    UnLoadCharacter();
    characterAnimator->UnSetup();
}

// The old record is released before the new one takes its place; the new one is only held here,
// not applied.
void Character::SetLoadedCharacter(std::shared_ptr<ICharacterData> data) {
    UnLoadCharacter();
    _loadedCharacterData = std::move(data);
}

Task<bool> Character::LoadCharacter(std::shared_ptr<ICharacterData> data) {
    // Checked again after each wait, since another waiting caller may have started its own load in
    // the meantime.
    while (isLoadingCharacter()) {
        Log::Info("Finish waiting for the prev character to load");
        const Task<bool> previous = _loadCharacterTask;
        co_await previous;
    }
    // The held record may be the very one to apply, as it is from ApplyHeldRecord, and must then
    // not be released first.
    if (_loadedCharacterData != data) UnLoadCharacter();

    isCharacterDataLoaded = true;
    _loadedCharacterData = data;
    const Task<bool> apply = _loadCharacterTask = CharacterDataExtender::Load(data, *this);
    const bool applied = co_await apply;
    _loadCharacterTask = {};

    // The record may have been unloaded while its items were on their way.
    isCharacterDataLoaded = applied && _loadedCharacterData == data;
    // The caller gets false and the character is left in the default look, not half dressed in the
    // record.
    if (!isCharacterDataLoaded) {
        UnLoadCharacter();
        LoadErrorSetup();
        co_return false;
    }
    // Mood and voice are read only now, so that the pack follows what the record has set.
    if (inSalon) ChooseAudioPack(characterAnimationController->loop.GetMood(), characterAudio->GetVoiceType());
    co_return true;
}

void Character::LoadErrorSetup() {
    characterHairs->LoadHairVariation(false);
    characterRendering->SetColorMapping(0);
    characterEyes->SetDefaultEyelashes();
    ChooseAudioPack(CharacterMoodType::Happy, CharacterVoiceType::VoiceA);
}

// Without a Game, as in the book, the current pack stays as it is.
void Character::ChooseAudioPack(CharacterMoodType mood, CharacterVoiceType voice) {
    if (const Game* game = Game::Instance()) {
        characterAudio->audioPack = game->characterAudioPackManager->GetAudioPack(mood, voice);
    }
}

// An exception ends here as a log line, so the caller carries on; the steps after the one that
// threw are skipped.
void Character::UnLoadCharacter() {
    try {
        UnloadCharacterData();
        characterRendering->UnloadMakeupAndStubbleTextures();
        // A record can be set or unloaded before set-up, when the accessories and clothes are not
        // initialised yet.
        if (!_subCompontensInited) return;
        characterAccessories->DestroyExistingAccessories();
        characterClothes->UnloadClothes();
    } catch (const std::exception& error) {
        Log::Error("Could not unload the character {}: {}", GetNode().name, error.what());
    }
}

void Character::UnloadCharacterData() {
    if (!_loadedCharacterData || _loadedCharacterData == CharacterManager::characterDataToLoad) return;
    // The member is emptied before Unload runs, so a second call finds nothing to release, even if
    // Unload throws.
    std::exchange(_loadedCharacterData, nullptr)->Unload();
}

void Character::ShowCharacter(bool playEnterAnimation) {
    characterAnimationController->PlayEnterSalon(playEnterAnimation);
}

void Character::HideCharacter() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    Node& node = GetNode();
    _showPosition = node.LocalPosition();

    const Ray rightEdge = camera->ScreenRay({float(Screen::Width()), 0.0f});
    float distance = 0.0f;
    // The edge is measured in the plane through the character that faces along kForward, so it is
    // the edge at the character's own depth.
    Plane(kForward, node.Position()).Raycast(rightEdge, distance);
    const Vec3 edge = rightEdge.At(distance);

    // Only x is scaled; the height stays that of the node.
    _hidePosition = node.PointToLocal({edge.x * kHiddenBeyondEdge, node.Position().y, edge.z});
    node.SetLocalPosition(_hidePosition);
}

void Character::OnStationDragging() {
    characterEyes->DisableFramePhysicsOnCurrentFrame();
}

Task<> Character::DeleayUpdateHairs() {
    co_await Wait::Seconds(kHairUpdateDelay);
    Log::Info("Doing update {}", Time::Frame());
    characterHairs->UpdateHairMeshData();
}
