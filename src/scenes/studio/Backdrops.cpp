/*
 * Turns the backdrop catalogue into a menu collection with a single pack of photo backgrounds.
 * Every catalogue entry becomes a blueprint holding a recipe for its item, and the picture is
 * loaded only when that recipe builds a node. AddPhotoBackgroundsManager gives a node a manager
 * with a collection of its own.
 */
#include "scenes/studio/Backdrops.h"

#include "engine/base/Json.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "salon/itemmenu/GenericMenuSystemObject.h"
#include "salon/photo/PhotoBackgroundItem.h"
#include "salon/photo/PhotoBackgroundsManager.h"
#include "scenes/wardrobe/ItemMenu.h"

namespace {

constexpr std::string_view kCatalogue = "catalogue/backdrops";
// One unit square, so the scale of a node is also the size of its picture.
constexpr Vec2 kSize{1.0f};

// One texture serves both the backdrop's mesh and its look in the menu. The item stays visible
// when called, as hiding is switched off.
void BuildBackdrop(Node& node, const std::string& art, int index) {
    const std::shared_ptr<Texture> picture = Texture::Load(art);
    auto& item = node.Add<PhotoBackgroundItem>();
    item.backgroundIndex = index;
    item.meshRenderer = &node.Add<MeshRenderer>();
    item.meshRenderer->mesh = Mesh::Quad(kSize);
    item.meshRenderer->material = Material::Showing(picture);
    AddMenuLook(node, Sprite(picture, kSize)).hideObjectOnCall = false;
}

std::shared_ptr<ReferenceBlueprint> MakeBlueprint(const std::string& name, const std::string& art, int index) {
    // Name, art and index are captured by value, since the catalogue entry they come from is gone
    // by the time a backdrop is built.
    const Template<Node> backdrop(name, [art, index](Node& node) -> Node& {
        BuildBackdrop(node, art, index);
        return node;
    });
    auto blueprint = std::make_shared<ReferenceBlueprint>();
    blueprint->name = blueprint->referenceName = name;
    blueprint->canDisplayTutorialIcon = false;
    // The reference holds a function, not an item: each call makes a new prototype around a copy
    // of the template.
    blueprint->reference = {name, [backdrop] { return std::make_shared<ItemPrototype>(backdrop); }};
    return blueprint;
}

}  // namespace

std::shared_ptr<GMSCollection> LoadBackdrops() {
    auto pack = std::make_shared<GMSPack>();
    pack->gmsPackType = GMSPack::GMSPackType::PhotoBackgrounds;
    BlueprintList& list = pack->referenceBlueprintsList;
    for (const auto& [name, art] : Json::Load(kCatalogue).Members()) {
        // The index is the list's length before the push, so three entries get 0, 1 and 2. It
        // follows the catalogue's order, and inserting an entry shifts the index of all that come
        // after it.
        list.push_back(MakeBlueprint(name, art.String(), int(list.size())));
    }
    auto collection = std::make_shared<GMSCollection>();
    collection->gmsPackList.push_back(std::move(pack));
    return collection;
}

PhotoBackgroundsManager& AddPhotoBackgroundsManager(Node& node) {
    auto& manager = node.Add<PhotoBackgroundsManager>();
    manager.backgroundsCollection = LoadBackdrops();
    return manager;
}
