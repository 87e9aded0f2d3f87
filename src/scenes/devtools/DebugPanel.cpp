/*
 * Builds the debug panel's sheet with its tab, and gives DebugGUI a builder for each kind of
 * widget it can hold. The widgets' texts are left empty here. Cells share one size and stand in
 * grids that grow with their content: the grid "Default" directly, and one more inside each named
 * panel. The grids are stacked in a scrolling column on the sheet, whose open state is kept in a
 * global across scenes.
 */
#include "devtools/panel/DebugGUI.h"
#include "engine/app/App.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ScrollView.h"
#include "scenes/devtools/DeveloperLook.h"
#include "scenes/devtools/DeveloperTools.h"
#include "scenes/ui/Widgets.h"

using namespace DeveloperLook;

namespace {

constexpr Color kButtonColor = Color::Hex(0xffe08f);
constexpr Vec2 kCellSize{350.0f, 100.0f};
constexpr float kGap = 8.0f;
constexpr float kTitleHeight = 56.0f;
constexpr float kSheetTop = 0.4f;  // the face stays in view
// A cell with two lines has its label between these heights, and its value beneath.
constexpr float kUpperLineBottom = 0.55f;
constexpr float kUpperLineTop = 0.95f;
// In a cell of 100 the label gets 40 units, from 55 to 95, and the value 38, from 17 to 55.
constexpr float kLowerLineBottom = 0.17f;

// The panel stays as it was left when the scene changes, for the rest of the run.
bool panelIsOpen = false;

Ui::Box& AddCell(Node& node) {
    auto& box = node.Add<Ui::Box>();
    box.extraSize = kCellSize;
    return box;
}

void AddUpperLine(Node& node) {
    AddLine(AddBand(node, "label", kUpperLineBottom, kUpperLineTop), "").style.font = Font::Get();
}

Ui::Label& AddLowerLine(Node& node) {
    return AddLine(AddBand(node, "value", kLowerLineBottom, kUpperLineBottom), "");
}

Node& BuildButton(Node& node) {
    node.Add<Ui::Button>().face = &Widgets::AddPlate(AddCell(node), kButtonColor);
    AddLine(AddBand(node, "label", kLowerLineBottom, kUpperLineTop), "").style.font = Font::Get();
    return node;
}

Node& BuildToggle(Node& node) {
    Widgets::AddToggle(AddCell(node), "");
    return node;
}

Node& BuildSlider(Node& node) {
    Widgets::AddSlider(AddCell(node), "label");
    // With the pivot on its left edge, the label's position marks where it begins, whatever its
    // width.
    Ui::Box::Of(node.Require("label")).pivot.x = 0.0f;
    return node;
}

Node& BuildDropdown(Node& node) {
    Ui::Box& box = AddCell(node);
    AddUpperLine(node);
    Ui::Dropdown& dropdown = Widgets::AddDropdown(box, {});
    // The widget's own caption is hidden and replaced by the cell's lower line, so the dropdown's
    // caption pointer has to move to the new label as well. The arrow is then made smaller to suit
    // the cell.
    dropdown.caption->GetNode().SetActive(false);
    dropdown.caption = &AddLowerLine(node);
    node.Require("arrow").SetLocalScale(0.5f);
    Ui::Box::Of(node.Require("arrow")).SetPosition({-30.0f, -10.0f});
    return node;
}

// The first text is the widget, and the other its label.
Node& BuildText(Node& node) {
    AddCell(node);
    AddLowerLine(node);
    AddUpperLine(node);
    return node;
}

Node& BuildSeparator(Node& node) {
    AddCell(node);
    AddBand(node, "rule", 0.48f, 0.52f).GetNode().Add<Ui::Picture>().color = Widgets::kInk;
    return node;
}

// The box starts with no size, since fitContent makes the grid as large as its cells need.
Ui::Grid& AddCells(Node& parent, std::string name) {
    auto& grid = Ui::AddBox(parent, std::move(name), {}, {}).GetNode().Add<Ui::Grid>();
    grid.cellSize = kCellSize;
    grid.spacing = Vec2(kGap);
    grid.fitContent = true;
    return grid;
}

Node& BuildNamedPanel(Node& node) {
    node.Add<Ui::Box>();
    node.Add<Ui::Stack>().fitContent = true;
    AddLine(Ui::AddBox(node, "title", {}, {0.0f, kTitleHeight}), "");
    AddCells(node, "cells");
    return node;
}

// Returns the column that holds the panels.
Node& FillSheet(Ui::Box& sheet) {
    sheet.GetNode().Add<Ui::Picture>().color = kPaper.WithAlpha(0.94f);
    // Comes after the picture, which can then serve as the graphic that Shield needs.
    Shield(sheet);
    Node& column = Ui::AddFill(sheet.GetNode(), "view").GetNode().Add<Ui::ScrollView>().AddContent().GetNode();
    auto& stack = column.Add<Ui::Stack>();
    stack.padding = Ui::Padding::All(kGap - 1.0f);
    stack.fitContent = true;
    return column;
}

}  // namespace

DebugGUI& AddDebugPanel(Node& parent) {
    Node& canvas = AddCanvas(parent, "Debug Panel", 0).GetNode();
    Ui::Box& sheet = AddBand(canvas, "sheet", 0.0f, kSheetTop);
    Ui::Toggle& tab = AddTab(canvas, "Debug", 0, sheet.GetNode());
    // The flag outlives the scene's nodes, so it is put back to false by hand when the run ends.
    App::ForgetAtEnd([] { panelIsOpen = false; });
    // AddTab has already tied the tab to the sheet and switched the sheet off, so the remembered
    // state is applied after it. A panel left open in one scene thus opens again in the next.
    tab.SetOn(panelIsOpen);
    tab.changed.Add([](bool open) { panelIsOpen = open; });

    auto& gui = canvas.Add<DebugGUI>();
    // The default grid is the column's first child, so it stands above any named panel that is
    // added to the column later.
    gui.panelGroup = &AddCells(FillSheet(sheet), "Default");
    gui.button = {"button", BuildButton};
    gui.slider = {"slider", BuildSlider};
    gui.separator = {"separator", BuildSeparator};
    gui.dropdown = {"dropdown", BuildDropdown};
    gui.toggle = {"toggle", BuildToggle};
    gui.panel = {"panel", BuildNamedPanel};
    gui.text = {"text", BuildText};
    return gui;
}
