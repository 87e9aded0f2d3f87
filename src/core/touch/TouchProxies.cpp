/*
 * Keeps touch records in step with the input and submits them to the router. A finger's record
 * moves from _touchPool to _touchList when it begins and returns by way of _lifted; Index holds
 * the finger's id, which ties the two together between frames. Mouse records are driven by calls
 * to processTouch, which works out the new state from the button and the record's previous state.
 */
#include "core/touch/TouchProxies.h"

#include "engine/app/Screen.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"

namespace {

void StartPress(STTouch& touch, Vec2 position) {
    touch.State = STTouchState::Press;
    touch.FramesDown = 0;
    touch.UserData = nullptr;
    touch.Used = false;
    // Starting both at the press point keeps the record's former finger from showing up as
    // movement.
    touch.StartPosition = touch.PrevPosition = position;
    touch.StartTime = Time::Now();
}

}  // namespace

STTouchProxy::STTouchProxy(SimplyTouch& router) : _st(router) {
    for (STTouch& record : _records) {
        // The pool points into _records, so the proxy must stay where it was built.
        _touchPool.push_back(&record);
    }
}

bool STTouchProxy::Update() {
    bool any = false;
    for (const Finger& finger : Input::Fingers()) {
        STTouch* touch = finger.phase == FingerPhase::Began ? Begin(finger) : Continue(finger);
        if (!touch) continue;
        touch->Position = finger.position;
        _st.SubmitTouch(touch);
        any = true;
    }
    // Lifted records are still in the router's list for this frame; reusing one earlier would turn
    // its Release into another finger's Press.
    _touchPool.insert(_touchPool.end(), _lifted.begin(), _lifted.end());
    _lifted.clear();
    return any;
}

STTouch* STTouchProxy::Begin(const Finger& finger) {
    if (_touchPool.empty()) return nullptr;
    STTouch* touch = _touchPool.back();
    _touchPool.pop_back();
    _touchList.push_back(touch);
    touch->Index = finger.id;
    StartPress(*touch, finger.position);
    return touch;
}

STTouch* STTouchProxy::Continue(const Finger& finger) {
    // Finds nothing for a finger whose record ReleaseAllTouches took back, so that finger stays
    // silent until it begins anew.
    const auto found = std::ranges::find(_touchList, finger.id, &STTouch::Index);
    if (found == _touchList.end()) return nullptr;
    STTouch* touch = *found;
    if (finger.Lifted()) {
        touch->State = STTouchState::Release;
        _touchList.erase(found);
        _lifted.push_back(touch);
        return touch;
    }
    touch->State = STTouchState::Hold;
    ++touch->FramesDown;
    // Must happen before Update writes the new Position.
    touch->PrevPosition = touch->Position;
    return touch;
}

void STTouchProxy::ReleaseAllTouches() {
    for (STTouch* touch : _touchList) {
        touch->State = STTouchState::Release;
        _touchPool.push_back(touch);
    }
    _touchList.clear();
}

void STMouseProxy::ReleaseAllTouches() {
    for (STTouch* touch : {&mouseTouch1, &mouseTouch2, &mouseTouch3, &holdTouch}) {
        touch->State = STTouchState::Release;
    }
}

void STMouseProxy::processTouch(STTouch& record, bool isDown, Vec2 pos) {
    const bool wasDown = record.State != STTouchState::Release;
    pos = glm::clamp(pos, Vec2(0.0f), Screen::Size());
    if (!isDown) {
        record.State = STTouchState::Release;
    } else if (wasDown) {
        record.State = STTouchState::Hold;
        record.PrevPosition = record.Position;
    } else {
        // From 0, also after a release of every touch that left the button down: the old count is not this press's.
        StartPress(record, pos);
    }
    record.Position = pos;
    record.FramesDown = isDown ? record.FramesDown + 1 : 0;
    // A release is submitted once: by the next call State is already Release, so wasDown is false.
    if (isDown || wasDown) _st.SubmitTouch(&record);
}
