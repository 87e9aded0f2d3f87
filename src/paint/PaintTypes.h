#pragma once

// The face layers. Make-up lies on top of stubble, which holds the eyebrows too.
enum class PaintTarget { None, Makeup, Stubble };

// How a stroke meets its layer; see shaders/stroke-merge.
enum class PaintDrawMode { None, Draw, Erase, MaxAlpha, NoAlpha, AlphaOnly, DrawAndErase };

enum class PaintBrushType {
    None,
    Gradient,
    HardEdge,
    Razor,
    WaterDropplets,
    WaterDroppletsMakeupPickUp,
    stubblePainter,
    Lipstick,
    Mirror,
};

enum class PaintMaskAreaType {
    None,
    Lips,
    EyeShadowOuter,
    EyeShadowInner,
    Blush,
    EyeLiner,
    FREE_6_,
    WhipeMask,
    _FREE_8_,
    Eyebrow,
    HairAndBeard,
    LipLower,
    LipUpper,
};

// Where paint may land, and the larger region in which a finger counts as being on that area.
enum class PaintMaskSpace { PaintArea, InteractionArea };

enum class MakeupParticleFXType {
    None,
    BigBrush,
    SmallBrush,
    Wipes,
    CottonSwab,
    Lipstick,
    Eyeliner,
    Spray,
    Mascara,
    EyelashGrow,
    EyelashRemove,
    WipesSharp,
};

const char* ToString(PaintTarget target);
