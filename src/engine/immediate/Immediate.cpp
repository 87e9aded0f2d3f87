/*
 * Turns the calls of a layer into Dear ImGui's. Fill, Box, Picture and Label go straight to the
 * background draw list, while widgets go into a window opened by BeginArea. Each widget first
 * passes through PlaceNext, which consults the stack of open groups in ImmediateContext to decide
 * whether it continues a line. Textures are registered with Hold, so that they outlive the call
 * until the frame is drawn.
 */
#include "engine/immediate/Immediate.h"

#include <imgui.h>

#include <bit>

#include "engine/immediate/ImmediateContext.h"

namespace Immediate {
namespace {

constexpr float kPlainTextSize = 15.0f;
constexpr float kBoxRounding = 5.0f;
constexpr Color kBoxColor{0.0f, 0.0f, 0.0f, 0.65f};

ImVec2 Convert(Vec2 point) {
    return {point.x, point.y};
}

ImU32 Convert(const Color& color) {
    return std::bit_cast<ImU32>(Color32(color));
}

// `uv` is the right way up, and `area` runs downwards.
void AddQuad(void* texture, const Rect& area, const Rect& uv, const Color& color) {
    ImGui::GetBackgroundDrawList()->AddImage(texture, Convert(area.Min()), Convert(area.Max()), {uv.x, uv.Max().y},
                                             {uv.Max().x, uv.y}, Convert(color));
}

// Call it once before each item, since it also counts the items. In a row all but the first
// continue the line; in a column, or outside any group, each starts a new one.
void PlaceNext() {
    std::vector<ImmediateContext::Group>& groups = ImmediateContext::Get().groups;
    if (!groups.empty() && groups.back().items++ > 0 && groups.back().row) ImGui::SameLine();
}

// Places the next widget, and gives it a label whose text may change without the widget losing its finger.
std::string NextWidget(const std::string& text) {
    PlaceNext();
    // Dear ImGui takes the identity from "###" onwards, so "Score 5###3" and "Score 6###3" are the
    // same widget. Leaving out a widget shifts the numbers of those after it.
    return fmt::format("{}###{}", text, ImmediateContext::Get().widgets++);
}

void BeginGroup(bool row) {
    // The group is itself an item of the one around it, so it is placed before it is pushed.
    PlaceNext();
    ImmediateContext::Get().groups.push_back({row});
    ImGui::BeginGroup();
}

void EndGroup() {
    std::vector<ImmediateContext::Group>& groups = ImmediateContext::Get().groups;
    // Thrown before the library is touched, so its own groups stay in step with this stack.
    if (groups.empty()) throw std::logic_error("A row or column was ended that had not begun");
    groups.pop_back();
    ImGui::EndGroup();
}

}  // namespace

TextStyle PlainStyle() {
    return {.size = kPlainTextSize, .align = TextAlign::Left, .anchor = TextAnchor::Top, .wrap = false};
}

void Fill(const Rect& area, const Color& color) {
    ImGui::GetBackgroundDrawList()->AddRectFilled(Convert(area.Min()), Convert(area.Max()), Convert(color));
}

void Box(const Rect& area) {
    ImGui::GetBackgroundDrawList()->AddRectFilled(Convert(area.Min()), Convert(area.Max()), Convert(kBoxColor),
                                                  kBoxRounding);
}

void Picture(const Rect& area, const std::shared_ptr<Texture>& texture, const Color& tint) {
    AddQuad(ImmediateContext::Get().Hold(texture), area, {0.0f, 0.0f, 1.0f, 1.0f}, tint);
}

void Label(const Rect& area, std::string_view text, const Color& color, const TextStyle& style) {
    // Text is laid out with y upwards, so areas are mirrored on the way in and glyphs on the way
    // out. An area at y 10 with height 20 becomes y -30, and mirroring that again gives 10.
    const auto flipped = [](const Rect& rect) { return Rect{rect.x, -rect.Max().y, rect.width, rect.height}; };
    const SetText set = TextLayout::Set(text, style, flipped(area));
    void* atlas = ImmediateContext::Get().Hold(set.texture);
    for (const Font::Glyph& glyph : set.glyphs) {
        AddQuad(atlas, flipped(glyph.area), glyph.uv, color);
    }
}

void BeginArea(const Rect& area, float fontSize) {
    constexpr ImGuiWindowFlags kFixed =
        ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove;
    ImmediateContext& context = ImmediateContext::Get();
    // The numbers can start over in each area because the library combines a widget's identity
    // with its window's.
    context.widgets = 0;
    ImGui::SetNextWindowPos(Convert(area.Min()));
    ImGui::SetNextWindowSize(Convert(area.Size()));
    ImGui::SetNextWindowBgAlpha(kBoxColor.a);
    // Named by its order in the frame, so an area keeps its scroll position as long as the areas
    // before it are still begun.
    ImGui::Begin(fmt::format("area{}", context.NextArea()).c_str(), nullptr, kFixed);
    // The font is baked at kFontPixels, 32, so a size of 16 is a scale of 0.5. The lower bound
    // keeps the scale above zero.
    ImGui::SetWindowFontScale(std::max(fontSize, 1.0f) / ImmediateContext::kFontPixels);
}

void EndArea() {
    ImGui::End();
}

void BeginRow() {
    BeginGroup(true);
}

void EndRow() {
    EndGroup();
}

void BeginColumn() {
    BeginGroup(false);
}

void EndColumn() {
    EndGroup();
}

void Space(float pixels) {
    PlaceNext();
    // Takes up room both ways, so that it works in a row and in a column.
    ImGui::Dummy({pixels, pixels});
}

void Text(const std::string& text) {
    PlaceNext();
    ImGui::TextUnformatted(text.c_str());
}

bool Button(const std::string& text, float width, std::optional<Color> background) {
    const std::string label = NextWidget(text);
    // Push and pop must match, so both hang on the same condition.
    if (background) ImGui::PushStyleColor(ImGuiCol_Button, Convert(*background));
    const bool clicked = ImGui::Button(label.c_str(), {width, 0.0f});
    if (background) ImGui::PopStyleColor();
    return clicked;
}

// Measures with the font scale in force, so it fits a Button only when it is asked for inside the
// same area.
float ButtonWidth(const std::string& text) {
    return ImGui::CalcTextSize(text.c_str()).x + 2.0f * ImGui::GetStyle().FramePadding.x;
}

bool Toggle(const std::string& text, bool value, float width) {
    const std::string label = NextWidget(text);
    ImGui::BeginGroup();
    ImGui::Checkbox(label.c_str(), &value);
    // A checkbox has no width of its own to set, so an empty item makes up the rest: at a width of
    // 200, a box and label of 120 get 80 more. The group makes both count as one item on the line.
    const float spare = width - ImGui::GetItemRectSize().x;
    ImGui::SameLine(0.0f, 0.0f);
    ImGui::Dummy({std::max(spare, 0.0f), 0.0f});
    ImGui::EndGroup();
    return value;
}

float Slider(float value, float min, float max) {
    const std::string label = NextWidget("");
    // A tiny negative width means up to the right edge.
    ImGui::SetNextItemWidth(-FLT_MIN);
    // The empty format hides the number, and NoRoundToFormat keeps the value from being rounded to
    // it.
    ImGui::SliderFloat(label.c_str(), &value, min, max, "",
                       ImGuiSliderFlags_NoRoundToFormat | ImGuiSliderFlags_NoInput);
    return value;
}

}  // namespace Immediate
