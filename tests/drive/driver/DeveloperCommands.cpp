/*
 * Registers two script commands: one presses and releases a named key, the other finds a control
 * by its node's name and taps it through the driver.
 */
#include "drive/driver/DeveloperCommands.h"

#include "drive/driver/Driver.h"
#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"

namespace {

void PressKey(Driver& driver, const std::string& name) {
    static const std::map<std::string, Key> kKeys{{"a", Key::A}, {"d", Key::D},   {"q", Key::Q},      {"s", Key::S},
                                                  {"w", Key::W}, {"up", Key::Up}, {"down", Key::Down}};
    if (!kKeys.contains(name)) throw DriveError("there is no key " + name);
    // Down and up get a frame each, so the game runs one step with the key held before it sees the
    // release.
    for (const bool down : {true, false}) {
        Input::SetKey(kKeys.at(name), down);
        driver.Step();
    }
}

Vec2 PlaceOfWidget(const std::string& name) {
    for (const Ui::Control* control : Node::AllInScene<Ui::Control>()) {
        const Node& node = control->GetNode();
        if (node.name != name) continue;
        const Vec2 middle = Ui::Box::Of(node).OnScreen().Center();
        // A control counts only if a pick at its centre hits a graphic below its node. One that is
        // covered there is passed over, and the search goes on to the next of the same name.
        const Ui::Graphic* hit = Ui::Canvas::Pick(middle);
        if (hit && hit->GetNode().IsBelow(node)) return Vec2(middle.x, Screen::Size().y - middle.y) / Screen::Size();
    }
    throw DriveError(name + " is not on screen");
}

}  // namespace

void AddDeveloperCommands(Commands& commands) {
    commands["key"] = [](Driver& driver, const Arguments& args, Json&) { PressKey(driver, args.Text(0)); };
    commands["widget"] = [](Driver& driver, const Arguments& args, Json&) {
        std::string name = args.Text(0);
        // The line was split at white space, so a name of several words is put together again with
        // single spaces.
        for (size_t i = 1; i < args.Count(); ++i) {
            name += ' ' + args.Text(i);
        }
        driver.Tap(PlaceOfWidget(name));
        driver.Step();
    };
}
