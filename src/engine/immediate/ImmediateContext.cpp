/*
 * Feeds Dear ImGui with the screen, the time and the first finger, and draws what it returns
 * through the engine's mesh and Ui. A frame runs from BeginFrame through the layers' calls, with
 * CloseWhatIsOpen after each, to EndFrame; Draw then works from the finished lists and the
 * textures in _held, which both last until the next BeginFrame. The library counts y downwards and
 * the engine upwards, so positions are flipped on the way in and out.
 */
#include "engine/immediate/ImmediateContext.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <bit>

#include "engine/app/Screen.h"
#include "engine/base/Time.h"
#include "engine/gfx/Graphics.h"
#include "engine/input/Input.h"
#include "engine/text/Font.h"
#include "engine/ui/Graphic.h"

namespace {

std::shared_ptr<Texture> BakeFont(ImFontAtlas& atlas) {
    const std::filesystem::path file = Font::Get()->File();
    ImFontConfig config;
    config.SizePixels = ImmediateContext::kFontPixels;
    if (file.empty()) {
        atlas.AddFontDefault(&config);
    } else {
        atlas.AddFontFromFileTTF(file.c_str(), config.SizePixels);
    }
    unsigned char* bytes = nullptr;
    int width = 0, height = 0;
    // Coverage becomes the alpha of white, so that the vertex colour alone decides the colour of
    // the text. The rows stay in the library's order, and SetVertices leaves v as it is, so the
    // two agree.
    atlas.GetTexDataAsAlpha8(&bytes, &width, &height);
    Image image(width, height);
    std::transform(bytes, bytes + image.pixels.size(), image.pixels.begin(),
                   [](uint8_t coverage) { return Color32(255, 255, 255, coverage); });
    return std::make_shared<Texture>(std::move(image));
}

void SetVertices(Mesh& mesh, const ImDrawList& list) {
    static std::vector<Vec3> positions;
    static std::vector<Vec2> uvs;
    static std::vector<Color32> colors;
    positions.clear();
    uvs.clear();
    colors.clear();
    for (const ImDrawVert& vertex : list.VtxBuffer) {
        positions.emplace_back(vertex.pos.x, float(Screen::Height()) - vertex.pos.y, 0.0f);
        uvs.emplace_back(vertex.uv.x, vertex.uv.y);
        colors.push_back(std::bit_cast<Color32>(vertex.col));
    }
    mesh.SetPositions(positions);
    mesh.SetUvs(0, uvs);
    mesh.SetColors(colors);
}

}  // namespace

ImmediateContext& ImmediateContext::Get() {
    static ImmediateContext context;
    return context;
}

ImmediateContext::ImmediateContext() {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Keeps the library from writing its window settings to a file.
    io.IniFilename = nullptr;
    // Promises that Draw adds VtxOffset to the indices, which lets a list outgrow what 16-bit
    // indices can reach.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    _font = BakeFont(*io.Fonts);

    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowBorderSize = 0.0f;
    style.FrameRounding = style.GrabRounding = 6.0f;
    style.FramePadding = {10.0f, 6.0f};
    style.ScrollbarSize = style.GrabMinSize = 24.0f;  // for fingers
}

ImmediateContext::~ImmediateContext() {
    ImGui::DestroyContext();
}

void ImmediateContext::BeginFrame() {
    // Only now may last frame's textures go, since Draw can be asked for that picture until here.
    _held.clear();
    _areas = 0;
    ImGuiIO& io = ImGui::GetIO();
    // The font has to be held again each frame, as the list was just emptied and Draw looks it up
    // there.
    io.Fonts->SetTexID(Hold(_font));
    io.DisplaySize = {Screen::Size().x, Screen::Size().y};
    io.DeltaTime = Time::UnscaledDelta();

    const std::span<const Finger> fingers = Input::RawFingers();
    io.MouseDown[0] = !fingers.empty() && !fingers[0].Lifted();
    // The library takes this position as no mouse at all, so nothing stays highlighted. A lifted
    // finger is still listed for one frame with its last position, so the release lands on the
    // widget under it.
    io.MousePos = fingers.empty() ? ImVec2(-FLT_MAX, -FLT_MAX)
                                  : ImVec2(fingers[0].position.x, io.DisplaySize.y - fingers[0].position.y);
    ImGui::NewFrame();
}

void ImmediateContext::CloseWhatIsOpen() {
    groups.clear();
    // Ends the windows, groups and pushed styles that are still open, so that the next layer
    // starts from a clean state.
    ImGui::ErrorCheckEndFrameRecover(nullptr);
}

void ImmediateContext::EndFrame() {
    ImGui::Render();
}

// The name is the bare pointer, which stays valid because _held shares ownership.
void* ImmediateContext::Hold(const std::shared_ptr<Texture>& texture) {
    if (std::ranges::count(_held, texture) == 0) _held.push_back(texture);
    return texture.get();
}

void ImmediateContext::Draw() {
    static std::vector<int> triangles;
    const ImDrawData& data = *ImGui::GetDrawData();
    Ui::SetPixelView();
    for (const ImDrawList* list : std::span(data.CmdLists, size_t(data.CmdListsCount))) {
        _mesh.Clear();
        SetVertices(_mesh, *list);
        for (const ImDrawCmd& command : list->CmdBuffer) {
            // Turns the library's bare pointer back into the shared one.
            const auto texture = std::ranges::find(_held, command.TextureId, &std::shared_ptr<Texture>::get);
            triangles.clear();
            for (const ImDrawIdx index : std::span(list->IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
                // Indices count from the command's own first vertex, while the mesh holds the
                // vertices of the whole list.
                triangles.push_back(int(index + command.VtxOffset));
            }
            _mesh.SetTriangles(triangles);
            const ImVec4& clip = command.ClipRect;
            // ClipRect holds left, top, right and bottom. On a display 800 high, (10, 100, 210,
            // 300) becomes x 10, y 500, 200 wide and 200 high.
            Graphics::SetScissor(Rect{clip.x, data.DisplaySize.y - clip.w, clip.z - clip.x, clip.w - clip.y});
            Ui::DrawFlat(_mesh, texture == _held.end() ? nullptr : *texture, {}, kWhite);
        }
    }
    // Otherwise the last command's clip would also cut what is drawn next.
    Graphics::SetScissor({});
}
