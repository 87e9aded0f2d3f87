#pragma once

#include <array>
#include <memory>
#include <mutex>

#include "core/update/SubComponent.h"
#include "engine/math/Gradient.h"

// The slots of the colour bus.
enum class ColorPicker { None, Hair, Makeup, EyeLashes, FacePaint };

// The chosen colours: a gradient for each slot, opaque black until a picker writes it. Readers poll. Write on the main
// thread; the hair worker may read.
class ColorManager : public SubComponent {
public:
    ColorManager();
    void Setup() override;

    // Every write stores a new object, so a reader can tell writes apart by the pointer.
    [[nodiscard]] std::shared_ptr<const Gradient> GetActiveGradient(ColorPicker colorPicker) const;
    [[nodiscard]] Color GetActiveColor(ColorPicker colorPicker) const;
    // Whether the slot's gradient is meant to run from root to tip, or stands for its first colour.
    [[nodiscard]] bool IsFullGradient(ColorPicker colorPicker) const;
    // Ignored before Setup.
    void SetActiveGradient(ColorPicker colorPicker, const Gradient& newActiveGradiant, bool isFullGradient);

private:
    struct Slot {
        std::shared_ptr<const Gradient> gradient;
        bool isFullGradient = false;
    };

    mutable std::mutex _mutex;
    std::array<Slot, size_t(ColorPicker::FacePaint) + 1> _activeColors;
    bool _isSetUp = false;
};
