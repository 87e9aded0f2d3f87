#pragma once

#include "engine/ui/Box.h"

namespace AspectRatioUtils {

// Which side is kept. Both best fits give the largest size that fits.
enum class ScaleOn { none, height, width, bestFitWidth, bestFitHeight };

Vec2 GetScaledSize(Vec2 size, Vec2 aspectRatio, ScaleOn scaleOn);

}  // namespace AspectRatioUtils

// Keeps a box centred and in proportion, every frame.
class RectTransformAspectRatioFitter : public Component {
public:
    Ui::Box* rectTransform = nullptr;  // both are its own when left empty
    Ui::Box* fitIn = nullptr;
    Vec2 aspectRatio{1.0f, 1.0f};
    AspectRatioUtils::ScaleOn scaleOn = AspectRatioUtils::ScaleOn::none;

protected:
    void OnFrame() override;
};

// Brings its box into proportion when asked.
class RectTransformAspectRatioScaler : public Component {
public:
    enum class ExpandMode { None, Height, Width };

    [[nodiscard]] Ui::Box& root() const { return Ui::Box::Of(GetNode()); }
    void Scale();
    // To exactly this size, at its parent's top left.
    void Scale(Vec2 size) { root().Pin(Ui::kTopLeft, {}, size); }
    void ScaleOnWidth(float width) { root().SetHeight(width / aspectRatio.x * aspectRatio.y); }
    void ScaleOnWidth() { ScaleOnWidth(root().Size().x); }
    void ScaleOnHeight(float height) { root().SetWidth(height / aspectRatio.y * aspectRatio.x); }
    void ScaleOnHeight() { ScaleOnHeight(root().Size().y); }

    Vec2 aspectRatio{9.0f, 16.0f};
    ExpandMode expandBasedOn = ExpandMode::None;
};
