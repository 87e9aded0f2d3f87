#pragma once

#include "drive/driver/GameView.h"

namespace DesktopView {

// The tiles that show, and of an open panel its "close" button and its switches, each under its stored key.
void AddPlaces(GameView::Places& places);

}  // namespace DesktopView
