/*
 * Turns lines of the catalogue into item prototypes. A collection holds one pack of named
 * blueprints, and each of these keeps its line of JSON with a function that makes the prototype,
 * so reading a collection loads no art. Lashes have no blueprints: their prototypes are made
 * directly, around two materials that they share. The three builders all start from AddItem, which
 * sets the layer, scale, collider and sounds, and then change what differs for their kind of item.
 */
#include "scenes/wardrobe/Items.h"

#include "accessories/clothes/ClothAccessory.h"
#include "accessories/lashes/EyelashSet.h"
#include "core/Layers.h"
#include "engine/base/Json.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/Texture.h"
#include "engine/physics/Collider.h"
#include "salon/itemmenu/Catalogue.h"
#include "scenes/wardrobe/Garments.h"
#include "scenes/wardrobe/ItemMenu.h"
#include "scenes/wardrobe/ItemWords.h"

namespace {

constexpr std::string_view kCatalogue = "catalogue/items";
constexpr float kFlatScaleZ = 0.1f;
constexpr float kColliderDepth = 0.1f;
// Even an earring is big enough for a small finger.
constexpr float kSmallestTarget = 0.18f;
constexpr Vec2 kRoomInBox{0.37f, 0.26f};
constexpr float kLargestInBox = 1.7f;

// A loose garment is far smaller than a worn one.
constexpr float kLooseGarmentScale = 0.3f;
constexpr float kGarmentOnPileScale = 0.27f;
// Lashes are held close to the camera, in front of the magnifier.
constexpr float kLashesInHandScale = 0.7f;
constexpr int kLashColumns = 8;

AccessorySoundType SoundsOf(AccessoryType type) {
    switch (type) {
        case AccessoryType::Hat: return AccessorySoundType::HatSounds;
        case AccessoryType::Glasses: return AccessorySoundType::GlassesSounds;
        case AccessoryType::Clothing: return AccessorySoundType::ClothingSounds;
        case AccessoryType::MakeupStamp:
        case AccessoryType::EyelashSet: return AccessorySoundType::EyelashSounds;
        // Necklaces, earrings, clips and "other" have no sounds of their own and end up here. A
        // new type does too, until it gets a case.
        default: return AccessorySoundType::SmallMetallicSounds;
    }
}

// What every item has. `area` is what it covers around its node.
template <class T>
T& AddItem(Node& node, AccessoryType type, const Rect& area) {
    node.layer = Layers::Accessory;
    node.SetLocalScale({1.0f, 1.0f, kFlatScaleZ});
    // The minimum holds for width and height separately: a picture of 0.1 by 0.5 gets a collider
    // of 0.18 by 0.5.
    node.Add<BoxCollider>(Vec3(glm::max(area.Size(), kSmallestTarget), kColliderDepth), Vec3(area.Center(), 0.0f));

    // The scale at which each side would just fill its room. The smaller one wins, so that the
    // whole item fits undistorted: 0.74 by 0.26 gives 0.5 and 1.0, hence 0.5. A tiny item of 0.1
    // by 0.1 gives 3.7 and 2.6, and is held at 1.7.
    const Vec2 fit = kRoomInBox / area.Size();
    T& item = node.Add<T>();
    item.accessoryType = type;
    item.accessorySoundType = SoundsOf(type);
    item.scaleMultiplierInsideBox = std::min({fit.x, fit.y, kLargestInBox});
    return item;
}

// Its node is the middle of its picture, so that it turns and grows in place.
void BuildAccessory(Node& node, const Json& line) {
    const std::shared_ptr<Sprite> sprite = Sprite::Load(line["art"].String());
    const Vec2 size = sprite->area.Size();
    AddItem<Accessory>(node, ReadAccessoryType(line["type"]), {-size.x / 2, -size.y / 2, size.x, size.y});
    // The sprite's area need not be centred on its own origin. With its centre at (0.1, 0.2) the
    // child moves to (-0.1, -0.2), which brings the middle of the picture onto the node and into
    // the centred collider.
    Node& picture = node.AddChild("picture", {-sprite->area.Center(), 0.0f});
    picture.Add<SpriteRenderer>(sprite).material = Material::Load("materials/wardrobe#item");
    AddMenuLook(node, *sprite);
}

// Adds no renderer here, unlike the other two builders: the picture reaches the garment through
// its cloth material. The area runs from -size.y up to 0, so the node is the middle of the
// garment's top edge, from which it hangs.
void BuildGarment(Node& node, const Json& line) {
    const std::shared_ptr<Sprite> sprite = Sprite::Load(line["art"].String());
    const Vec2 size = sprite->area.Size();
    auto& garment = AddItem<ClothAccessory>(node, AccessoryType::Clothing, {-size.x / 2, -size.y, size.x, size.y});
    // This and the next line replace values that AddItem has just set, so they must stay after it.
    // A garment thus has a fixed scale in its box, whatever the size of its picture.
    node.SetLocalScale({kLooseGarmentScale, kLooseGarmentScale, kFlatScaleZ});
    garment.scaleMultiplierInsideBox = kGarmentOnPileScale;
    garment.clothType = ReadClothType(line["cut"]);
    garment.clothMaterial = GarmentMaterial(*sprite);
    garment.draggableClothDetailTexture = Texture::Load("art/items/hanger");
    AddMenuLook(node, *sprite);
}

// Its node is the middle of the lid.
void BuildLashes(Node& node, const Json& line, const FalseLashes& shared) {
    using Lid = EyelashSet::EyelashSetPositionType;
    const std::shared_ptr<Sprite> sprite = Sprite::Load(line["art"].String());
    auto& set = AddItem<EyelashSet>(node, AccessoryType::EyelashSet, sprite->area);
    set.scaleMultiplierOutOfBox = kLashesInHandScale;
    set.eyelashSetPositionType = line["lid"].OneOf<Lid>({{"upper", Lid::Upper}, {"lower", Lid::Lower}});
    // The catalogue's number is cast to the enum as it stands, so the enum's values must keep
    // their meaning for as long as the catalogue uses them.
    set.eyelashSetType = Eyelash::EyelashSetType(line["set"].Int());
    set.defaultLength = line["length"].Float();

    auto& renderer = node.Add<MeshRenderer>();
    renderer.mesh = Mesh::Grid(sprite->area, kLashColumns, 1);
    renderer.material = shared.material;
    // The material belongs to all the sets, so each picture goes into its own renderer's
    // overrides. Set on the material, it would show on every set of lashes.
    renderer.overrides.SetTexture("_MainTex", sprite->texture);
    AddMenuLook(node, *sprite, shared.menuMaterial);
}

// Wraps a builder that returns nothing in the form that Template takes, which hands back the node.
std::shared_ptr<ItemPrototype> MakePrototype(const std::string& name, std::function<void(Node&)> build) {
    return std::make_shared<ItemPrototype>(Template<Node>(name, [build = std::move(build)](Node& node) -> Node& {
        build(node);
        return node;
    }));
}

std::shared_ptr<ReferenceBlueprint> ReadBlueprint(const std::string& name, const Json& line) {
    // Only garments have a "cut", and their "type" is never read, as clothing has no word in
    // kItemTypeWords. The line is captured by value because the prototype may be made long after
    // the loop over the catalogue has ended.
    const auto build = [line](Node& node) { line.Has("cut") ? BuildGarment(node, line) : BuildAccessory(node, line); };
    auto blueprint = std::make_shared<ReferenceBlueprint>();
    blueprint->name = blueprint->referenceName = name;
    blueprint->reference = {name, [name, build] { return MakePrototype(name, build); }};
    return blueprint;
}

std::shared_ptr<GMSCollection> ReadCollection(const Json& json) {
    using enum GMSPack::GMSPackType;
    auto pack = std::make_shared<GMSPack>();
    pack->gmsPackType = json["pack"].OneOf<GMSPack::GMSPackType>(
        {{"accessories", Accessories}, {"stickers", Stickers}, {"clothes", Clothes}});
    for (const auto& [name, line] : json["items"].Members()) {
        pack->referenceBlueprintsList.push_back(ReadBlueprint(name, line));
    }
    auto collection = std::make_shared<GMSCollection>();
    collection->gmsPackList.push_back(std::move(pack));
    return collection;
}

}  // namespace

