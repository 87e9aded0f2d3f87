/*
 * Keeps one gradient for each slot behind a mutex. A write replaces the slot's pointer and leaves
 * the old gradient untouched, so a reader can go on using the one it holds.
 */
#include "paint/color/ColorManager.h"

ColorManager::ColorManager() {
    // The slots share one black gradient at first, so readers need no null check.
    _activeColors.fill({std::make_shared<Gradient>(kBlack, kBlack)});
}

void ColorManager::Setup() {
    _isSetUp = true;
}

std::shared_ptr<const Gradient> ColorManager::GetActiveGradient(ColorPicker colorPicker) const {
    const std::scoped_lock lock(_mutex);
    return _activeColors[size_t(colorPicker)].gradient;
}

Color ColorManager::GetActiveColor(ColorPicker colorPicker) const {
    // The lock is already released here; the returned pointer keeps the gradient alive.
    return GetActiveGradient(colorPicker)->Evaluate(0.0f);
}

bool ColorManager::IsFullGradient(ColorPicker colorPicker) const {
    const std::scoped_lock lock(_mutex);
    return _activeColors[size_t(colorPicker)].isFullGradient;
}

void ColorManager::SetActiveGradient(ColorPicker colorPicker, const Gradient& newActiveGradiant, bool isFullGradient) {
    if (!_isSetUp) return;
    const std::scoped_lock lock(_mutex);
    _activeColors[size_t(colorPicker)] = {std::make_shared<Gradient>(newActiveGradiant), isFullGradient};
}
