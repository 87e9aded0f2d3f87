#pragma once

#include "character/animation/AnimationTypes.h"
#include "core/update/MasterBehaviour.h"
#include "mainmenu/MainMenuCurveManager.h"
#include "mainmenu/loader/ICharacterLoaderProvider.h"

class CharacterSelectSpawn;

// A polaroid. It shows one spawn's live picture for life, and moves from slot to slot.
class CharacterPicture : public MasterBehaviour {
public:
    void Setup() override;
    void Tick() override;

    void AssignSpawn(CharacterSelectSpawn& spawn);
    void SetTexture(std::shared_ptr<Texture> texture) const;
    void SetCharacterPosition(const Vec3& position, const Quat& rotation) const;

    void Show(bool show) const { pivot->SetActive(show); }
    void Hide() const { Show(false); }
    void ShowIfHaveCharacter(bool show) const { Show(show && haveCharacter()); }
    [[nodiscard]] bool isShowing() const { return pivot->ActiveSelf(); }

    // Stays dark until the record has been put on. A later call overtakes an earlier one.
    Task<> DisplayCharacter(CharacterDataTask task, SelectAppearType appearType, float appearTimeOffset);
    void ReturnCharacter() const;
    // Also while one is loading.
    [[nodiscard]] bool haveCharacter() const;
    [[nodiscard]] bool IsDeveloping() const {
        return _currentCharacterLoadingTask || !_currentCharacterDisplayTask.Done();
    }
    [[nodiscard]] bool CanBeSelected() const;

    // Every frame in which a finger presses it.
    void OnTouchOverTick() { _haveTouch = true; }
    [[nodiscard]] bool HadTouchThisFrame() const { return _hadTouchThisFrame; }
    // Shrinks it away.
    void StartDeleteTime(float seconds);

    Node* pivot = nullptr;
    Renderer* pictureRenderer = nullptr;
    CharacterSelectSpawn* characterSpawn = nullptr;

private:
    Task<> WaitUntilFreeFrame();
    float StepDeletion();
    float StepPress();

    // Putting a record on is costly, so the pictures take turns, one a frame.
    static inline int _lastUsedFrame = -1;

    const MainMenuCurveManager::CharacterPictureAnimationsCurves* _curves = nullptr;
    Vec3 _origScale{1.0f};
    bool _haveTouch = false;
    bool _hadTouchThisFrame = false;
    float _haveTouchTime = 0.0f;
    std::optional<float> _currentDeleteTime;  // 0..1
    float _deleteTime = 0.0f;
    CharacterDataTask _currentCharacterLoadingTask;
    Task<bool> _currentCharacterDisplayTask;
};
