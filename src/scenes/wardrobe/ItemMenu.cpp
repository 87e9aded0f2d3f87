/*
 * Builds the menu that offers items at a station, along with its settings and the look that an
 * item has inside it. AddItemMenu creates the menu, hands it the builders for its pooled slots and
 * section backgrounds, and adds a hidden panel. Panel and sections are sheets skinned to four
 * corner nodes, so moving the corners resizes them without touching a mesh. LoadMenuSettings and
 * AddMenuLook can be called without the menu: they prepare what a placer or an item carries.
 */
#include "scenes/wardrobe/ItemMenu.h"

#include "core/Layers.h"
#include "core/sound/SoundDefinitions.h"
#include "engine/base/Json.h"
#include "engine/gfx/Art.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteRenderer.h"
#include "salon/itemmenu/GenericMenuSystemUI.h"

namespace {

constexpr float kFrameCorner = 0.085f;
constexpr float kSlotCorner = 0.05f;
constexpr float kWellInset = 0.02f;
constexpr float kSlotScale = 1.32f;
constexpr float kArrowRise = 0.06f;
constexpr Vec2 kDividerSize{0.9f, 0.016f};
constexpr float kDividerEnd = 0.007f;
// The upper right, since x grows towards the left here, as AddCorners shows.
constexpr Vec3 kMarkerPlace{-0.18f, 0.18f, 0.0f};
constexpr float kScreenMargin = 0.025f;
constexpr int kSlotPoolSize = 24;
constexpr int kSectionPoolSize = 2;

// Top left, top right, bottom right, bottom left.
using Corners = std::array<Node*, 4>;

// Left is at positive x, because the menu is seen from the side where x grows leftwards.
// AddSheet's bone numbers and BuildPanel both rely on this order of corners.
Corners AddCorners(Node& parent) {
    return {&parent.AddChild("top-left", {0.5f, 0.5f, 0.0f}), &parent.AddChild("top-right", {-0.5f, 0.5f, 0.0f}),
            &parent.AddChild("bottom-right", {-0.5f, -0.5f, 0.0f}),
            &parent.AddChild("bottom-left", {0.5f, -0.5f, 0.0f})};
}

// A picture that is stretched between four corners, but for a border that keeps its size.
SkinnedMeshRenderer& AddSheet(Node& parent, const Corners& corners, std::string_view art, float border, float inset) {
    const std::shared_ptr<Sprite> sprite = Sprite::Load(art);
    const float edge = 0.5f - inset;
    // The four grid lines, the same for rows and columns. With a border of 0.085 and no inset they
    // are -0.5, -0.415, 0.415 and 0.5.
    const std::array places{-edge, border - edge, edge - border, edge};
    // Gives the same lines in the picture, with the border as a share of its size. A border of
    // 0.05 in a picture 0.5 wide gives 0, 0.1, 0.9 and 1.
    const auto uvOf = [&](size_t line, float size) {
        return std::array{0.0f, border / size, 1.0f - border / size, 1.0f}[line];
    };

    // Three by three cells have 4 * 4 = 16 vertices. The grid is wanted for its triangles, while
    // places and UVs are replaced below, so the loops must keep to its order of vertices, row by
    // row.
    const std::shared_ptr<Mesh> mesh = Mesh::Grid({}, 3, 3);
    std::vector<Vec3> positions;
    std::vector<Vec2> uvs;
    for (size_t row = 0; row < places.size(); ++row) {
        for (size_t column = 0; column < places.size(); ++column) {
            positions.emplace_back(-places[column], places[row], 0.0f);
            uvs.emplace_back(uvOf(column, sprite->area.width), uvOf(row, sprite->area.height));
            const bool left = column < 2;
            // Ties each vertex to its nearest corner with full weight. Row 3, column 0 is at the
            // top left and gets bone 0; row 0, column 3 gets bone 2. The four vertices of a corner
            // cell thus move as one and keep the border's size, and only the cells between them
            // stretch.
            const int corner = row >= 2 ? (left ? 0 : 1) : (left ? 3 : 2);
            mesh->boneWeights.push_back({{corner}, {1.0f}});
        }
    }
    mesh->SetPositions(positions);
    mesh->SetUvs(0, uvs);

    auto& renderer = parent.AddChild("sheet").Add<SkinnedMeshRenderer>();
    renderer.mesh = mesh;
    // An override on the renderer, so sheets with different pictures can share a material.
    renderer.overrides.SetTexture("_MainTex", sprite->texture);
    renderer.bones.assign(corners.begin(), corners.end());
    // Takes the corners' present places as the rest pose, so it must come after the bones are
    // assigned and before a corner moves.
    renderer.BindAtRest();
    return renderer;
}

SpriteRenderer& AddPicture(Node& parent, std::string_view art, std::string_view material, const Vec3& place = {}) {
    SpriteRenderer& renderer = *AddArt(parent, art, place).Get<SpriteRenderer>();
    renderer.material = Material::Load(material);
    return renderer;
}

void AddShadow(Node& parent, std::string name, GenericMenuSystemObjectMeshShadow& shadow) {
    shadow.transform = &parent.AddChild(std::move(name));
    shadow.renderer = &shadow.transform->Add<MeshRenderer>();
}

// Whatever shows the item hangs under `root`, apart from the slot's own picture and the
// placeholder, so it can move or scale without them. Two mesh renderers sit on `root`, for solid
// and transparent looks, so reach them through their references and not by type.
GenericMenuSystemObject& BuildSlot(Node& node) {
    node.layer = Layers::ItemMenu;
    AddPicture(node, "art/item-menu/slot", "materials/item-menu#slot").GetNode().SetLocalScale(kSlotScale);

    auto& slot = node.Add<GenericMenuSystemObject>();
    slot.root = &node.AddChild("root");
    slot.defaultMeshReferences.renderer = &slot.root->Add<MeshRenderer>();
    slot.transparentMeshReferences.renderer = &slot.root->Add<MeshRenderer>();
    slot.spriteReferences.spriteRenderer = &slot.root->Add<SpriteRenderer>();
    AddShadow(*slot.root, "shadow", slot.meshShadow);
    AddShadow(node, "placeholder", slot.loadingShadow);

    // The marker shares its place with the placeholder, in the middle, so its picture is set off to the corner.
    slot.tutorialIcon = &node.AddChild("marker");
    AddPicture(*slot.tutorialIcon, "art/item-menu/new-marker", "materials/item-menu#marker", kMarkerPlace);
    return slot;
}

// Uses the slot's picture as a sheet, whose corners can be spread around a whole section. The
// corners are kept in the component for that purpose.
GenericMenuSystemSectionBackground& BuildSectionBackground(Node& node) {
    node.layer = Layers::ItemMenu;
    auto& background = node.Add<GenericMenuSystemSectionBackground>();
    background.backgroundCorners = AddCorners(node);
    background.renderer = &AddSheet(node, background.backgroundCorners, "art/item-menu/slot", kSlotCorner, 0.0f);
    return background;
}

void BuildPanel(GenericMenuSystemUI& menu) {
    Node& panel = menu.GetNode().AddChild("panel");
    const Corners corners = AddCorners(panel);
    menu.baseTransform = &panel;
    menu.backgroundTopLeft = corners[0];
    menu.backgroundTopRight = corners[1];
    menu.backgroundBottomRight = corners[2];
    menu.backgroundBottomLeft = corners[3];

    // Frame and well share the same corners and so resize together. The inset shifts the well's
    // vertices and not the corners, so its gap to the frame stays 0.02 at any size.
    menu.backgroundMeshRenderer = &AddSheet(panel, corners, "art/item-menu/frame", kFrameCorner, 0.0f);
    menu.backgroundMeshRenderer->material = Material::Load("materials/item-menu#frame");
    AddSheet(panel, corners, "art/item-menu/slot", kSlotCorner, kWellInset).material =
        Material::Load("materials/item-menu#well");

    menu.arrowTransform = &panel.AddChild("pointer");
    // The picture sits 0.06 above the pointer's node, so the node marks a spot below the arrow's
    // middle and turning it swings the arrow about that spot. The sort order draws the arrow over
    // the frame, whose material it shares.
    menu.arrowMeshRenderer =
        &AddPicture(*menu.arrowTransform, "art/item-menu/arrow", "materials/item-menu#frame", kUp * kArrowRise);
    menu.arrowMeshRenderer->sortOrder = 1;

    SpriteRenderer& divider = AddPicture(panel, "art/item-menu/divider", "materials/item-menu#slot");
    divider.SetSliced(kDividerSize, kDividerEnd);
    menu.horizontalDividerMeshRenderer = &divider;
    // The panel is hidden as a whole, while the menu's own node stays active.
    panel.SetActive(false);
}

// The keys do not match the field names: "flyOut", for one, feeds contentOpenCloseCurve. Check
// both sides when renaming.
void ReadCurves(GenericMenuSystemUI& menu, const Json& curves) {
    menu.openCurve = Vector2AnimationCurve::FromJson(curves["open"]);
    menu.closeCurve = Vector2AnimationCurve::FromJson(curves["close"]);
    menu.baseScaleOpenCurve = Curve::FromJson(curves["scaleOpen"]);
    menu.baseScaleCloseCurve = Curve::FromJson(curves["scaleClose"]);
    menu.contentOpenCloseCurve = Curve::FromJson(curves["flyOut"]);
    menu.contentAppearCurve = Curve::FromJson(curves["reappear"]);
    menu.tutorialIconCurve = Vector2AnimationCurve::FromJson(curves["markerPulse"]);
    menu.tutorialCurve = Curve::FromJson(curves["scrollHint"]);
}

void ReadGrid(GenericMenuSystemSettings& settings, const Json& json) {
    using enum ItemSelectionScrollType;
    settings.scrollType = json["scroll"].OneOf<ItemSelectionScrollType>(
        {{"none", None}, {"horizontal", Horizontal}, {"vertical", Vertical}, {"free", Free}});
    settings.frameSizeRows = json["rows"].Int();
    settings.frameSizeColumns = json["columns"].Int();
    // Sideways scrolling swaps the limits: the large default for rows becomes the limit for
    // columns, and the rows are held to the frame. With a default of 100 and 2 rows in the frame,
    // the result is 100 columns by 2 rows. The columns must be set first, before the row limit is
    // overwritten.
    if (settings.scrollType == Horizontal) {
        settings.contentMaxColumns = settings.contentMaxRows;
        settings.contentMaxRows = settings.frameSizeRows;
    } else {
        // For the other scroll types the columns are held to the frame, and the row limit keeps
        // its default.
        settings.contentMaxColumns = settings.frameSizeColumns;
    }
    settings.contentSpacing = json["spacing"].AsVec2();
    settings.padding = json["padding"].Float();
    settings.scrollPadding = json["scrollPadding"].AsVec2();
    settings.basePositionOffset = json["offset"].AsVec3();
    settings.contentScale = json["contentScale"].Float();
    settings.tutorialIconScale = json["markerScale"].Float();
    settings.hasHorizontalDivider = json["divider"].Bool();
}

void ReadMotion(GenericMenuSystemSettings& settings, const Json& json) {
    settings.openingTime = json["openingTime"].Float();
    settings.closingTime = json["closingTime"].Float();
    settings.pendingOpeningTime = json["pendingOpeningTime"].Float();
    settings.pendingClosingTime = json["pendingClosingTime"].Float();
    settings.selectionScale = json["selectionScale"].Float();
    settings.selectionTime = json["selectionTime"].Float();
    settings.selectionCurve = Curve::FromJson(json["selectionCurve"]);
    settings.unselectionTime = json["unselectionTime"].Float();
    settings.unselectionCurve = Curve::FromJson(json["unselectionCurve"]);
    settings.loadInAnimationDuration = json["loadInTime"].Float();
    settings.loadInAnimationCurve = Curve::FromJson(json["loadInCurve"]);
}

}  // namespace

