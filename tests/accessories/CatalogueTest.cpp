/*
 * These tests cover the catalogue of wearable items from its data to its use. Some read the real
 * assets and check that names are unique, that each item builds and that the ready-made characters
 * refer only to known items. Others fill a registry by hand to pin down its handling of gaps,
 * duplicates, loading, release and the order of body parts. Tasks move on only when a test steps
 * the frames, so results are read after a Step.
 */
#include <set>

#include "accessories/AccessoryManager.h"
#include "accessories/clothes/ClothAccessory.h"
#include "accessories/clothes/ClothManager.h"
#include "engine/base/Json.h"
#include "mainmenu/MainMenuManager.h"
#include "salon/itemmenu/Catalogue.h"
#include "salon/itemmenu/GenericMenuSystemObject.h"
#include "salon/itemmenu/GenericMenuSystemObjectWrapper.h"
#include "scenes/wardrobe/Items.h"
#include "scenes/wardrobe/Wardrobe.h"
#include "support/EngineTest.h"

namespace {

using CatalogueTest = EngineTest;

// A root to hold the registries, without the street and the book.
struct BareMenu : MainMenuManager {
    void Init() override {}
    void Setup() override {}
    void LateSetup() override {}
    void Tick() override {}
    void OnQuit() override {}
};

// The reference inside is left unset. That does not matter for lookups by name, but makes building
// the item fail, which a later test relies on.
std::shared_ptr<ReferenceBlueprint> Entry(const std::string& name) {
    auto entry = std::make_shared<ReferenceBlueprint>();
    entry->name = entry->referenceName = name;
    return entry;
}

// Lets a test choose the exact collections, where AddWardrobe would set up the menu's own
// registry.
AccessoryManager& NewRegistry(std::vector<std::shared_ptr<GMSCollection>> collections) {
    auto& registry = Node::Create("Registry").Add<AccessoryManager>();
    registry.accessoryCollections = std::move(collections);
    return registry;
}

TEST_F(CatalogueTest, EveryItemBuildsUnderANameOfItsOwnAndEveryCutIsOffered) {
    std::set<std::string> names;
    std::set<ClothType> cuts;
    for (const auto& collection : LoadAllCollections()) {
        for (const auto& entry : collection->Entries()) {
            SCOPED_TRACE(entry->referenceName);
            // The set spans all collections, so a name used in two of them fails as well.
            EXPECT_TRUE(names.insert(entry->referenceName).second);
            const auto item = entry->reference.Load();
            // An assertion and not an expectation, because the lines below use the component.
            ASSERT_TRUE(item->Get<Accessory>());
            EXPECT_TRUE(item->Get<GenericMenuSystemObject>());
            // A worn garment is saved under its prototype's name.
            EXPECT_EQ(item->Get<Accessory>()->GetAccessoryName(), entry->referenceName);
            if (const auto* garment = item->Get<ClothAccessory>()) cuts.insert(garment->clothType);
        }
    }
    // The set keeps each cut once, so the sizes match only when every ClothType has at least one
    // garment.
    EXPECT_EQ(std::ssize(cuts), kClothTypeCount);
}

TEST_F(CatalogueTest, ThePreMadeCharactersWearOnlyWhatItHolds) {
    AccessoryManager& registry = NewRegistry(LoadAllCollections());
    // Goes through whatever files the folder holds, so a new character is checked without a change
    // here.
    for (const auto& file : std::filesystem::directory_iterator(Assets::PathOf("characters/pre-made", ""))) {
        SCOPED_TRACE(file.path().stem());
        const Json look = Json::Load("characters/pre-made/" + file.path().stem().string());
        // Without this, a file with no clothes would pass, as the loop below would have nothing to
        // check.
        EXPECT_GT(look["cloth"].Size(), 0u);
        for (const Json& cloth : look["cloth"].Items()) {
            EXPECT_TRUE(registry.GetAccessoryBlueprintFromName(cloth.String()));
        }
        // Each set is itself a list, of objects that name their item.
        for (const Json& set : look["itemSets"].Items()) {
            for (const Json& item : set.Items()) {
                EXPECT_TRUE(registry.GetAccessoryBlueprintFromName(item["item"].String()));
            }
        }
    }
}

TEST_F(CatalogueTest, TheRegistrySkipsEmptySlotsAndKeepsTheFirstOfTwoNames) {
    const auto first = Entry("hat");
    const auto collection = std::make_shared<GMSCollection>();
    collection->gmsPackList = {nullptr, std::make_shared<GMSPack>()};
    collection->gmsPackList[1]->referenceBlueprintsList = {nullptr, first, Entry("hat"), Entry("clip")};
    // The missing pack adds nothing, while the empty slot and the second hat both count: 1 + 1 + 1
    // + 1 = 4.
    EXPECT_EQ(collection->GetTotalGMSObjects(), 4);
    AccessoryManager& registry = NewRegistry({nullptr, collection});

    // A blank name finds nothing and, unlike the unknown "boot" below, leaves no line in the log.
    EXPECT_FALSE(registry.GetAccessoryBlueprintFromName(" "));
    EXPECT_EQ(log.Count("2 - "), 0);
    // Compares pointers, so the second entry called "hat" would not do.
    EXPECT_EQ(registry.GetAccessoryBlueprintFromName("hat"), first);
    EXPECT_TRUE(registry.GetAccessoryBlueprintFromName("clip"));
    EXPECT_FALSE(registry.GetAccessoryBlueprintFromName("boot"));
    EXPECT_EQ(log.Count("2 - boot"), 1);
    EXPECT_EQ(log.Count("Duplicate keys in accessories"), 1);
}

TEST_F(CatalogueTest, TheMainMenusManagerMakesItemsAndFreesOnlyThose) {
    Build([] { AddWardrobe(Node::Create("Menu").Add<BareMenu>()); });
    ASSERT_TRUE(AccessoryManager::Instance());
    EXPECT_TRUE(ClothManager::Instance()->GetClothBlueprintFromName("hoodie-cat"));
    AccessoryManager& registry = *AccessoryManager::Instance();
    const auto making = registry.InstantiateAccessory("hat-crown", nullptr);
    // This entry has a name but nothing to load.
    const auto broken = registry.InstantiateAccessory(Entry("nothing"), nullptr);
    // Both tasks need frames to finish before their results are read.
    Step(2);
    // The failure stays in the task and is thrown only when the result is asked for.
    EXPECT_THROW(broken.Result(), AssetError);

    const Ref<Accessory> made = making.Result();
    // Made without the registry, so the registry does not know it.
    const Ref<Accessory> stray = &Node::Create("stray").Add<Accessory>();
    made->FreeAccessory();
    stray->FreeAccessory();
    // The release shows in the references a frame later: the registry's own item is gone, while
    // the stray one stays and is logged.
    Step();
    EXPECT_FALSE(made);
    EXPECT_TRUE(stray);
    EXPECT_EQ(log.Count("Accessory stray was not released properly"), 1);
}

TEST_F(CatalogueTest, MenuEntriesLoadOneAFrame) {
    std::vector<std::unique_ptr<IGenericMenuSystemObjectWrapper>> entries;
    std::vector<Task<Ref<GenericMenuSystemObject>>> loads;
    for (const auto& blueprint : LoadCollection("catalogue/items#glasses")->Entries()) {
        // The wrappers are kept in a list so that they outlive the loads they started.
        entries.push_back(std::make_unique<GenericMenuSystemObjectReferenceBlueprintWrapper>(blueprint));
        loads.push_back(entries.back()->GetGenericMenuSystemObject());
    }
    for (int frame = 1; frame <= std::ssize(loads); ++frame) {
        Step();
        // Exactly one more load is done after each frame: 1 after the first, 2 after the second.
        // Both a burst and a stall would fail.
        EXPECT_EQ(std::ranges::count_if(loads, [](const auto& load) { return load.Done(); }), frame);
    }

    const Ref<GenericMenuSystemObject> prototype = loads.front().Result();
    ASSERT_TRUE(prototype);
    entries.front()->Unload();
    // The reference turns false only once the unloaded prototype is really gone, which takes a
    // frame.
    Step();
    EXPECT_FALSE(prototype);
}

TEST_F(CatalogueTest, BodyPartsAreTriedInTheOrderOfTheItemsType) {
    using enum BodyCollider::BodyColliderType;
    const auto part = [](BodyCollider::BodyColliderType type) {
        auto& collider = Node::Create("part").Add<BodyCollider>();
        collider.colliderType = type;
        return &collider;
    };
    // Index 0 is the head, 1 the face and 2 the neck; the expected lists below use these.
    const std::vector parts{part(Head), part(Face), part(Neck)};
    AccessoryManager& registry = NewRegistry({});
    // The hair is not among the parts passed in. The registry adds it from its own field.
    BodyCollider* hair = registry.hairCollider = part(Hair);
    registry.attachingPriorities = {{AccessoryType::Hat, {Hair, Face}}, {AccessoryType::Necklace, {Neck}}};

    const auto order = [&](AccessoryType type) { return registry.CharacterCollidersToPrioritizedList(parts, type); };
    // Hair and face come first, as the hat's list says; head and neck follow in the order they
    // were given.
    EXPECT_EQ(order(AccessoryType::Hat), (std::vector{hair, parts[1], parts[0], parts[2]}));
    // Only the neck is listed, so head and face keep their order and the hair goes last.
    EXPECT_EQ(order(AccessoryType::Necklace), (std::vector{parts[2], parts[0], parts[1], hair}));
    // A type without a list gets four null places, one for each of the three parts and one for the
    // hair.
    EXPECT_EQ(order(AccessoryType::Earring), std::vector<BodyCollider*>(4, nullptr));
}

}  // namespace
