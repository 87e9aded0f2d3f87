#pragma once

#include <array>
#include <vector>

#include "core/touch/SimplyTouch.h"

struct Finger;

// Gives each of the device's fingers a record from a fixed pool. A finger that gets none is ignored until it lifts.
class STTouchProxy : public SimplyTouch::TouchProxy {
public:
    explicit STTouchProxy(SimplyTouch& router);

    bool Update() override;
    void ReleaseAllTouches() override;

private:
    STTouch* Begin(const Finger& finger);
    STTouch* Continue(const Finger& finger);

    std::array<STTouch, 100> _records;
    TouchList _touchPool;
    TouchList _touchList;
    TouchList _lifted;  // kept from the pool until the frame's other fingers have their records
    SimplyTouch& _st;
};

// The proxy for a desktop outside touch mode. It reports nothing by itself.
class STMouseProxy : public SimplyTouch::TouchProxy {
public:
    explicit STMouseProxy(SimplyTouch& router) : _st(router) {}

    bool Update() override { return false; }
    void ReleaseAllTouches() override;
    // Moves a record through a finger's states, for one mouse button.
    void processTouch(STTouch& record, bool isDown, Vec2 pos);

    STTouch mouseTouch1, mouseTouch2, mouseTouch3, holdTouch;

private:
    SimplyTouch& _st;
};
