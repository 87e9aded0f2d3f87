#pragma once

#include "engine/gfx/Image.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

// For tests of the screen UI: one finger, in pixels from the bottom left.
class TouchTest : public EngineTest {
protected:
    // One unit is one pixel.
    static Ui::Canvas& AddCanvas() {
        auto& canvas = Node::Create("canvas").Add<Ui::Canvas>();
        canvas.referenceSize = {};
        return canvas;
    }
    static Vec2 CenterOf(const Component& widget) { return Ui::Box::Of(widget.GetNode()).OnScreen().Center(); }

    void Press(Vec2 at) {
        Input::Press(0, at);
        Step();
    }
    void Lift() {
        Input::Lift(0);
        Step();
    }
    void Tap(Vec2 at) {
        Press(at);
        Lift();
    }
    // The finger stays down.
    void Drag(Vec2 from, Vec2 to, int frames = 10) {
        Press(from);
        for (int frame = 1; frame <= frames; ++frame) {
            Input::Move(0, Lerp(from, to, float(frame) / float(frames)));
            Step();
        }
    }
    Color32 PixelAt(Vec2 at) { return app->Screenshot().At(int(at.x), int(at.y)); }
};
