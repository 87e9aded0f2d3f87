/*
 * Gives the debug panel its standard controls on creation; then in each frame it reads the
 * activation gesture, updates the subcomponents and fits the panel's widgets to the zoom level.
 * The zoom level and the disabled flag are static, so they pass from one scene's manager to the
 * next until ForgetRun resets them. The finger time and the held state belong to one instance. A
 * panel may be missing, so it is checked for null wherever it is fetched.
 */
#include "devtools/panel/DebugManager.h"

#include "devtools/overlays/FPSCounter.h"
#include "devtools/panel/DebugGUI.h"
#include "devtools/qa/TestScenesGUI.h"
#include "engine/app/App.h"
#include "engine/base/Process.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "render/developer/MessageDisplayer.h"

namespace {

struct DebugZoomLevel {
    Vec2 panelCellSize;
    float fontSize;
    float textRectWidth;
};

// Indexed by _currentZoomLevel, which starts at 1, the row with cells of 350 by 100 and a font
// size of 35. Rows can be added freely, because ToggleZoomLevel takes their count from the array,
// but index 1 must exist.
constexpr DebugZoomLevel kZoomLevels[] = {
    {{200, 50}, 18, 150},
    {{350, 100}, 35, 200},
    {{450, 120}, 40, 310},
    {{750, 130}, 45, 400},
};
constexpr int kSafeFrames = 10;

}  // namespace

bool DebugManager::isHudDisabledWithinSafeFrames() {
    return Time::Frame() - _hudActiveDeactiveFrame > kSafeFrames;
}

void DebugManager::OnCreate() {
    _instance = this;
    App::ForgetAtEnd(&DebugManager::ForgetRun);
    _debugLoadScene = Scenes::Active().index;
    if (DebugGUI* panel = DebugGUI::Instance()) AddControls(*panel);
    // Comes after AddControls, so that the new buttons and the dropdown are sized and counted in
    // _zoomedWidgets.
    SetZoomLevelForUiElements();
}

void DebugManager::ForgetRun() {
    _hudActiveDeactiveFrame = 0;
    _isDisabled = false;
    _currentZoomLevel = 1;
}

void DebugManager::AddControls(DebugGUI& panel) {
    panel.Button("Toggle FPS Counter", {this, &DebugManager::ToggleFPSCounter});
    panel.Button("Toggle Logger", {this, &DebugManager::ToggleLogger});
    panel.Button("GC Collect", &Process::ReleaseFreeHeap);
    panel.Button("Disable Debug GUI", {this, &DebugManager::DisableToolActivationCommand});
    // The scene's index is read when the button is pressed, not when it is made.
    panel.Button("Reload", {this, [this] { LoadLevel(Scenes::Active().index); }});

    const TestScene* current = TestScenesGUI::GetTestScene(_debugLoadScene);
    // An entry's offset in `scenes` is also its dropdown row, because the names are listed in the
    // same order: the salon is row 1. A scene that is not listed shows row 0.
    panel.Dropdown("Scene", TestScenesGUI::GetTestSceneNamesAsList(), {this, &DebugManager::LoadTestScene},
                   current ? int(current - TestScenesGUI::scenes.data()) : 0);
}

void DebugManager::LoadTestScene(int row) {
    // at() throws for a row outside the list, and for a negative one too, which turns into a huge
    // size_t.
    const TestScene& scene = TestScenesGUI::scenes.at(size_t(row));
    _debugLoadScene = scene.levelIndex;
    Scenes::Load(scene.levelName);
}

void DebugManager::LoadLevel(int buildIndex) {
    Scenes::Load(buildIndex);
}

void DebugManager::OnFrame() {
    ReadGesture();
    // By index, with the size read anew on each pass, because an Update may call
    // AddDebugSubcomponent and make the vector reallocate.
    for (size_t i = 0; i < _subcomponents.size(); ++i) {
        _subcomponents[i]->Update();
    }
    // Most widgets are registered after this has been created.
    const DebugGUI* panel = DebugGUI::Instance();
    if (panel && panel->panelGroup->GetNode().Children().size() != _zoomedWidgets) SetZoomLevelForUiElements();
}

void DebugManager::ReadGesture() {
    // Exactly five: a sixth finger ends the hold and sets the time back to zero.
    const bool fingersDown = std::ssize(Input::Fingers()) == FINGER_COUNT;
    _fingersTouchingCurrentTime = fingersDown ? _fingersTouchingCurrentTime + Time::Delta() : 0.0f;
    const bool keysHeld = Input::KeyHeld(Key::Q) && Input::KeyHeld(Key::A);
    // The keys count at once, the fingers only after 0.1 s without a break: with frames of 0.03 s,
    // the fourth in a row brings the time to 0.12.
    _isPressed = (keysHeld || _fingersTouchingCurrentTime >= FINGERS_TOUCHING_TIME) && !_isDisabled;
}

void DebugManager::DisableToolActivationCommand() {
    // Cleared here as well, since ReadGesture would take the flag into account only in its next
    // run.
    _isPressed = false;
    _isDisabled = true;
}

void DebugManager::ToggleFPSCounter() {
    if (!FPSCounter::Instance()) FPSCounterPrefab.Instantiate().Init();
    FPSCounter::Instance()->Toggle();
}

void DebugManager::ToggleLogger() {
    Logger->SetActive(!Logger->ActiveSelf());
}

void DebugManager::ToggleZoomLevel() {
    // Steps from 1 to 2, 3, 0 and back to 1.
    _currentZoomLevel = (_currentZoomLevel + 1) % std::size(kZoomLevels);
    SetZoomLevelForUiElements();
}

void DebugManager::SetZoomLevelForUiElements() {
    // Written before the panel is looked for, so the label follows the level even without one.
    if (zoomLevelText) zoomLevelText->text = fmt::format("x{}", _currentZoomLevel);
    const DebugGUI* panel = DebugGUI::Instance();
    if (!panel) return;

    const DebugZoomLevel& zoom = kZoomLevels[_currentZoomLevel];
    const Node& cells = panel->panelGroup->GetNode();
    panel->panelGroup->cellSize = zoom.panelCellSize;
    // A stretched text's width depends on its cell's.
    Ui::Layout::Refresh(cells);
    for (Ui::Label* label : cells.AllInChildren<Ui::Label>(true)) {
        label->style.size = zoom.fontSize;
        Ui::Box::Of(label->GetNode()).SetWidth(zoom.textRectWidth);
    }
    _zoomedWidgets = cells.Children().size();
}

int DebugManager::DisplayMessage(std::string message, float time, int id) {
    if (!MessageDisplayer::Instance()) messageDisplayerPrefab.Instantiate().Init();
    return MessageDisplayer::Instance()->DisplayMessage(std::move(message), time, id);
}
