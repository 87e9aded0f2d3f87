/*
 * Gives tests a scene with only the developer tools in it, shortcuts to their instances, finger
 * and key input that steps the frames it needs, and a component that runs test code in each frame.
 */
#pragma once

#include "devtools/panel/DebugGUI.h"
#include "devtools/panel/DebugManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Box.h"
#include "scenes/devtools/DeveloperTools.h"
#include "support/EngineTest.h"

// The developer tools in an otherwise empty scene.
class ToolsTest : public EngineTest {
protected:
    ToolsTest() {
        Build(AddDeveloperTools);
        Step();
    }

    static DebugGUI& Gui() { return *DebugGUI::Instance(); }
    static DebugManager& Manager() { return *DebugManager::Instance(); }
    static Node* Find(std::string_view name) { return Manager().GetNode().Find(name); }

    void TapAt(Vec2 pixel) {
        Input::Press(0, pixel);
        // A tap lasts three frames: two with the finger down and one after the lift.
        Step(2);
        Input::Lift(0);
        Step();
    }
    void Tap(std::string_view name) { TapAt(Ui::Box::Of(Manager().GetNode().Require(name)).OnScreen().Center()); }
    void PressKey(Key key) {
        // Down and up fall before one step, so even so short a press must register.
        Input::SetKey(key, true);
        Input::SetKey(key, false);
        Step();
    }
};

// Runs a test's code among the components' steps.
class EveryFrame : public Component {
public:
    std::function<void()> step = [] {};
    std::function<void()> lateStep = [] {};

protected:
    void OnFrame() override { step(); }
    void OnLateFrame() override { lateStep(); }
};
