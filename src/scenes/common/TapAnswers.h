#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/Forward.h"
#include "engine/math/Geometry.h"

class TapAnswer;

// What a prop does when a finger comes down on it.
struct TapLook {
    std::string_view clip;                 // "clips/props#Hop": the file, and the clip played on `moving`
    std::string_view sound;                // a definition under audio/
    Node* moving = nullptr;                // the prop itself when null
    std::vector<const Node*> alsoInked{};  // siblings that the finger may touch as well, such as leaves
    // How far behind its drawing it takes a finger: for glass, so that what is seen through it answers first.
    float setBack = 0.0f;
};

// Lets a layer of a drawing answer a finger anywhere on its ink, on that of the layers below it, and on `alsoInked`.
// A layer drawn to be touched on its ink alone, such as a frame round a hole, answers nowhere else. Call it while the
// drawing is still unturned and unscaled.
TapAnswer& AnswerTaps(Node& prop, const TapLook& look);

// Lets a picture that is only printed, and cannot move, answer a finger anywhere in `area` of its node's plane: a burst
// of `stars`, such as "particles/effects#tapStars", comes from where it lands, drawn in `sortOrder`.
TapAnswer& ScatterStarsUnderTaps(Node& picture, const Rect& area, std::string_view stars, std::string_view sound,
                                 int sortOrder = 0);

// A layer of a drawing that answers a finger, as in AnswerTaps, and what it does.
struct PropAnswer {
    std::string_view path;  // below the drawing
    std::string_view clip;
    std::string_view sound;
};

// Lets each of `props` answer. With `carried`, each moves through a carrier of its own, for layers that a looping clip
// moves as well.
void AnswerTapsOfAll(Node& drawing, std::span<const PropAnswer> props, bool carried = false);

// Puts a node between `layer` and its parent, with the layer's pose, to carry the motion of a tap while a looping clip
// moves the layer itself, so that the two clips never write the same node. Call it before the loop first plays.
Node& AddCarrier(Node& layer);

// Lets a drawing that stands before props keep fingers off them. Its cover stands `setBack` metres behind it, past the
// drawing's own props, which answer first.
void CoverProps(Node& drawing, float setBack);
