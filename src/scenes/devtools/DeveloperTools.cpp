/*
 * Assembles the developer tools under one node and connects them to a DebugManager. The log viewer
 * and the panel are made first, because the manager takes their canvases as its Logger and HUD.
 * The counter and the message list are handed over as builders.
 */
#include "scenes/devtools/DeveloperTools.h"

#include "devtools/overlays/FPSCounter.h"
#include "devtools/overlays/LogViewer.h"
#include "devtools/overlays/ParameterTweaker.h"
#include "devtools/panel/DebugGUI.h"
#include "devtools/panel/DebugManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Picture.h"
#include "render/developer/MessageDisplayer.h"
#include "scenes/devtools/DeveloperLook.h"
#include "scenes/ui/Widgets.h"

using namespace DeveloperLook;

namespace {

constexpr float kCounterWidth = 84.0f;

FPSCounter& BuildFpsCounter(Node& node) {
    // The node is switched off before the counter is added, so the counter begins dormant.
    node.SetActive(false);
    auto& counter = node.Add<FPSCounter>();
    counter.startRect.width = kCounterWidth;
    return counter;
}

MessageDisplayer& BuildMessageList(Node& node) {
    return node.Add<MessageDisplayer>();
}

void AddZoomTab(DebugManager& manager) {
    // Slot 1 lies between the panel's tab in slot 0 and the log's in slot 2. It goes on the
    // manager's HUD, which must be set by then.
    Ui::Box& box = AddTabBox(*manager.HUD, "Zoom", 1);
    auto& button = box.GetNode().Add<Ui::Button>();
    button.face = &Widgets::AddPlate(box, kPaper);
    button.clicked.Add(&manager, &DebugManager::ToggleZoomLevel);
    manager.zoomLevelText = &AddLine(Ui::AddFill(box.GetNode(), "label"), "");
}

void AddTweaker(Node& parent) {
    Ui::Canvas& canvas = AddCanvas(parent, "Tweaker", 2);
    // Drops the reference size that AddCanvas sets, so this canvas isn't scaled to the tools'
    // common size.
    canvas.referenceSize = {};
    auto& tweaker = canvas.GetNode().Add<ParameterTweaker>();
    tweaker.shield = &Ui::AddBox(canvas.GetNode(), "shield", {}, {});
    Shield(*tweaker.shield);
}

}  // namespace

std::function<void()> WithDeveloperTools(void (*buildScene)()) {
    // Holds the function pointer by value, so the result may be kept and run for each load of the
    // scene.
    return [buildScene] {
        AddDeveloperTools();
        buildScene();
        AddQaMenu();
    };
}

void AddDeveloperTools() {
    Node& tools = Node::Create("Developer Tools");
    Node& logger = AddLogViewer(tools).GetNode();
    Node& panel = AddDebugPanel(tools).GetNode();

    auto& manager = tools.Add<DebugManager>();
    manager.HUD = &panel;
    manager.Logger = &logger;
    manager.FPSCounterPrefab = {"FPS Counter", BuildFpsCounter};
    manager.messageDisplayerPrefab = {"Messages", BuildMessageList};
    AddZoomTab(manager);
    AddTweaker(tools);
}
