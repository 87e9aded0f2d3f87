/*
 * Adds the icons from which a station's items are pulled: a box with a lid, a pile of clothes and
 * a box of lashes. All three start in AddPlacer, which registers the tool, adds its icon and loads
 * the menu's settings. Each then says where its items come from and turns named nodes of the
 * drawing into the places where an item appears, so the art must contain those nodes.
 */
#include "scenes/wardrobe/Boxes.h"

#include "accessories/box/ToolAccessoryPlacer.h"
#include "accessories/lashes/EyelashMaterialSetter.h"
#include "accessories/lashes/ToolGUIEyelashPlacer.h"
#include "engine/physics/Collider.h"
#include "scenes/salon/StationKit.h"
#include "scenes/wardrobe/ItemMenu.h"
#include "scenes/wardrobe/Items.h"

namespace {

constexpr float kFlatScaleZ = 0.1f;
constexpr float kItemZ = 0.02f;  // between a box's inside and its front
constexpr float kItemDip = 0.03f;
constexpr float kItemReach = 0.15f;
constexpr float kWidestBox = 0.4f;
constexpr float kOpenDelay = 0.2f;
constexpr float kRiseDelay = 0.12f;
constexpr float kHangerRise = 0.15f;

// Changes the drawing's own node and does not make a new one. It keeps the x and y that the art
// gives, so a second call on the same marker would add `rise` again.
Node& Marker(const Node& art, std::string_view name, float itemScale, float rise = 0.0f) {
    Node& marker = art.Require(name);
    marker.SetLocalPosition({marker.LocalPosition().x, marker.LocalPosition().y + rise, kItemZ});
    marker.SetLocalScale({itemScale, itemScale, kFlatScaleZ});
    return marker;
}

template <class Placer>
Placer& AddPlacer(StationKit& kit, std::string_view art, std::string_view menu) {
    kit.AddTool<ToolAccessoryPlacer>(ToolType::AccessoriesPlacer);
    auto& placer = kit.AddIcon<Placer>(ToolType::AccessoriesPlacer, {art});
    placer.hasMenuSystem = true;
    placer.menuSystemSettings = LoadMenuSettings(menu);
    placer.decreaseSensitivityToStartDrag = true;
    placer.randomizeAppearRotation = true;
    // The counter is scaled to fit the window, and items must not be.
    placer.accessoriesParentTransform = &kit.node;
    placer.boxAnimationTransform = &StationKit::ArtOf(placer);
    return placer;
}

// A finger on the item counts as one on its box.
void FitLidAndItem(ToolGUIAccessoryPlacer& box) {
    Node& art = StationKit::ArtOf(box);
    // A cast to a reference throws std::bad_cast if the icon's collider is not a box.
    auto& target = dynamic_cast<BoxCollider&>(*box.collider);
    box.boxAnimation = &art.Add<ClipPlayer>("clips/box");
    box.boxOpenDelay = kOpenDelay;
    box.accessoryAppearTimeOffset = kRiseDelay;
    // Scale 0 at the start lets the item grow out of nothing on its way to the end marker.
    box.appearStartTransform = &Marker(art, "item-start", 0.0f);
    // Items shrink to suit a narrow box: a target 0.3 wide gives 0.3 / 0.4 = 0.75, and from 0.4
    // upwards the scale stays 1.
    box.appearEndTransform = &Marker(art, "item-end", std::min(target.size.x / kWidestBox, 1.0f), -kItemDip);
    box.shadowTransform = &art.Require("item-shadow");

    // Moves the target's top to 0.15 above the end marker and leaves its bottom in place. With the
    // bottom at -0.2 and the marker at 0.25, the height becomes 0.25 + 0.15 + 0.2 = 0.6 and the
    // centre 0.1. The marker must have been placed already, since its dip counts.
    const float bottom = target.center.y - target.size.y / 2;
    target.size.y = box.appearEndTransform->LocalPosition().y + kItemReach - bottom;
    target.center.y = bottom + target.size.y / 2;
}

}  // namespace

void AddAccessoryBox(StationKit& kit, std::string_view art, std::string_view collection) {
    auto& box = AddPlacer<ToolGUIAccessoryPlacer>(kit, art, "menus/items#items");
    box.accessoriesCollection = LoadCollection(collection);
    box.spawnNext = true;
    FitLidAndItem(box);
}

void AddClothesPile(StationKit& kit, std::string_view art, std::string_view collection) {
    auto& pile = AddPlacer<ToolGUIAccessoryPlacer>(kit, art, "menus/items#items");
    pile.accessoriesCollection = LoadCollection(collection);
    pile.spawnNext = true;

    // A pile has no lid, so it gets no clip or delays and its touch target stays as it is. Its
    // items appear at full size, 0.15 above the marker in the art.
    const Node& drawing = StationKit::ArtOf(pile);
    drawing.Require("top").SetActive(false);
    pile.appearStartTransform = &Marker(drawing, "item-start", 0.0f);
    pile.appearEndTransform = &Marker(drawing, "item-end", 1.0f, kHangerRise);
    pile.shadowTransform = &drawing.Require("item-shadow");
}

void AddLashBox(StationKit& kit) {
    auto& box = AddPlacer<ToolGUIEyelashPlacer>(kit, "art/tools/lash-box", "menus/items#lashes");
    FitLidAndItem(box);

    const FalseLashes lashes = LoadFalseLashes();
    // The lash sets take the place of the collection that the other two load.
    box.eyelashes = lashes.sets;
    auto& setter = box.GetNode().Add<EyelashMaterialSetter>();
    setter.eyelashPlacer = &box;
    setter.materialSetters = {{lashes.material}, {lashes.menuMaterial}};
}
