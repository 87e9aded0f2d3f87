#include "scenes/devtools/DeveloperTools.h"

#include "devtools/overlays/FPSCounter.h"
#include "devtools/overlays/LogViewer.h"
#include "devtools/overlays/ParameterTweaker.h"
#include "devtools/panel/DebugGUI.h"
#include "devtools/panel/DebugManager.h"
#include "engine/base/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Picture.h"
#include "render/developer/MessageDisplayer.h"
#include "scenes/devtools/DeveloperLook.h"
#include "scenes/ui/Widgets.h"

using namespace DeveloperLook;

namespace {

constexpr float kCounterWidth = 84.0f;
constexpr float kSlowestClock = 0.1f;
constexpr float kFastestClock = 2.0f;

// The one row that the tweaker always has: slow motion, for looking at springs and clips.
class ClockTweak : public Component {
protected:
    void OnFrame() override {
        ParameterTweaker* tweaker = ParameterTweaker::Instance();
        if (!tweaker || !tweaker->showing()) return;
        tweaker->PaintHeader("Clock");
        Time::SetScale(tweaker->PaintParameter("Speed", Time::Scale(), kSlowestClock, kFastestClock));
    }
};

FPSCounter& BuildFpsCounter(Node& node) {
    node.SetActive(false);
    auto& counter = node.Add<FPSCounter>();
    counter.startRect.width = kCounterWidth;
    return counter;
}

MessageDisplayer& BuildMessageList(Node& node) {
    return node.Add<MessageDisplayer>();
}

void AddZoomTab(DebugManager& manager) {
    Ui::Box& box = AddTabBox(*manager.HUD, "Zoom", 1);
    auto& button = box.GetNode().Add<Ui::Button>();
    button.face = &Widgets::AddPlate(box, kPaper);
    button.clicked.Add(&manager, &DebugManager::ToggleZoomLevel);
    manager.zoomLevelText = &AddLine(Ui::AddFill(box.GetNode(), "label"), "");
}

void AddTweaker(Node& parent) {
    Ui::Canvas& canvas = AddCanvas(parent, "Tweaker", 2);
    canvas.referenceSize = {};
    auto& tweaker = canvas.GetNode().Add<ParameterTweaker>();
    tweaker.shield = &Ui::AddBox(canvas.GetNode(), "shield", {}, {});
    Shield(*tweaker.shield);
    canvas.GetNode().Add<ClockTweak>();
}

}  // namespace

std::function<void()> WithDeveloperTools(void (*buildScene)()) {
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
