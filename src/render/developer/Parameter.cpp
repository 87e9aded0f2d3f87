/*
 * Draws the entries of the parameter panel and edits their values. Each kind's OnGUI shows its
 * control and takes the input in the same call, so a value changes only while the panel is being
 * drawn.
 */
#include "render/developer/Parameter.h"

#include "engine/app/Screen.h"
#include "engine/base/Name.h"
#include "engine/base/Time.h"
#include "engine/immediate/Immediate.h"

namespace {

constexpr float kCounterWidth = 0.8f;  // of the screen's
constexpr float kToggleWidth = 0.2f;
constexpr int kChoicesInRow = 3;

}  // namespace

// The id is made from the member, since the argument has already been moved from; this relies on
// name being declared before id.
Parameter::Parameter(std::string parameterName) : name(std::move(parameterName)), id(Name(name).Id()) {
    Timestamp();
}

void Parameter::Timestamp() {
    lastCalled = Time::Now();
}

IntParameter::IntParameter(std::string parameterName, std::string shownName, int startValue, int limit)
    : Parameter(std::move(parameterName)), value(startValue), max(limit) {
    displayName = std::move(shownName);
}

void IntParameter::OnGUI(float /*panelWidth*/) {
    if (!Immediate::Button(displayName, kCounterWidth * Screen::Size().x, kBlack)) return;
    // With max at 3 the presses run 1, 2, 0, so max itself is not reached. A max of 0 counts on
    // without wrapping, and the check also avoids a modulo by zero.
    value = max == 0 ? value + 1 : (value + 1) % max;
}

std::string FloatParameter::Caption() const {
    // Rounds down to two decimals: 1.239 shows as 1.23 and -1.231 as -1.24.
    return fmt::format("{}: ({}) ", name, std::floor(value * 100.0f) / 100.0f);
}

// The caption keeps one width, or the slider would slip from under the finger as the digits change.
void FloatParameter::OnGUI(float panelWidth) {
    // Serves as a label, so its press is ignored. The width is measured from a sample number and
    // capped at half the panel.
    Immediate::Button(Caption(), std::min(Immediate::ButtonWidth(name + ": (-000.00) "), panelWidth / 2));
    value = Immediate::Slider(value, min, max);
}

void BoolParameter::OnGUI(float /*panelWidth*/) {
    value = Immediate::Toggle(name, value, kToggleWidth * Screen::Size().x);
}

void ArrayParamater::OnGUI(float /*panelWidth*/) {
    // An empty list makes at() throw, so the modulo below is not reached with a size of 0.
    if (Immediate::Button(_values.at(_currentValueIndex))) {
        _currentValueIndex = (_currentValueIndex + 1) % int(_values.size());
    }
}

void ArrayParamaterList::OnGUI(float /*panelWidth*/) {
    const int count = int(_values.size());
    Immediate::BeginColumn();
    // Seven choices make rows of 3, 3 and 1; the inner bound stops the last row at the end of the
    // list.
    for (int first = 0; first < count; first += kChoicesInRow) {
        Immediate::BeginRow();
        for (int i = first; i < std::min(first + kChoicesInRow, count); ++i) {
            if (Immediate::Button(i == _currentValueIndex ? "*" + _values[i] + "*" : _values[i]))
                _currentValueIndex = i;
        }
        Immediate::EndRow();
    }
    Immediate::EndColumn();
}