GenericMenuSystemUI& AddItemMenu(Node& parent) {
    Node& node = parent.AddChild("Item menu");
    node.layer = Layers::ItemMenu;
    auto& menu = node.Add<GenericMenuSystemUI>();
    menu.screenMargin = kScreenMargin;
    menu.contentPoolCount = kSlotPoolSize;
    // A name and a builder, from which the menu can make its slots. BuildSlot therefore has to set
    // up a whole slot from a bare node.
    menu.contentPoolPrefab = {"slot", BuildSlot};
    menu.sectionBackgroundPoolCount = kSectionPoolSize;
    menu.sectionBackgroundPoolPrefab = {"section", BuildSectionBackground};
    ReadCurves(menu, Json::Load("curves/item-menu"));
    BuildPanel(menu);
    return menu;
}

std::shared_ptr<GenericMenuSystemSettings> LoadMenuSettings(std::string_view name) {
    // The general settings come first and the named ones replace them key by key, so a menu need
    // list only what differs. A nested value is replaced whole, not merged. Asking for the general
    // settings by name changes nothing.
    Json json = Json::Load("menus/items#items");
    for (const auto& [key, value] : Json::Load(name).Members()) {
        json.Set(key, value);
    }
    // A fresh object for each call, so a placer that changes its settings leaves the others alone.
    auto settings = std::make_shared<GenericMenuSystemSettings>();
    ReadGrid(*settings, json);
    ReadMotion(*settings, json);
    settings->hasTutorial = json["hasTutorial"].Bool();
    // One key drives both flags, so dragging and calling by touch timer cannot be set apart from
    // each other in the JSON.
    settings->canDragObjects = settings->canCallObjectsByTouchTimer = json["canDrag"].Bool();
    settings->closeOnContentSelect = json["closeOnSelect"].Bool();
    settings->menuOpenSound = SAEffect::FromJson(json["openSound"]);
    settings->menuCloseSound = SAEffect::FromJson(json["closeSound"]);
    settings->renderContentShadows = false;
    settings->loadInMesh = Sprite::Load("art/item-menu/spinner")->GetMesh();
    settings->loadInMaterial = Material::Load("materials/item-menu#spinner");
    return settings;
}

// Gives an item the data with which a slot shows it. The component is disabled and its node
// inactive, so none of this appears on the item itself.
GenericMenuSystemObject& AddMenuLook(Node& item, const Sprite& picture, std::shared_ptr<Material> material) {
    const Vec2 size = picture.area.Size();
    // Only the size is handed on, so the offset of the picture's area is dropped and the item sits
    // in the middle of its slot. The spans have to be copied by hand.
    auto centred = std::make_shared<Sprite>(picture.texture, size);
    centred->spans = picture.spans;

    Node& look = item.AddChild("menu look");
    look.SetActive(false);
    auto& prototype = item.Add<GenericMenuSystemObject>();
    prototype.SetEnabled(false);
    // Brings the longer side to 1 whatever the picture's size: 0.5 by 0.25 gets a factor of 2 and
    // becomes 1 by 0.5.
    prototype.scaleMultiplier = 1.0f / std::max(size.x, size.y);
    prototype.spriteReferences.spriteRenderer = &look.Add<SpriteRenderer>(std::move(centred));
    // A null material selects the common one for menu entries.
    prototype.spriteReferences.material = material ? std::move(material) : Material::Load("materials/item-menu#entry");
    return prototype;
}
