/*
 * Keeps a list of named rows that callers ask for again and again, and draws them in an overlay. A
 * request finds its row and stamps it, or makes a new one, and returns the value the row holds
 * rather than the one passed in. The late step reads the toggle, fits the shield to the overlay
 * and drops the rows that have gone stale.
 */
#include "devtools/overlays/ParameterTweaker.h"

#include "engine/app/Screen.h"
#include "engine/base/Name.h"
#include "engine/base/Time.h"
#include "engine/immediate/Immediate.h"
#include "engine/immediate/ImmediateLayer.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Box.h"

namespace {

constexpr std::string_view kHeaderPrefix = "<>";
constexpr float kRowLifetime = 0.1f;
constexpr size_t kMostPlayingFingers = 4;
constexpr float kFontShare = 0.05f;  // of the overlay's width
constexpr int kGapsInScreenHeight = 50;
constexpr float kFoldedMargin = 30.0f;  // around the unfolding button's text

}  // namespace

// A name that belonged to another kind of row is taken over.
template <class Kind, class... Args>
Kind& ParameterTweaker::Ask(const std::string& name, const Args&... startValues) {
    Parameter* known = TryGetValue(name);
    if (auto* row = dynamic_cast<Kind*>(known)) return *row;
    // If no row was found, `known` is null and nothing matches, so this removes only a row of
    // another kind and a name never stands twice. That row's value is lost, and its successor goes
    // to the end of the list.
    std::erase_if(_tweakedValues, [known](const auto& row) { return row.get() == known; });
    return static_cast<Kind&>(*_tweakedValues.emplace_back(std::make_unique<Kind>(name, startValues...)));
}

float ParameterTweaker::PaintParameter(const std::string& name, float value, float min, float max) {
    return Ask<FloatParameter>(name, value, min, max).value;
}

bool ParameterTweaker::PaintParameter(const std::string& name, bool value) {
    return Ask<BoolParameter>(name, value).value;
}

int ParameterTweaker::PaintParamter(const std::string& name, const std::string& displayName, int value, int max) {
    auto& row = Ask<IntParameter>(name, displayName, value, max);
    // The start values reach only a new row, so a known one gets its caption and limit here; both
    // may change from call to call while the value stays.
    row.displayName = displayName;
    row.max = max;
    return row.value;
}

int ParameterTweaker::PaintParameterList(const std::string& name, const std::vector<std::string>& values,
                                         int selectedIndex) {
    return Ask<ArrayParamaterList>(name, values, selectedIndex).value();
}

void ParameterTweaker::PaintHeader(const std::string& header) {
    // A header is a float row with a marked name: "Physics" is stored as "<>Physics", and OnGUI
    // cuts the mark off again. It therefore keeps its place and ages like other rows.
    PaintParameter(std::string(kHeaderPrefix) + header, 0.0f, 0.0f, 0.0f);
}

Parameter* ParameterTweaker::TryGetValue(const std::string& name) {
    const auto found = std::ranges::find(_tweakedValues, Name(name).Id(), &Parameter::id);
    if (found == _tweakedValues.end()) return nullptr;
    (*found)->Timestamp();
    return found->get();
}

Rect ParameterTweaker::Area() const {
    const Vec2 screen = Screen::Size();
    // A screen of 1920 by 1080 gives a width of 960 starting at x 960; folded, the height is 960 *
    // 0.05 + 30 = 78. An upright screen gives its full width from x 0.
    const float width = screen.x > screen.y ? screen.x / 2 : screen.x;
    return {screen.x - width, 0.0f, width, _parametersAreFolded ? width * kFontShare + kFoldedMargin : screen.y};
}

void ParameterTweaker::OnCreate() {
    GetNode().Add<ImmediateLayer>(Delegate<>(this, &ParameterTweaker::OnGUI));
}

void ParameterTweaker::OnLateFrame() {
    ReadToggle();
    PlaceShield();
    std::erase_if(_tweakedValues, [](const auto& row) { return Time::Now() - row->lastCalled > kRowLifetime; });
}

void ParameterTweaker::ReadToggle() {
    const bool hide = std::exchange(_simulateHide, false);
    const bool input = (enabled && Input::Fingers().size() > kMostPlayingFingers) || Input::KeyPressed(Key::D) || hide;
    // Flips only when the input begins, since `_pressed` holds the state of the last step: five
    // fingers held for 30 steps flip it once.
    if (input && !_pressed) _showing = !_showing;
    // Hiding counts as input too, so the flip above may have just shown a hidden overlay. This
    // must come after it.
    if (hide) _showing = false;
    _pressed = input;
}

void ParameterTweaker::PlaceShield() {
    if (!shield) return;
    const Rect area = Area();
    // Area counts y downward but the pinned position counts it upward, hence the minus: a centre
    // of (1440, 540) is pinned at (1440, -540).
    shield->Pin(Ui::kTopLeft, {area.Center().x, -area.Center().y}, area.Size());
    shield->GetNode().SetActive(_showing);
}

void ParameterTweaker::OnGUI() {
    if (!_showing) return;
    const Rect area = Area();
    width = area.width;
    Immediate::BeginArea(area, width * kFontShare);
    if (Immediate::Button(_parametersAreFolded ? " + " : " - ")) _parametersAreFolded = !_parametersAreFolded;
    // The flag is read after the button may have changed it, so the rows go or come back in the
    // same pass.
    for (size_t i = 0; !_parametersAreFolded && i < _tweakedValues.size(); ++i) {
        Parameter& row = *_tweakedValues[i];
        Immediate::Space(float(Screen::Height() / kGapsInScreenHeight));
        Immediate::BeginRow();
        if (row.name.starts_with(kHeaderPrefix)) {
            Immediate::Text(row.name.substr(kHeaderPrefix.size()));
        } else {
            row.OnGUI(width);
        }
        Immediate::EndRow();
    }
    Immediate::EndArea();
}
