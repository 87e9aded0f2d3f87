/*
 * Runs one polaroid: its scale under a finger or during deletion, and the way from a loading
 * record to a visible character. DisplayCharacter darkens the picture, waits for the record and
 * for a free frame, hands the record to the spawn and lifts the darkness on success. The stored
 * loading and display tasks mark the latest call, so an older one can tell after a wait that it
 * has been overtaken. AssignSpawn has to come first.
 */
#include "mainmenu/pictures/CharacterPicture.h"

#include "character/record/ICharacterData.h"
#include "engine/base/Time.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Renderer.h"
#include "mainmenu/MainMenuManager.h"
#include "mainmenu/pictures/CharacterSelectSpawn.h"

namespace {

// A picture that is ready as soon as this opens without a fade.
constexpr float kUnnoticedWait = 0.05f;

}  // namespace

void CharacterPicture::Setup() {
    _origScale = pivot->LocalScale();
    _curves = &MainMenuManager::Instance()->mainMenuCurveManager->pictureCurves;
    Hide();
}

void CharacterPicture::AssignSpawn(CharacterSelectSpawn& spawn) {
    characterSpawn = &spawn;
    SetTexture(spawn.characterRenderTexture);
}

void CharacterPicture::SetTexture(std::shared_ptr<Texture> texture) const {
    pictureRenderer->OwnMaterial().SetMainTexture(std::move(texture));
}

void CharacterPicture::SetCharacterPosition(const Vec3& position, const Quat& rotation) const {
    pivot->SetPosition(position);
    pivot->SetRotation(rotation);
}

void CharacterPicture::Tick() {
    // Taken before StepPress clears the flag, so that HadTouchThisFrame holds until the next tick.
    _hadTouchThisFrame = _haveTouch;
    pivot->SetLocalScale(_origScale * (_currentDeleteTime ? StepDeletion() : StepPress()));
}

float CharacterPicture::StepDeletion() {
    const float progress = *_currentDeleteTime += Time::Delta() / _deleteTime;
    if (progress >= 1.0f) _currentDeleteTime.reset();
    return Clamp01(_curves->pictureDeleteCurve.Evaluate(progress));
}

float CharacterPicture::StepPress() {
    const float target = std::exchange(_haveTouch, false) ? 1.0f : 0.0f;
    _haveTouchTime = MoveTowards(_haveTouchTime, target, Time::Delta() / _curves->pictureSelectGrowTime);
    return _curves->pictureSelectGrowCruve.Evaluate(_haveTouchTime);
}

void CharacterPicture::StartDeleteTime(float seconds) {
    _currentDeleteTime = 0.0f;
    // At least one frame long, so that a duration of zero does not divide by zero in StepDeletion.
    // With 0.5 s and frames of 0.02 s, the progress grows by 0.04 a tick.
    _deleteTime = std::max(seconds, Time::Delta());
}

Task<> CharacterPicture::DisplayCharacter(CharacterDataTask task, SelectAppearType appearType, float appearTimeOffset) {
    characterSpawn->BlackOut(true, false);
    _currentCharacterLoadingTask = task;
    if (!task) co_return ReturnCharacter();

    const float startTime = Time::Now();
    const std::shared_ptr<ICharacterData> record = co_await task;
    if (task == _currentCharacterLoadingTask) co_await WaitUntilFreeFrame();
    // Checked after the wait for a frame, as a later call may have come in meanwhile. The
    // overtaken call still holds its loaded record and has to unload it.
    if (task != _currentCharacterLoadingTask) {
        if (record) record->Unload();
        co_return;
    }
    _currentCharacterLoadingTask = {};
    if (!record) {
        ReturnCharacter();
        co_return Hide();
    }

    pivot->SetLocalScale(_origScale);
    const Task<bool> display = characterSpawn->DisplayCharacter(record, appearType, appearTimeOffset);
    _currentCharacterDisplayTask = display;
    const bool shown = co_await display;
    // A newer call is loading or displaying, and the blackout and visibility are now its business.
    if (display != _currentCharacterDisplayTask || _currentCharacterLoadingTask) co_return;
    if (!shown) co_return Hide();
    characterSpawn->BlackOut(false, Time::Now() - startTime > kUnnoticedWait);
}

Task<> CharacterPicture::WaitUntilFreeFrame() {
    // Three pictures that become ready in a free frame 100 go on in frames 100, 101 and 102.
    while (_lastUsedFrame == Time::Frame()) {
        co_await Wait::NextFrame();
    }
    _lastUsedFrame = Time::Frame();
}

void CharacterPicture::ReturnCharacter() const {
    characterSpawn->ReturnCharacter();
}

bool CharacterPicture::haveCharacter() const {
    return characterSpawn->haveCharacter() || _currentCharacterLoadingTask;
}

bool CharacterPicture::CanBeSelected() const {
    return characterSpawn->CanBeSelected();
}
