/*
 * Builds the node tree of the loader: a flat camera, a manager with its own clip player, and three
 * graphics below one scaled node. Each graphic plays its own clip through its own player, and the
 * manager gets pointers to all of them.
 */
#include "core/boot/LoadingManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/gfx/Art.h"
#include "scenes/boot/BootScenes.h"
#include "scenes/common/Stage.h"

namespace {

constexpr float kGraphicScale = 0.85f;

LoaderGraphic* AddGraphic(Node& parent, std::string_view art, Name loop) {
    Node& node = AddArt(parent, art);
    auto& graphic = node.Add<LoaderGraphic>();
    graphic.animation = &node.Add<ClipPlayer>("clips/loader");
    graphic.animation->autoPlay = loop;
    // The three graphics start with different clips but share this end name, so the set in
    // "clips/loader" has to hold it for each of them.
    graphic.animationEndName = "Done";
    return &graphic;
}

}  // namespace

void BuildLoaderScene() {
    Node& loader = Node::Create("Loader");
    AddFlatCamera(loader, "Camera");

    Node& graphics = loader.AddChild("graphics");
    graphics.SetLocalScale(kGraphicScale);

    auto& manager = loader.Add<LoadingManager>();
    manager.loaderAnimation = &loader.Add<ClipPlayer>("clips/loader");
    manager.loaderAnimation->autoPlay = "Hidden";
    manager.loadingGraphics = {AddGraphic(graphics, "art/ui/loader-scissors", "Snip"),
                               AddGraphic(graphics, "art/ui/loader-duck", "Bathe"),
                               AddGraphic(graphics, "art/ui/loader-dryer", "Blow")};
}
