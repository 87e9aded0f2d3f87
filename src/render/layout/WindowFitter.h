#pragma once

#include <functional>

#include "engine/scene/Component.h"

// Keeps something that was laid out for a window of 9 by 16 inside a narrower one, also while the window is resized.
class WindowFitter : public Component {
public:
    // It is given what widths have to be multiplied by: 1 unless the window is narrower than that.
    using Fit = std::function<void(float factor)>;

    // Fits at once, and again whenever the factor has changed and `owner` is active.
    static void Keep(Node& owner, Fit fit);

protected:
    void OnEnable() override { Refit(); }
    void OnFrame() override { Refit(); }

private:
    void Refit();

    Fit _fit;
    float _factor = 0.0f;
};
