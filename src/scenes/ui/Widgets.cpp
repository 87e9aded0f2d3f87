/*
 * Dresses boxes as the game's widgets: pictures and controls go onto the given box's node, and
 * further parts such as labels, knobs and rails onto child boxes. The control or picture is
 * returned so that the caller can connect or adjust it. Buttons pass through MakeButton, which
 * needs the picture that serves as their face to be there already. Plates share one white picture
 * and differ by tint.
 */
#include "scenes/ui/Widgets.h"

#include "engine/gfx/Texture.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "render/widgets/AnimatedCanvasButton.h"

namespace Widgets {
namespace {

constexpr Color kCream = Color::Hex(0xfff8ec);
constexpr Color kMint = Color::Hex(0xa9dccd);
constexpr Color kLeaf = Color::Hex(0x3f9b72);
constexpr Color kLilac = Color::Hex(0xc9bddb);
constexpr Vec2 kRightEdge{1.0f, 0.5f};
constexpr Vec2 kTextMargin{24.0f, 10.0f};
constexpr Vec2 kKnobSize{96.0f};
constexpr Vec2 kSwitchSize{176.0f, 96.0f};
// Half of what the knob leaves free in the switch, (176 - 96) / 2 = 40, so the knob stops flush
// with either end. Change it along with the two sizes above.
constexpr float kSwitchTravel = 40.0f;
constexpr float kRailHeight = 36.0f;
constexpr float kRowHeight = 110.0f;

Ui::Picture& AddPicture(Ui::Box& box, std::string_view art, float border = 0.0f) {
    return box.GetNode().Add<Ui::Picture>(Texture::Load(art), border);
}

// On the plate's top, which lies a little above its middle.
Ui::Label& AddCaption(Node& parent, std::string text, const Color& color) {
    Ui::Box& box = Ui::AddFill(parent, "label", kTextMargin);
    box.SetPosition({0.0f, 6.0f});
    return AddLabel(box, std::move(text), kTextSize, color);
}

// Returns the box and not the label, because the callers go on to change its width or anchors.
Ui::Box& AddLeftText(Node& parent, std::string text) {
    Ui::Box& box = Ui::AddFill(parent, "label");
    AddLabel(box, std::move(text)).style.align = TextAlign::Left;
    return box;
}

// Button and motion both sit on the face's node, so the press scales the picture and whatever lies
// under it, such as a caption. `swell` is the largest scale: 1.06 grows the button by 6 percent.
Ui::Button& MakeButton(Ui::Picture& face, float swell) {
    auto& button = face.GetNode().Add<ExposedSelectionStateButton>();
    button.face = &face;
    auto& motion = face.GetNode().Add<AnimatedCanvasButton>();
    motion.button = &button;
    motion.maxScaleSize = swell;
    motion.scaleInCurve = Curve::Load("curves/ui#press");
    motion.scaleOutCurve = Curve::Load("curves/ui#release");
    return button;
}

// Builds one row of the open list on a bare node, which is why it adds the Box itself. The mint
// behind the cream plate matches the closed dropdown's face.
Ui::Button& BuildDropdownRow(Node& node) {
    auto& box = node.Add<Ui::Box>();
    box.SetHeight(kRowHeight);
    auto& button = node.Add<Ui::Button>();
    node.Add<Ui::Picture>().color = kMint;
    button.face = &AddPlate(Ui::AddFill(node, "plate"), kCream);
    AddCaption(node, "", kInk);
    return button;
}

}  // namespace

Ui::Picture& AddScrim(Node& parent) {
    auto& scrim = Ui::AddFill(parent, "scrim").GetNode().Add<Ui::Picture>();
    scrim.color = kInk.WithAlpha(0.6f);
    return scrim;
}

Ui::Picture& AddCard(Ui::Box& box) {
    return AddPicture(box, "art/ui/card", 64.0f);
}

Ui::Picture& AddPlate(Ui::Box& box, const Color& color) {
    Ui::Picture& plate = AddPicture(box, "art/ui/button-plate-white", 56.0f);
    plate.color = color;
    return plate;
}

Ui::Label& AddLabel(Ui::Box& box, std::string text, float size, const Color& color) {
    auto& label = box.GetNode().Add<Ui::Label>(std::move(text), size);
    label.style.font = Font::Get(Font::Style::Bold);
    label.minSize = size / 2;
    label.color = color;
    return label;
}

Ui::Button& AddButton(Ui::Box& box, std::string text, const Color& color) {
    Ui::Button& button = MakeButton(AddPlate(box, color), 1.06f);
    AddCaption(box.GetNode(), std::move(text), kCream);
    return button;
}

Ui::Button& AddPictureButton(Ui::Box& box, std::string_view art) {
    Ui::Picture& face = AddPicture(box, art);
    // Keeps the picture's proportions when the box has another shape.
    face.keepAspect = true;
    return MakeButton(face, 1.2f);
}

Ui::Toggle& AddToggle(Ui::Box& box, std::string text) {
    Node& node = box.GetNode();
    // This bare Graphic spans the whole row, so the gap between text and switch can take a touch
    // too.
    node.Add<Ui::Graphic>();
    Ui::Box& label = AddLeftText(node, std::move(text));
    // With the pivot at the left, the lost width comes off the right end only. The text stops 176
    // + 24 = 200 before the row's right edge: in a row 600 wide it gets 400.
    label.pivot.x = 0.0f;
    label.extraSize.x = -kSwitchSize.x - kTextMargin.x;

    // Half the switch's width to the left of the row's right edge, so the switch ends exactly on
    // that edge.
    Ui::Box& track = Ui::AddBox(node, "switch", {-kSwitchSize.x / 2, 0.0f}, kSwitchSize, kRightEdge);
    AddPicture(track, "art/ui/toggle-track-off");
    auto& toggle = node.Add<Ui::Toggle>();
    toggle.mark = &AddPicture(Ui::AddFill(track.GetNode(), "on"), "art/ui/toggle-track-on");
    toggle.knob = &Ui::AddBox(track.GetNode(), "knob", {}, kKnobSize);
    toggle.knobTravel = kSwitchTravel;
    toggle.face = &AddPicture(*toggle.knob, "art/ui/toggle-knob");
    return toggle;
}

Ui::Slider& AddSlider(Ui::Box& box, std::string text) {
    Node& node = box.GetNode();
    // Must be worked out before the text is moved away on the next line. In a box 1000 wide, the
    // text takes 400 and the slider 600; without text the slider gets the full width.
    const float textShare = text.empty() ? 0.0f : 0.4f;
    AddLeftText(node, std::move(text)).anchorMax.x = textShare;

    Ui::Box& reach = Ui::AddFill(node, "reach");
    reach.anchorMin.x = textShare;
    reach.GetNode().Add<Ui::Graphic>();
    // The negative width counts once anchorMax.x is 1 below: the rail is then as wide as `reach`
    // less one knob. In a reach of 600 it is 504, with 48 free at each end, so the knob's centre
    // can go to the rail's ends while the knob stays inside.
    Ui::Box& rail = Ui::AddBox(reach.GetNode(), "rail", {}, {-kKnobSize.x, kRailHeight}, {0.0f, 0.5f});
    rail.anchorMax.x = 1.0f;
    AddPlate(rail, kLilac);

    auto& slider = node.Add<Ui::Slider>();
    slider.fill = &Ui::AddFill(rail.GetNode(), "fill");
    AddPlate(*slider.fill, kLeaf);
    slider.handle = &Ui::AddBox(rail.GetNode(), "knob", {}, kKnobSize);
    slider.face = &AddPicture(*slider.handle, "art/ui/toggle-knob");
    return slider;
}

Ui::Dropdown& AddDropdown(Ui::Box& box, std::vector<std::string> options) {
    Node& node = box.GetNode();
    auto& dropdown = node.Add<Ui::Dropdown>();
    dropdown.options = std::move(options);
    dropdown.face = &AddPlate(box, kMint);
    dropdown.caption = &AddCaption(node, "", kInk);
    // Keeps the caption clear of the arrow. It is subtracted, not set, so that the text margin
    // from AddCaption still counts.
    Ui::Box::Of(dropdown.caption->GetNode()).extraSize.x -= kRowHeight;
    // Raised by 6, like the caption, to sit in the middle of the plate's top.
    AddPicture(Ui::AddBox(node, "arrow", {-50.0f, 6.0f}, Vec2(48.0f), kRightEdge), "art/ui/dropdown-arrow");
    dropdown.item = {"row", BuildDropdownRow};
    return dropdown;
}

}  // namespace Widgets
