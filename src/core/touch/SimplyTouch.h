#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/touch/STTouch.h"
#include "core/update/SingleBehaviour.h"
#include "engine/base/Event.h"

// A scene's touch router: every frame it offers the fingers to its handlers, highest priority first.
// A handler claims a finger by setting its `Used`.
class SimplyTouch : public SingleBehaviour<SimplyTouch> {
public:
    // {this, &Foo::OnTouch}, for a `void OnTouch(TouchList& touches)`.
    using OnTouchDelegate = Delegate<TouchList&>;
    using TouchCondition = std::function<bool(const STTouch&)>;

    // Turns a device's input into records.
    class TouchProxy {
    public:
        virtual ~TouchProxy() = default;
        // True when it submitted any record.
        virtual bool Update() = 0;
        virtual void ReleaseAllTouches() = 0;
    };

    // A handler that is registered already keeps its first priority.
    void AddTouchDelegate(OnTouchDelegate handler, int priority);
    bool RemoveTouchDelegate(const OnTouchDelegate& handler);
    // -1 when it is not registered.
    [[nodiscard]] int GetIndexOfTouchDelegate(const OnTouchDelegate& handler) const;

    // For proxies.
    void SubmitTouch(STTouch* touch) { _activeTouch.push_back(touch); }

    // Makes every handler let go, at once or in the next pass. Fingers that stay down are ignored until they lift.
    void ReleaseAll(bool now);
    void Deactivate();
    void Reactivate() { _running = true; }
    [[nodiscard]] bool IsRunning() const { return _running; }
    [[nodiscard]] bool IsReleasingTouches() const { return _isReleasingTouches; }
    [[nodiscard]] bool ButtonTookTheTouch() const;
    [[nodiscard]] int CountUnusedTouches() const;

    // The first record that fits, or null. Without a list, among the running router's.
    static STTouch* FilterTouch(const TouchList& touches, STTouchState state, const TouchCondition& condition,
                                bool useUsedTouches);
    static STTouch* FilterTouch(STTouchState state, const TouchCondition& condition, bool useUsedTouches);
    static STTouch* FilterTouch(const TouchList& touches, const TouchCondition& condition, bool useUsedTouches);
    static STTouch* FilterTouch(const TouchList& touches, STTouchState state, bool useUsedTouches);
    static STTouch* FilterTouch(STTouchState state, bool useUsedTouches);

    static Vec3 ScreenPositionAtZ(Vec2 touchPos, float z);
    static Vec3 ScreenPositionAtZPerspective(Vec2 touchPos, float z);

    Ref<Camera> MainCamera;      // the scene's main camera when left empty
    bool ForceTouchMode = true;  // the engine reports the mouse as a finger, so this suits a desktop too

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    [[nodiscard]] CallOrder Order() const override { return CallOrder::Input; }

private:
    struct TouchDelegate {
        OnTouchDelegate Delegate;
        int Priority;
    };

    Task<> StartRouting();
    void CallHandlers();
    void ReleaseTouches();

    std::unique_ptr<TouchProxy> _proxy;  // from two frames after the start
    TouchList _activeTouch;
    std::vector<TouchDelegate> _touchDelegates;
    bool _running = false;
    bool _releaseAll = false;
    bool _isReleasingTouches = false;
};
