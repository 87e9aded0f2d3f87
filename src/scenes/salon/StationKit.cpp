/*
 * Turns a builder's requests into tool nodes, icon nodes and a row of icons on the counter.
 * DressIcon measures an icon's drawing and notes its width in _row, and LayOutRow later turns
 * those notes into positions, so it has to run once the icons are there. Tools hang below the
 * game's node and are listed in the tool manager, which FindTool asks, so the kits of several
 * stations share one tool per type.
 */
#include "scenes/salon/StationKit.h"

#include "core/game/Game.h"
#include "core/sound/SoundDefinitions.h"
#include "engine/gfx/Art.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "engine/physics/Collider.h"
#include "render/layout/WindowFitter.h"
#include "salon/tools/IconShadows.h"
#include "salon/tools/ToolManager.h"

namespace {

constexpr float kRowWidth = 1.17f;
constexpr float kSmallestGap = 0.02f;
constexpr float kLargestGap = 0.1f;
constexpr float kNarrowestTarget = 0.16f;
constexpr float kLowestTarget = 0.24f;
constexpr float kTargetMarginBelow = 0.05f;
constexpr float kTargetDepth = 0.05f;
constexpr float kShadowArtWidth = 0.19f;
constexpr float kGlowArtSize = 0.42f;

template <class Sound>
std::shared_ptr<Sound> LoadSound(std::string_view name) {
    if (name.empty()) return nullptr;
    return name.starts_with("audio") ? Sound::Load(name) : Sound::OfClip(name);
}

void AddClips(ClipPlayer& player, const IconLook& look) {
    for (std::shared_ptr<Clip> clip : Clip::LoadAll(look.clips.empty() ? "clips/icon" : look.clips)) {
        if (clip->name == Name("idleUse") && !look.motion.empty()) {
            // The loaded clip is shared, so the motion's tracks go into a copy; appended in place,
            // they would reach its other holders too.
            clip = std::make_shared<Clip>(*clip);
            const std::shared_ptr<Clip> motion = Clip::Load(look.motion);
            clip->tracks.insert(clip->tracks.end(), motion->tracks.begin(), motion->tracks.end());
        }
        player.AddClip(clip);
    }
}

void AddGlow(Node& lift, const Bounds& ink) {
    Node& glow = AddArt(lift, "art/tools/glow", {ink.center.x, ink.center.y, -0.004f});
    glow.SetLocalScale(
        {std::max(ink.Size().x / kGlowArtSize * 1.3f, 0.85f), std::max(ink.Size().y / kGlowArtSize, 0.8f), 1.0f});
    glow.Get<Renderer>()->tint.a = 0.0f;
}

void AddShadow(Node& icon, Node& art, const Bounds& ink) {
    Node& shadow = AddArt(icon, "art/tools/shadow", {ink.center.x, 0.0f, -0.008f});
    shadow.SetLocalScale({std::max(ink.Size().x / kShadowArtWidth, 0.8f), 1.0f, 1.0f});
    shadow.Get<Renderer>()->material = Material::Load("materials/icon-shadow");
    auto& blob = shadow.Add<ToolGUIShadow>();
    blob.toolBase = &art;
    blob.ground = icon.Parent();
}

}  // namespace

Bounds InkBounds(const Node& art, const Node& frame) {
    std::optional<Bounds> ink;
    for (Renderer* renderer : art.AllInChildren<Renderer>()) {
        const Bounds bounds = renderer->WorldBounds().Transformed(frame.WorldToLocal());
        // The first box seeds the union, so the origin is not drawn into it; art without a
        // renderer makes value() throw below.
        if (!ink) ink = bounds;
        ink->Include(bounds);
    }
    return ink.value();
}

Node& StationKit::Counter() {
    if (_counter) return *_counter;
    _counter = &node.AddChild("Counter");
    WindowFitter::Keep(*_counter, [counter = _counter](float factor) {
        counter->SetLocalScale({factor, factor, 1.0f});
        // Keeps the counter top still while the rest shrinks towards it: at factor 0.5, height
        // 0.838 becomes 0.419 and is raised by 0.419 again.
        counter->SetLocalPosition(kUp * kFootHeight * (1.0f - factor));
    });
    return *_counter;
}

Node& StationKit::ArtOf(const ToolGUI& icon) {
    return icon.GetNode().Require("art");
}

Tool* StationKit::FindTool(ToolType type) const {
    return game.toolManager->ToolTypeToTool(type);
}

