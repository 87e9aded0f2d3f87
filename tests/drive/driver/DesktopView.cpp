/*
 * Adds the centre of each shown home tile, and of each control on an open panel's card, to the
 * driver's map of places, keyed by node name.
 */
#include "drive/driver/DesktopView.h"

#include "desktop/panels/HomeTile.h"
#include "desktop/panels/Panel.h"
#include "engine/app/Screen.h"
#include "engine/ui/Box.h"
#include "engine/ui/Control.h"

namespace {

void AddPlace(const Node& node, GameView::Places& places) {
    // On-screen boxes count y upwards from the bottom but places count it downwards, so a centre
    // at 0.25 becomes 0.75.
    const Vec2 fraction = Ui::Box::Of(node).OnScreen().Center() / Screen::Size();
    places[node.name] = {fraction.x, 1.0f - fraction.y};
}

}  // namespace

void DesktopView::AddPlaces(GameView::Places& places) {
    for (const HomeTile* tile : Node::AllInScene<HomeTile>()) {
        if (tile->IsShown()) AddPlace(tile->GetNode(), places);
    }
    for (const Panel* panel : Node::AllInScene<Panel>()) {
        if (!panel->IsOpen() || !panel->card) continue;
        for (const Ui::Control* control : panel->card->AllInChildren<Ui::Control>()) {
            AddPlace(control->GetNode(), places);
        }
    }
}