AccessoryType ReadAccessoryType(const Json& json) {
    return json.OneOf<AccessoryType>(kItemTypeWords);
}

std::shared_ptr<GMSCollection> LoadCollection(std::string_view name) {
    return Assets::Shared<GMSCollection>(name, [name] { return ReadCollection(Json::Load(name)); });
}

std::vector<std::shared_ptr<GMSCollection>> LoadAllCollections() {
    std::vector<std::shared_ptr<GMSCollection>> collections;
    for (const auto& member : Json::Load(kCatalogue).Members()) {
        // Member "hats" becomes "catalogue/items#hats". The name is the key of the shared asset,
        // so it must be spelt just as others pass it to LoadCollection, or they would get a second
        // collection.
        collections.push_back(LoadCollection(fmt::format("{}#{}", kCatalogue, member.first)));
    }
    return collections;
}

FalseLashes LoadFalseLashes() {
    // Each builder copies this rather than `lashes`: the copies point to the same two materials,
    // but don't carry along the prototypes made so far. The menu's material is a copy, so that
    // recolouring lashes leaves the other entries of the menu alone.
    const FalseLashes shared{
        {}, Material::Load("materials/wardrobe#lashes"), Material::Load("materials/item-menu#entry")->Copy()};
    FalseLashes lashes = shared;
    for (const auto& member : Json::Load("catalogue/lashes").Members()) {
        const auto build = [line = member.second, shared](Node& node) { BuildLashes(node, line, shared); };
        lashes.sets.push_back(MakePrototype(member.first, build));
    }
    return lashes;
}