Node& StationKit::NewToolNode(ToolType type) {
    return game.GetNode().AddChild(fmt::format("Tool {}", ToString(type)));
}

void StationKit::RegisterTool(Tool& tool, ToolType type, const ToolSounds& sounds) {
    tool.type = type;
    tool.toolSelectSound = LoadSound<SAEffect>(sounds.select);
    tool.toolDeselectSound = LoadSound<SAEffect>(sounds.deselect);
    tool.toolActionSound = LoadSound<SAEffect>(sounds.action);
    tool.toolActionLoopSound = LoadSound<SALoop>(sounds.loop);
    tool.toolActionLoopStartSound = LoadSound<SAEffect>(sounds.loopStart);
    tool.toolActionLoopEndSound = LoadSound<SAEffect>(sounds.loopEnd);
    game.toolManager->tools.push_back(&tool);
}

Node& StationKit::NewIconNode(ToolType type, const IconLook& look) {
    const std::string name = fmt::format("{} icon", ToString(type));
    const Vec3 at = look.at.value_or(Vec3());
    return look.parent ? look.parent->AddChild(name, at) : Counter().AddChild(name, at + kUp * kFootHeight);
}

void StationKit::DressIcon(ToolGUI& icon, ToolType type, const IconLook& look) {
    Node& top = icon.GetNode();
    Node& rig = top.AddChild("rig");
    Node& lift = rig.AddChild("lift");
    Node& art = AddArt(lift, look.art);
    art.name = "art";
    art.SetLocalScale(look.scale);
    art.SetLocalEuler({0.0f, 0.0f, look.tilt});

    // Taken in the icon's space after scale and tilt are set, so the glow, shadow and collider fit
    // the drawing as it stands.
    const Bounds ink = InkBounds(art, top);
    AddGlow(lift, ink);
    if (look.shadow) AddShadow(top, art, ink);

    const float bottom = ink.Min().y - kTargetMarginBelow;
    // The target grows upwards when it is too low: ink from 0 to 0.1 gives a bottom of -0.05 and a
    // height of 0.15, raised to 0.24.
    const float height = std::max(ink.Max().y - bottom, kLowestTarget);
    const float width = look.parent ? ink.Size().x : std::max(ink.Size().x, kNarrowestTarget);
    auto& collider =
        top.Add<BoxCollider>(Vec3(width, height, kTargetDepth), Vec3(ink.center.x, bottom + height / 2, 0.0f));

    icon.tool = type;
    icon.collider = &collider;
    icon.newToolAnimation = &rig.Add<ClipPlayer>();
    icon.unboxingObject = &art;
    AddClips(*icon.newToolAnimation, look);

    _iconArt.emplace_back(look.art);
    // Icons with a place or a parent of their own stay out of the row, so LayOutRow does not move
    // them.
    if (!look.at && !look.parent) _row.push_back({&top, &collider, width, ink.center.x});
}

void StationKit::LayOutRow() {
    if (_row.empty()) return;
    float inked = 0.0f;
    for (const RowEntry& entry : _row) {
        inked += entry.width;
    }
    const float count = float(_row.size());
    // Four icons 0.2 wide share the spare 0.37 as gaps of 0.0925 and fill the row exactly. Eight
    // of 0.16 overflow, get the smallest gap of 0.02, reach a length of 1.44 and are scaled by
    // about 0.81.
    const float gap = Clamp((kRowWidth - inked) / count, kSmallestGap, kLargestGap);
    const float length = inked + gap * count;
    const float scale = std::min(kRowWidth / length, 1.0f);

    float left = length / 2;
    for (const RowEntry& entry : _row) {
        const float slot = entry.width + gap;
        // x falls from left to right on the screen. Subtracting the centre puts the ink, not the
        // pivot, in the middle of the slot.
        entry.icon->SetLocalPosition({(left - slot / 2 - entry.centre) * scale, kFootHeight, 0.0f});
        entry.icon->SetLocalScale(scale);
        entry.collider->size.x = slot;  // small fingers find no dead ground between two icons
        left -= slot;
    }
}

void AddEmptyTools(Game& game) {
    StationKit kit(game, game.GetNode());
    for (int i = 0; i < kToolTypeCount; ++i) {
        // Run too early, this would claim a type with a ToolEmpty, and a later AddTool for the
        // real class would fail its cast.
        if (!game.toolManager->ToolTypeToTool(ToolType(i))) kit.AddTool<ToolEmpty>(ToolType(i));
    }
}
