#pragma once

// The layers of the game's nodes, by which cameras and rays choose what they see.
namespace Layers {

enum : int {
    Default,
    Character,
    Accessory,
    ToolIcon,
    ItemMenu,
    Shelf,
    Gui,
    Magnifier,
    PaintBrush,
    EraseBrush,
    Effects,
    Overlay,
    PaintableFace,
    PhotoScene,
    PhotoPreview,
    MagnifierBlind,
    Cover,  // colliders of scenery that hides the props behind it from fingers, and is seen by no camera
};

}  // namespace Layers
