/*
 * Finds out which parental gate is up and where the keypad's buttons are, by looking through the
 * scene afresh on each call.
 */
#include "drive/driver/GateView.h"

#include "engine/app/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Box.h"
#include "engine/ui/Control.h"
#include "services/gates/ParentalLock.h"
#include "services/gates/ParentalLockGUI.h"

namespace GateView {
namespace {

using Vosk::UI::ParentalLockGUI;

const ParentalLockGUI* ShownKeypad() {
    for (const ParentalLockGUI* keypad : Node::AllInScene<ParentalLockGUI>()) {
        // A keypad can be in the scene while hidden, so its state decides. A swipe gate counts as
        // up merely by being there.
        if (keypad->CurrentState() != ParentalLockGUI::State::Hidden) return keypad;
    }
    return nullptr;
}

}  // namespace

void AddPlaces(GameView::Places& places) {
    const ParentalLockGUI* keypad = ShownKeypad();
    if (!keypad) return;
    // Only the selected layout is searched, so buttons of another one get no place.
    for (const Ui::Button* button : keypad->SelectedLayout().root->AllInChildren<Ui::Button>()) {
        const Vec2 fraction = Ui::Box::Of(button->GetNode()).OnScreen().Center() / Screen::Size();
        places[button->GetNode().name] = {fraction.x, 1.0f - fraction.y};
    }
}

std::string Describe() {
    const std::vector<ParentalLock*> swipeGates = Node::AllInScene<ParentalLock>();
    if (!swipeGates.empty()) return fmt::format("swipe {}", ToString(swipeGates.front()->Direction()));
    return ShownKeypad() ? "keypad" : "";
}

}  // namespace GateView
