/*
 * Turns the window's aspect into a width factor, 0.8 for an aspect of 0.45, and calls the stored
 * callback only when the factor changes.
 */
#include "render/layout/WindowFitter.h"

#include "engine/app/Screen.h"
#include "engine/scene/Template.h"

namespace {

constexpr float kDesignAspect = 9.0f / 16.0f;

}  // namespace

void WindowFitter::Keep(Node& owner, Fit fit) {
    Build([&] {
        auto& fitter = owner.Add<WindowFitter>();
        fitter._fit = std::move(fit);
        fitter.Refit();
    });
}

void WindowFitter::Refit() {
    const float factor = std::min(Screen::Aspect() / kDesignAspect, 1.0f);
    if (std::exchange(_factor, factor) != factor) _fit(factor);
}
