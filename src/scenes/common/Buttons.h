#pragma once

#include <string_view>

#include "core/gui/UiAnimationCurveButton.h"

// World-space buttons with the house curves and sounds. Each is a node on its parent's layer, with the drawing below
// it and a collider a little larger than that. It starts hidden; add it to a GUIManager's `buttons`, and Show it.
UiAnimationCurveButton& AddCurveButton(Node& parent, std::string_view art, const Vec3& localPosition = {});
UiAnimationCurveRotationButton& AddSpinningButton(Node& parent, std::string_view art, const Vec3& localPosition = {});
// The same for a button of another class, which has a node of its own already.
void DressCurveButton(UiAnimationCurveButton& button, std::string_view art);
