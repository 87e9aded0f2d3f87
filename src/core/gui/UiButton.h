#pragma once

#include "core/touch/STTouch.h"
#include "core/update/MasterBehaviour.h"
#include "engine/base/Name.h"

// A world-space button that a GUIManager drives.
class UiButtonBase : public MasterBehaviour {
public:
    // Whether the finger is on it. Without a camera, as the scene's GUI camera sees it.
    virtual bool InterestedInTouch(STTouch* touch, bool ignoreIfHasOne, const Camera* camera) = 0;
    virtual void Press(bool playAnimation, bool activate) = 0;
    virtual bool UpdateOnButton(bool onButton) = 0;
    virtual void Release(bool playAnimation) = 0;
    virtual void ReleaseOutside(bool playAnimation) = 0;
    [[nodiscard]] virtual Collider* GetCollider() const = 0;
};

// A bare hit area.
class UiColliderOnlyButton : public UiButtonBase {
public:
    bool InterestedInTouch(STTouch* touch, bool ignoreIfHasOne, const Camera* camera) override;
    void Press(bool, bool) override {}
    bool UpdateOnButton(bool) override { return true; }
    void Release(bool) override {}
    void ReleaseOutside(bool) override {}
    [[nodiscard]] Collider* GetCollider() const override { return collider; }

    Collider* collider = nullptr;
    Camera* guiCamera = nullptr;  // the router's main camera when left empty
};

// A button that answers with clips, where it has them.
class UiButton : public UiButtonBase {
public:
    static constexpr const char* _pressAnimation = "ButtonPressAnimation";
    static constexpr const char* _releaseAnimation = "ButtonReleaseAnimation";
    static constexpr const char* _releaseOutsideAnimation = "ButtonReleaseOutsideAnimation";

    void Setup() override;
    bool InterestedInTouch(STTouch* finger, bool ignoreIfHasOne, const Camera* camera) override;
    void Press(bool playAnimation, bool activate) override;
    // True when the button is not visible.
    bool UpdateOnButton(bool isOnButton) override;
    void Release(bool playAnimation) override;
    void ReleaseOutside(bool playAnimation) override;
    [[nodiscard]] Collider* GetCollider() const override { return ccCollider; }

    // With clips of the caller's choice. Spell out Name("..."): a bare literal would turn into a bool.
    virtual void Press(Name animationClipName, STTouch* finger);
    virtual void Release(Name animationClipName);
    virtual void ReleaseOutside(Name animationClipName);
    [[nodiscard]] virtual bool IsPressed() const { return isPressed; }
    virtual void SetAnimation(Name animationName, float animationTime);
    virtual bool RaycastTouch(STTouch* finger, const Camera* camera) {
        return InterestedInTouch(finger, false, camera);
    }
    virtual void UpdateTouch();
    virtual void TakeTouch(STTouch* finger) { touch = finger; }
    virtual void ReleaseTouch() { touch = nullptr; }
    [[nodiscard]] virtual bool Compare(const Collider* collider) const { return collider == ccCollider; }
    virtual void Show() { visible = true; }
    virtual void Hide() { visible = false; }
    virtual void OnOut();
    virtual void OnIn();

    float fadeLength = 0.2f;
    bool hideOnStart = false;
    bool visible = false;
    // Setup finds those that are left empty.
    Collider* ccCollider = nullptr;
    ClipPlayer* ccAnimation = nullptr;
    Renderer* ccRenderer = nullptr;
    Node* graphicsTransform = nullptr;

protected:
    void PlayAnimation(Name clip);

    bool onButton = false;
    bool isPressed = false;
    STTouch* touch = nullptr;

private:
    void SetPressed(bool pressed, bool animateLogicChanges);

    bool _animationsPlayOnLogicChange = false;
};
