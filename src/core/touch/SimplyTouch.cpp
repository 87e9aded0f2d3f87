/*
 * Passes each frame's finger records from a proxy to the registered handlers. Once StartRouting
 * has made the proxy, OnFrame empties _activeTouch, lets the proxy refill it through SubmitTouch,
 * and walks the handlers, which all work on that one shared list. Pausing, deactivating or a
 * selected button sets _releaseAll, which asks for a pass in which the proxy marks its held
 * records as released and the handlers are called again. The FilterTouch overloads all come down
 * to one search through a list.
 */
#include "core/touch/SimplyTouch.h"

#include "core/touch/TouchProxies.h"
#include "core/util/Utils.h"
#include "engine/gfx/Camera.h"
#include "engine/task/Wait.h"
#include "engine/ui/Selection.h"

void SimplyTouch::OnCreate() {
    if (!MainCamera) MainCamera = Camera::Main();
}

void SimplyTouch::OnStart() {
    StartRoutine(StartRouting());
}

Task<> SimplyTouch::StartRouting() {
    co_await Wait::EndOfFrame();
    co_await Wait::EndOfFrame();
    _running = true;
    if (ForceTouchMode) {
        _proxy = std::make_unique<STTouchProxy>(*this);
    } else {
        _proxy = std::make_unique<STMouseProxy>(*this);
    }
}

void SimplyTouch::OnFrame() {
    // There is no proxy until StartRouting has resumed; a release flagged before then stays
    // pending.
    if (!_proxy) return;
    if (_running) {
        _activeTouch.clear();
        if (_proxy->Update()) {
            if (ButtonTookTheTouch()) {
                _releaseAll = true;
                // Skips this frame's walk; the pending release runs in a later frame that does not
                // return here.
                return;
            }
            CallHandlers();
        }
    }
    if (_releaseAll) ReleaseTouches();
}

void SimplyTouch::OnPause(bool paused) {
    if (paused) _releaseAll = true;
}

// Handlers come and go during the walk, so it goes by index and calls a copy.
void SimplyTouch::CallHandlers() {
    for (size_t i = 0; i < _touchDelegates.size(); ++i) {
        OnTouchDelegate(_touchDelegates[i].Delegate)(_activeTouch);
    }
}

void SimplyTouch::ReleaseTouches() {
    // A handler may ask for an immediate release during this pass and land here again. The flag
    // ends that inner call, and the outer pass finishes the work.
    if (std::exchange(_isReleasingTouches, true)) return;
    if (_proxy) {
        // The proxy goes first, so that held records already read Release when the handlers get
        // them.
        _proxy->ReleaseAllTouches();
        CallHandlers();
    }
    _isReleasingTouches = false;
    _activeTouch.clear();
    _releaseAll = false;
}

void SimplyTouch::AddTouchDelegate(OnTouchDelegate handler, int priority) {
    if (GetIndexOfTouchDelegate(handler) >= 0) return;
    // The list runs from high to low, and an equal priority goes after those already there: with
    // 18, 15 and 10 registered, a second 15 lands just before the 10.
    const auto place = std::ranges::upper_bound(_touchDelegates, priority, std::greater(), &TouchDelegate::Priority);
    _touchDelegates.insert(place, {std::move(handler), priority});
}

bool SimplyTouch::RemoveTouchDelegate(const OnTouchDelegate& handler) {
    const int index = GetIndexOfTouchDelegate(handler);
    if (index >= 0) _touchDelegates.erase(_touchDelegates.begin() + index);
    return index >= 0;
}

int SimplyTouch::GetIndexOfTouchDelegate(const OnTouchDelegate& handler) const {
    const auto found = std::ranges::find(_touchDelegates, handler, &TouchDelegate::Delegate);
    return found == _touchDelegates.end() ? -1 : int(found - _touchDelegates.begin());
}

void SimplyTouch::ReleaseAll(bool now) {
    _releaseAll = true;
    if (now) ReleaseTouches();
}

// Polling stops, but OnFrame still performs the release, using the records that the last polled
// frame left in _activeTouch.
void SimplyTouch::Deactivate() {
    _running = false;
    _releaseAll = true;
}

bool SimplyTouch::ButtonTookTheTouch() const {
    return Ui::Selected() != nullptr;
}

int SimplyTouch::CountUnusedTouches() const {
    return int(std::ranges::count_if(
        _activeTouch, [](const STTouch* touch) { return touch->State == STTouchState::Press && !touch->Used; }));
}

STTouch* SimplyTouch::FilterTouch(const TouchList& touches, const TouchCondition& condition, bool useUsedTouches) {
    for (STTouch* touch : touches) {
        if ((useUsedTouches || !touch->Used) && condition(*touch)) return touch;
    }
    return nullptr;
}

STTouch* SimplyTouch::FilterTouch(const TouchList& touches, STTouchState state, const TouchCondition& condition,
                                  bool useUsedTouches) {
    // An empty condition accepts every finger in that state. The check belongs here because the
    // search itself calls its condition without testing it, and an empty std::function would
    // throw.
    const auto fits = [&](const STTouch& touch) { return touch.State == state && (!condition || condition(touch)); };
    return FilterTouch(touches, fits, useUsedTouches);
}

STTouch* SimplyTouch::FilterTouch(STTouchState state, const TouchCondition& condition, bool useUsedTouches) {
    return Instance() ? FilterTouch(Instance()->_activeTouch, state, condition, useUsedTouches) : nullptr;
}

STTouch* SimplyTouch::FilterTouch(const TouchList& touches, STTouchState state, bool useUsedTouches) {
    return FilterTouch(touches, state, nullptr, useUsedTouches);
}

STTouch* SimplyTouch::FilterTouch(STTouchState state, bool useUsedTouches) {
    return FilterTouch(state, nullptr, useUsedTouches);
}

Vec3 SimplyTouch::ScreenPositionAtZ(Vec2 touchPos, float z) {
    return STTouch::ScreenPositionAtZ(touchPos, z);
}

Vec3 SimplyTouch::ScreenPositionAtZPerspective(Vec2 touchPos, float z) {
    return Utils::ProjectOnPlane(Ref(Instance())->MainCamera->ScreenRay(touchPos), kForward, kForward * z);
}
