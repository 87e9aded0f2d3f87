/*
 * Builds the log viewer's sheet: a scrolling list of entries above, and the stack trace of the
 * chosen entry below. LogViewer gets the list's content box, the trace's label, the pictures for
 * the three kinds of message and a builder for its rows. A tap on a row calls its
 * SetStackTraceText.
 */
#include "devtools/overlays/LogViewer.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ScrollView.h"
#include "scenes/devtools/DeveloperLook.h"
#include "scenes/devtools/DeveloperTools.h"
#include "scenes/ui/Widgets.h"

using namespace DeveloperLook;

namespace {

constexpr Color kErrorRow = Color::Hex(0xf7b1a3);
constexpr float kRowHeight = 100.0f;
constexpr float kRowGap = 4.0f;
constexpr float kIconSize = 60.0f;
constexpr float kSmallestText = 22.0f;
constexpr float kMarkWidth = 14.0f;
constexpr Vec2 kLeftEdge{0.0f, 0.5f};
constexpr Vec2 kStackMargin{24.0f, 12.0f};
// Heights on the screen: between the frame counter and the debug panel.
constexpr float kSheetBottom = 0.42f;
constexpr float kSheetTop = 0.835f;
// On a canvas 2560 high the sheet has about 1062 units, of which the trace takes 425. The list's
// 637 show about six rows at 104 each.
constexpr float kStackShare = 0.4f;

LogEntry& BuildRow(Node& node) {
    node.Add<Ui::Box>().SetHeight(kRowHeight);
    auto& row = node.Add<LogEntry>();
    row.errorColor = kErrorRow;
    row.background = &node.Add<Ui::Picture>();
    row.background->color = kPaper;

    Ui::Box& mark = Ui::AddBox(node, "mark", {kMarkWidth / 2, 0.0f}, {kMarkWidth, kRowHeight}, kLeftEdge);
    row.selectionOutline = &mark.GetNode().Add<Ui::Picture>();
    // Transparent at first, so a new row looks unselected, though its mark already has its place.
    row.selectionOutline->color = Widgets::kInk.WithAlpha(0.0f);
    row.image = &Ui::AddBox(node, "kind", {kIconSize, 0.0f}, Vec2(kIconSize), kLeftEdge).GetNode().Add<Ui::Picture>();

    Ui::Box& words = Ui::AddFill(node, "text", {kIconSize, 0.0f});
    // The fill leaves 60 on both sides, and the shift of 46 turns that into 106 on the left and 14
    // on the right. The icon ends at 90, so the text clears it by 16.
    words.SetPosition({kIconSize - kMarkWidth, 0.0f});
    row.text = &Widgets::AddLabel(words, "", kTextSize);
    row.text->minSize = kSmallestText;
    row.text->style.align = TextAlign::Left;

    node.Add<Ui::Button>().clicked.Add(&row, &LogEntry::SetStackTraceText);
    return row;
}

Ui::Box& AddRows(Node& sheet) {
    // Returns the scrolled content and not the view, because the viewer's rows have to go inside
    // it.
    Ui::Box& rows = AddBand(sheet, "rows", kStackShare, 1.0f).GetNode().Add<Ui::ScrollView>().AddContent();
    rows.GetNode().Add<Ui::Stack>(Ui::Stack::Axis::Vertical, kRowGap).fitContent = true;
    return rows;
}

Ui::Label& AddStackText(Node& sheet) {
    Ui::Box& frame = AddBand(sheet, "stack", 0.0f, kStackShare);
    // AddLine neither wraps nor shrinks its text, so the frame cuts off what runs over. With the
    // text anchored at the top, the first calls of a long trace stay in sight.
    frame.clips = true;
    Ui::Label& text = AddLine(Ui::AddFill(frame.GetNode(), "text", kStackMargin), "");
    text.color = kPaper;
    text.style.font = Font::Get();
    text.style.align = TextAlign::Left;
    text.style.anchor = TextAnchor::Top;
    return text;
}

}  // namespace

LogViewer& AddLogViewer(Node& parent) {
    Node& canvas = AddCanvas(parent, "Logger", 1).GetNode();
    Ui::Box& sheet = AddBand(canvas, "sheet", kSheetBottom, kSheetTop);
    sheet.GetNode().Add<Ui::Picture>().color = Widgets::kInk.WithAlpha(0.94f);
    Shield(sheet);

    // The viewer sits on the canvas and not on the sheet, so closing the tab doesn't switch off
    // its own node.
    auto& viewer = canvas.Add<LogViewer>();
    viewer.contentGroup = &sheet.GetNode();
    viewer.toggleOpen = &AddTab(canvas, "Log", 2, sheet.GetNode());
    viewer.Content = &AddRows(sheet.GetNode());
    viewer.StackTraceText = &AddStackText(sheet.GetNode());
    viewer.LogEntryPrefab = {"row", BuildRow};
    viewer.Log = Texture::Load("art/ui/log-info");
    viewer.Warning = Texture::Load("art/ui/log-warning");
    viewer.Error = Texture::Load("art/ui/log-error");
    return viewer;
}
