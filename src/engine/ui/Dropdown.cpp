/*
 * Shows the chosen option and opens the list of them as a temporary canvas below the dropdown's
 * own node. A click on the dropdown builds the list, a click on a row closes it and sets the
 * value, and `_list` is set exactly while it is open.
 */
#include "engine/ui/Dropdown.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace Ui {

void Dropdown::SetValue(int index) {
    // Without options the upper bound is -1 too, so any index ends as none.
    index = Clamp(index, -1, int(options.size()) - 1);
    if (std::exchange(_value, index) != index) changed(index);
}

void Dropdown::OnClick(const Pointer& /*pointer*/) {
    if (interactable && !IsOpen()) Build([this] { Open(); });
}

void Dropdown::Close() {
    if (!_list) return;
    _list->SetActive(false);
    std::exchange(_list, nullptr)->Destroy();
}

void Dropdown::OnLateFrame() {
    Control::OnLateFrame();
    if (caption) caption->text = _value >= 0 && _value < int(options.size()) ? options[_value] : "";
    if (IsOpen() && !GetNode().GetInParents<Canvas>()->IsLive()) Close();
}

void Dropdown::Open() {
    const Canvas& home = *GetNode().GetInParents<Canvas>();
    _list = &GetNode().AddChild("list");
    auto& canvas = _list->Add<Canvas>();
    canvas.referenceSize = home.referenceSize;
    canvas.readsRawInput = home.readsRawInput;
    canvas.order = home.order + 1;
    // An empty graphic gives fingers something to hit all over the screen, so a click beside the
    // rows reaches the closing button.
    _list->Add<Graphic>();
    _list->Add<Button>().clicked.Add(this, &Dropdown::Close);

    const Rect own = Box::Of(GetNode()).OnScreen();
    const Vec2 min = own.Min() / home.Scale(), max = own.Max() / home.Scale();
    Box& view = AddBox(*_list, "view", {}, {max.x - min.x, 0.0f}, {0.0f, 0.0f});
    Box& rows = view.GetNode().Add<ScrollView>().AddContent();
    AddRows(rows.GetNode());
    // The rows' height is needed just below, before the layouts would next run by themselves.
    Layout::Refresh(rows.GetNode());

    const float roomBelow = min.y, roomAbove = home.Size().y - max.y;
    // With 300 units below and 500 above, rows of 250 open below and rows of 400 above; rows of
    // 600 also go above, cut to 500, and scroll.
    const bool below = rows.Size().y <= roomBelow || roomBelow >= roomAbove;
    view.pivot = {0.0f, below ? 1.0f : 0.0f};
    view.SetPosition({min.x, below ? min.y : max.y});
    view.SetHeight(std::min(rows.Size().y, below ? roomBelow : roomAbove));
}

void Dropdown::AddRows(Node& rows) {
    rows.Add<Stack>().fitContent = true;
    for (int index = 0; index < int(options.size()); ++index) {
        Button& row = item.Instantiate(&rows);
        row.GetNode().name = options[index];
        if (Label* label = row.GetNode().GetInChildren<Label>()) label->text = options[index];
        row.clicked.Add(this, [this, index] {
            Close();
            SetValue(index);
        });
    }
}

}  // namespace Ui
