#pragma once

#include <memory>
#include <vector>

#include "core/Layers.h"
#include "core/update/MasterBehaviour.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/math/Geometry.h"
#include "salon/tools/ToolType.h"

class AnimationCurveManager;
class GenericMenuSystemSection;
struct GenericMenuSystemSettings;
class STTouch;
class ToolManager;

// An icon on a station's table. A press picks its tool up; it shows whether that tool is the selected one, grows in
// and shrinks away with its station, and may anchor the item menu.
class ToolGUI : public MasterBehaviour {
public:
    enum class ToolAppearDisappearMode { Appear, Disappear, None };
    enum class AnimationPlayMode { CrossFade, PlayQueued, ClampToEnd };
    using MenuSections = std::vector<std::shared_ptr<GenericMenuSystemSection>>;

    static constexpr int layer = Layers::ToolIcon;
    static constexpr float kTouchRayLength = 100.0f;

    void Setup() override;
    void Tick() override;

    [[nodiscard]] virtual bool HasCollider(const Collider* other) const { return other == collider; }
    [[nodiscard]] virtual bool InterestedInTouchRay(const Ray& ray) const;
    // Without a touch it is the game that presses.
    virtual void Press(STTouch* touch);
    virtual void Release(STTouch* touch);
    [[nodiscard]] virtual bool IsTap(const STTouch* touch) const;

    virtual void StopAllAnimation();
    virtual void AnimateUnselectClampToEnd();
    virtual void AnimateSelectGUI();
    virtual void AnimateUnselectGUI();
    // The clips of being selected, as a hint.
    void PokeAnimation();
    [[nodiscard]] virtual bool IsSelectedTool(ToolType type) const { return type == tool; }

    virtual void OnStationStartFirstTime() {}
    virtual void OnStationStart();
    virtual void OnStationUpdate();
    virtual void OnStationEnd();

    // Out of a parcel, with a sparkle.
    virtual void Appear(float appearDelay);
    // A negative delay shows or hides the icon at once.
    virtual void OnSelectMultiStationToolBox(float appearDelay);
    virtual void OnDeselectMultiStationToolBox(float disappearDelay);
    virtual void SetEnabled(bool enable);
    virtual void OnAppearStart();
    virtual void OnAppearEnd() {}
    virtual void OnDisappearStart() {}
    virtual void OnDisappearEnd() {}
    [[nodiscard]] bool IsAppearing() const { return _toolAppearDisappearMode == ToolAppearDisappearMode::Appear; }
    [[nodiscard]] bool IsDisappearing() const { return _toolAppearDisappearMode == ToolAppearDisappearMode::Disappear; }
    // Growing, shrinking, or waiting its turn to.
    [[nodiscard]] bool IsChangingSize() const;

    virtual void SetMenuSystemContent(MenuSections sections) { _menuSystemSections = std::move(sections); }
    [[nodiscard]] const MenuSections& GetMenuSystemSections() const { return _menuSystemSections; }
    [[nodiscard]] int MenuSystemObjectsCount() const { return int(_menuSystemSections.size()); }
    virtual void MarkAsUsed(int /*section*/, int /*index*/) {}
    virtual void CallMenuSystemContentIndex(int /*section*/, int /*index*/) {}
    virtual void CallMenuSystemContentIndexByDrag(int /*section*/, int /*index*/, STTouch* /*touch*/) {}
    virtual void OnMenuSystemOpen() {}
    virtual void OnMenuSystemClose();

    ToolType tool = ToolType::None;
    Collider* collider = nullptr;
    ClipPlayer* newToolAnimation = nullptr;  // "activate", "deactivate" and "idleUse"
    bool decreaseSensitivityToStartDrag = false;
    bool canBeRememberedAsSelectedToolGUI = true;
    bool canAwaitDelayedPress = true;  // a press by the game waits until the icon appears
    bool isToolOnTable = true;
    bool triggerLookAt = true;
    bool playToolAppearSound = true;
    float extraAppearDelay = 0.0f;
    float extraDisappearDelay = 0.0f;

    bool hasMenuSystem = false;
    bool closesMenuSystemOnSelect = true;
    bool openOnStationEnter = false;
    std::shared_ptr<GenericMenuSystemSettings> menuSystemSettings;
    ToolType selectToolOnMenuClose = ToolType::None;  // None keeps the tool
    Vec2 menuSystemScrollTarget;                      // these two are kept here by the menu
    bool menuHasBeenOpened = false;

    Node* unboxingObject = nullptr;  // what flies out of a parcel
    Node* unboxingObjectOffset = nullptr;
    bool isFlyingWhenUnboxing = true;

protected:
    // False when there is no such player or clip.
    bool PlayAnimationIfExists(ClipPlayer* animation, Name clip, AnimationPlayMode mode);

    ToolManager* _toolManager = nullptr;
    AnimationCurveManager* _curveManager = nullptr;
    STTouch* _touch = nullptr;  // of the last press
    MenuSections _menuSystemSections;
    std::vector<Ref<Renderer>> _renderers;

    ToolAppearDisappearMode _toolAppearDisappearMode = ToolAppearDisappearMode::Appear;
    float _appearTime = 0.5f;
    float _disappearTime = 0.3f;
    float _appearDisappearTimer = -1.0f;  // the delay that is left; -1 for none
    float _appearDisappearT = -1.0f;      // progress; -1 when still
    float _appearSoundPitch = 1.0f;
    Vec3 _initScale{1.0f};
    float _timeSinceStationStart = 0.0f;

    bool _guiShowsSelected = false;
    bool _awaitingDelayedSelection = false;
    bool _isEnabeled = true;
    bool _isUnlocking = false;

private:
    void GatherRenderers();
    void SelectOwnTool(bool playerSelected);
    void OpenMenuOnFirstStay();
    void ScheduleAppear(float delay);
    void StartQueuedClip();
    void CountDownDelay();
    void PlayAppearSound() const;
    void AnimateScale();

    ClipPlayer::Playback* _pendingQueuedAnimation = nullptr;
    ClipPlayer::Playback* _pendingToFinishAnimation = nullptr;
    float _animationLength = 0.0f;
    Wrap _lastPlayedAnimationWrapMode = Wrap::Once;
};
