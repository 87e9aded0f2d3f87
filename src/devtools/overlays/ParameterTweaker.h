#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/update/SingleBehaviour.h"
#include "engine/math/Geometry.h"
#include "engine/ui/Forward.h"
#include "render/developer/Parameter.h"

// An overlay for tuning values while the game runs, which the key D shows and hides. Ask for a value every frame:
//
//   if (auto* tweaker = ParameterTweaker::Instance()) gravity = tweaker->PaintParameter("Gravity", gravity, 0, 20);
//
// The given value counts only when its row is new. A row goes a tenth of a second after it was last asked for.
class ParameterTweaker : public SingleBehaviour<ParameterTweaker> {
public:
    float PaintParameter(const std::string& name, float value, float min, float max);
    bool PaintParameter(const std::string& name, bool value);
    int PaintParamter(const std::string& name, const std::string& displayName, int value, int max);
    int PaintParameterList(const std::string& name, const std::vector<std::string>& values, int selectedIndex);
    void PaintHeader(const std::string& header);

    // Null when there is none. Finding a row counts as asking for it.
    Parameter* TryGetValue(const std::string& name);
    void ClearParameters() { _tweakedValues.clear(); }

    void Show() { _showing = true; }
    // At the next late step.
    void Hide() { _simulateHide = true; }
    [[nodiscard]] bool showing() const { return _showing; }
    // In pixels from the top left: the whole screen, or the right half of a wide one.
    [[nodiscard]] Rect Area() const;

    static inline bool enabled = false;  // more than four fingers work like the key
    float width = 0.0f;         // of the drawn area in pixels, as at its last drawing; half of it is a caption's
    Ui::Box* shield = nullptr;  // on a canvas of pixels; it is kept under the overlay, to take its fingers

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    template <class Kind, class... Args>
    Kind& Ask(const std::string& name, const Args&... startValues);
    void ReadToggle();
    void PlaceShield();
    void OnGUI();

    bool _showing = false;
    bool _parametersAreFolded = false;
    bool _pressed = false;
    bool _simulateHide = false;
    std::vector<std::unique_ptr<Parameter>> _tweakedValues;
};
