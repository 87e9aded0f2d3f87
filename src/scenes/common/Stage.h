#pragma once

#include "engine/Forward.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

class AnimationCurveManager;

// What most scenes stand on.

inline constexpr Color kPlum = Color::Hex(0x3b2a4d);
// The height of what a flat camera sees, which makes its metres as large as those on the salon's counter.
inline constexpr float kGuiViewHeight = 2.237f;

// A perspective camera that looks along -z, and draws first.
Camera& AddMainCamera(Node& parent, const Vec3& localPosition);
// A flat camera that looks along -z at the parent's origin, from 5 m away.
Camera& AddFlatCamera(Node& parent, const char* name);
// A flat camera that draws the Gui layer over the other cameras' pictures.
Camera& AddGuiCamera(Node& parent);

// The touch router and the sound player. Add them before the scene's root, which uses them as it is created.
void AddTouchAndSound(Camera& mainCamera);
AnimationCurveManager& AddTuningCurves(Node& node);
