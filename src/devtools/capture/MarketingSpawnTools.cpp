/*
 * Lays out still copies of the stations' tools in a row under trans. Setup starts the row at that
 * node's position and takes the stations in order; icons that pass the filter are copied as trees
 * of nodes with renderers only, then put at the next place. _currentPos carries on from one
 * station to the next, so they all share one row.
 */
#include "devtools/capture/MarketingSpawnTools.h"

#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/SpriteRenderer.h"
#include "paint/color/ColorPickerUniversal.h"
#include "salon/stations/Station.h"
#include "salon/tools/ToolGUI.h"

namespace {

// Null for what cannot stand still, such as particles.
Renderer* AddSameShape(Renderer& original, Node& node) {
    if (const auto* sprite = dynamic_cast<SpriteRenderer*>(&original)) return &node.Add<SpriteRenderer>(sprite->sprite);
    const auto* mesh = dynamic_cast<MeshRenderer*>(&original);
    if (!mesh) return nullptr;

    auto& copy = node.Add<MeshRenderer>();
    copy.mesh = mesh->mesh;
    // A skinned mesh is baked into a new mesh of its own. Baking into the one shared just before
    // would overwrite the original's.
    if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(&original); skinned && skinned->mesh) {
        copy.mesh = std::make_shared<Mesh>();
        skinned->Bake(*copy.mesh);
    }
    return &copy;
}

void CopyRenderer(Renderer& original, Node& node) {
    Renderer* copy = AddSameShape(original, node);
    // The node stays without a renderer, so its children still have their parent.
    if (!copy) return;
    copy->material = original.material;
    copy->overrides = original.overrides;
    copy->tint = original.tint;
    copy->sortOrder = original.sortOrder;
    copy->SetEnabled(original.Enabled());
}

// The nodes and what they show, without any behaviour or camera.
Node& AddStillCopy(const Node& original, Node& parent) {
    // Local values keep the children in the same layout under any parent; the caller places the
    // topmost copy afterwards.
    Node& copy = parent.AddChild(original.name, original.LocalPosition());
    copy.SetLocalRotation(original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());
    copy.SetActive(original.ActiveSelf());
    for (const auto& component : original.Components()) {
        if (auto* renderer = dynamic_cast<Renderer*>(component.get())) CopyRenderer(*renderer, copy);
    }
    for (const Node* child : original.Children()) {
        AddStillCopy(*child, copy);
    }
    return copy;
}

}  // namespace

void MarketingSpawnTools::Setup() {
    _tools.clear();
    _currentPos = trans->Position();
    for (const Station* station : stations) {
        SpawnToolsForStation(*station);
    }
}

Vec3 MarketingSpawnTools::GetnextPos() {
    // Returns the old place and moves on: from x = 0 with a step of 2, successive calls give 0, 2
    // and 4.
    return std::exchange(_currentPos, _currentPos + stepBetweenTools);
}

void MarketingSpawnTools::SpawnToolsForStation(const Station& station) {
    std::vector<ToolGUI*> icons = station.GetNode().AllInChildren<ToolGUI>(true);
    // Filtered before any place is taken, so dropped icons leave no gaps in the row.
    CleanToolGuis(icons);
    for (const ToolGUI* icon : icons) {
        Node& copy = AddStillCopy(icon->GetNode(), *trans);
        copy.SetPosition(GetnextPos());
        // Set as a world rotation, since the copy hangs under another parent than the icon and its
        // local rotation alone could turn it differently.
        copy.SetRotation(icon->GetNode().Rotation());
        _tools.push_back(&copy);
    }
}

void MarketingSpawnTools::CleanToolGuis(std::vector<ToolGUI*>& icons) {
    std::erase_if(icons, [](const ToolGUI* icon) {
        return icon->tool == ToolType::None || icon->tool == ToolType::PhotoFaceChanger ||
               icon->GetNode().GetInChildren<ColorPickerUniversal>(true);
    });
}
