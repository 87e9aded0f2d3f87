/*
 * Makes the shared parts of the developer tools' canvases: bands, shields, lines of text and the
 * tabs that open the sheets. A tool usually adds a canvas, then a band as its sheet, then a tab
 * that switches that sheet.
 */
#include "scenes/devtools/DeveloperLook.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "scenes/ui/Widgets.h"

namespace DeveloperLook {
namespace {

constexpr Vec2 kCanvasSize{1440.0f, 2560.0f};
constexpr int kLowestOrder = 1000;
constexpr int kOrdersInLevel = 10;
constexpr float kTabWidth = 190.0f;
constexpr float kTabGap = 10.0f;

}  // namespace

Ui::Canvas& AddCanvas(Node& parent, std::string name, int level) {
    auto& canvas = parent.AddChild(std::move(name)).Add<Ui::Canvas>();
    canvas.referenceSize = kCanvasSize;
    // Levels are ten orders apart, so level 2 gets 1020 and leaves room between neighbours.
    canvas.order = kLowestOrder + level * kOrdersInLevel;
    return canvas;
}

Ui::Box& AddBand(Node& parent, std::string name, float bottom, float top) {
    Ui::Box& box = Ui::AddFill(parent, std::move(name));
    box.anchorMin.y = bottom;
    box.anchorMax.y = top;
    return box;
}

// The touch router stands back while any control is selected.
void Shield(Ui::Box& box) {
    // A box that already has a graphic keeps it, and an empty one, such as the tweaker's, gets
    // one.
    box.GetNode().GetOrAdd<Ui::Graphic>();
    box.GetNode().Add<Ui::Control>();
}

Ui::Label& AddLine(Ui::Box& box, std::string text) {
    auto& label = box.GetNode().Add<Ui::Label>(std::move(text), kTextSize);
    label.color = Widgets::kInk;
    label.style.wrap = false;
    label.style.font = Font::Get(Font::Style::Bold);
    return label;
}

Ui::Box& AddTabBox(Node& canvas, std::string name, int slot) {
    // Slot 1 is centred at x = 200 and y = -60, one tab and one gap from the middle.
    const Vec2 position(float(slot) * (kTabWidth + kTabGap), -kTabHeight / 2 - kTabGap);
    return Ui::AddBox(canvas, std::move(name), position, {kTabWidth, kTabHeight}, Ui::kTop);
}

Ui::Toggle& AddTab(Node& canvas, const std::string& text, int slot, Node& sheet) {
    Ui::Box& box = AddTabBox(canvas, text, slot);
    auto& tab = box.GetNode().Add<Ui::Toggle>();
    tab.face = &Widgets::AddPlate(box, kPaper);
    // The plate for "on" lies over the face, and the label is added last so that neither covers
    // it.
    tab.mark = &Widgets::AddPlate(Ui::AddFill(box.GetNode(), "on"), kSun);
    AddLine(Ui::AddFill(box.GetNode(), "label"), text);
    tab.changed.Add(&sheet, &Node::SetActive);
    sheet.SetActive(false);
    return tab;
}

}  // namespace DeveloperLook
