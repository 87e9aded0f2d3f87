#include <set>

#include "accessories/AccessoryFalling.h"
#include "accessories/AccessoryManager.h"
#include "accessories/ShadowManager.h"
#include "accessories/box/ToolGUIAccessoryPlacer.h"
#include "accessories/clothes/ClothAccessory.h"
#include "accessories/clothes/ClothManager.h"
#include "accessories/clothes/DraggableCloth.h"
#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/CharacterReferences.h"
#include "character/parts/CharacterAccessories.h"
#include "character/parts/CharacterClothes.h"
#include "character/parts/CharacterEyes.h"
#include "character/parts/CharacterLayeredRenderer.h"
#include "character/record/SerializedCharacterAccessories.h"
#include "character/record/SerializedCharacterParts.h"
#include "core/device/ConditionalLock.h"
#include "core/game/AnimationCurveManager.h"
#include "core/game/Game.h"
#include "core/gui/SalonGUIManager.h"
#include "core/sound/SASource.h"
#include "core/sound/SoundDefinitions.h"
#include "core/touch/SimplyTouch.h"
#include "drive/driver/Driver.h"
#include "drive/driver/SalonView.h"
#include "engine/app/Screen.h"
#include "engine/base/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Properties.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/sound/SoundSource.h"
#include "hair/CharacterHairs.h"
#include "hair/ribbon/CustomLineRenderer.h"
#include "hair/ribbon/HairRenderer.h"
#include "hair/strand/Hair.h"
#include "hair/worker/MultithreadedUpdateManager.h"
#include "paint/color/ColorManager.h"
#include "render/scene/CameraManager.h"
#include "salon/itemmenu/Catalogue.h"
#include "salon/itemmenu/GenericMenuSystemUI.h"
#include "salon/stations/StationManager.h"
#include "support/EngineTest.h"
#include "support/Expect.h"

namespace {

// How far up the screen an item from a box rides above the finger.
constexpr Vec2 kBelowItem{0.0f, 0.165f};
constexpr float kFallTime = 1.5f;

class Wardrobe : public testing::Test {
protected:
    void EnterAt(const std::string& station) { driver.Run("seat 0; station " + station + "; wait 1"); }
    void TearDown() override { EXPECT_EQ(driver.Errors(), std::vector<std::string>()); }

    static Character& Model() { return *Game::Instance()->characterManager->characterInstance; }
    static GenericMenuSystemUI& Menu() { return *Game::Instance()->guiManager->genericMenuSystem; }
    static AccessoryManager& Manager() { return *AccessoryManager::Instance(); }
    static ToolGUIAccessoryPlacer& Box(size_t icon) {
        return dynamic_cast<ToolGUIAccessoryPlacer&>(*SalonView::Icons(*Game::Instance()).at(icon));
    }
    static const std::vector<Ref<Accessory>>& Worn() {
        Game::Instance()->updateManager->WaitForThread();
        return Model().characterAccessories->accessories();
    }
    static Hair& VisibleStrand() {
        return **std::ranges::find(Model().characterHairs->hairs, false, &Hair::isVisuallyRemoved);
    }
    static std::string WornGarment() { return Model().characterClothes->GetCloth()->GetAccessoryName(); }

    // What is neither worn nor in a box.
    static int LooseItems() {
        return int(std::ranges::count_if(Node::AllInScene<Accessory>(), [](const Accessory* item) {
            return item->IsLive() && !item->placed && !item->insideBox;
        }));
    }
    static std::vector<std::string> InBoxes(AccessoryType type) {
        std::vector<std::string> names;
        for (const Accessory* item : Node::AllInScene<Accessory>()) {
            if (item->insideBox && item->accessoryType == type) names.push_back(item->GetAccessoryName());
        }
        return names;
    }
    static Accessory* InBox(AccessoryType type) {
        const std::vector<Accessory*> items = Node::AllInScene<Accessory>();
        const auto item = std::ranges::find_if(
            items, [type](const Accessory* a) { return a->insideBox && a->accessoryType == type; });
        return item == items.end() ? nullptr : *item;
    }
    static Vec2 PlaceOf(const Accessory& item) {
        const Vec3 seen = Game::Instance()->cameraManager->mainCamera->WorldToViewport(item.GetNode().Position());
        return {seen.x, 1.0f - seen.y};
    }

    // Takes a box's item to where the finger stops, and lets go.
    void Carry(const std::string& from, Vec2 finger) { driver.Stroke(0.8f, {driver.Place(from), finger, finger}); }
    Ref<Accessory> Put(const std::string& from, Vec2 place) {
        Carry(from, place + kBelowItem);
        driver.Wait(0.1f);
        return Worn().empty() ? nullptr : Worn().back();
    }
    void Load(std::vector<SerializedAccessory> items) {
        SerializedCharacterAccessories record;
        record.accessories = std::move(items);
        Worn();
        const Task<> loading = record.Load(*Model().characterAccessories);
        driver.WaitUntil("the items", [&] { return loading.Done(); });
        driver.Step();
    }
    static SerializedAccessory Saved(const std::string& name, int strand, int collider, int point = 0) {
        SerializedAccessory item;
        item.accessoryName = name;
        item.hairObjectToFollowID = strand;
        item.transformToFollowID = collider;
        item.pointIndex = point;
        item.scale = 1.0f;
        return item;
    }

    // Where a dropped item stuck: the strand it follows, or the node it is fixed to.
    struct Stuck {
        const Hair* strand = nullptr;
        const Node* parent = nullptr;
    };
    // Makes an item and drops it with the middle of its bounds at a place on the character's plane, where they are
    // seen as they are; what it stuck to is read, and the character's items are taken off again.
    Stuck DropAt(const std::string& name, const std::function<Vec2(Vec2 half)>& middle, float scale = 1.0f,
                 std::optional<AccessoryType> type = {}) {
        const Task<Ref<Accessory>> making = Manager().InstantiateAccessory(name, nullptr);
        driver.WaitUntil("the item", [&] { return making.Done(); });
        Accessory& item = *making.Result();
        if (type) item.accessoryType = *type;
        Node& node = item.GetNode();
        node.SetLocalScale(node.LocalScale() * Vec3(scale, scale, 1.0f));
        const Vec3 onPlane(0.0f, 0.0f, Model().characterRootPos.z);
        node.SetPosition(onPlane);
        const Bounds bounds = item.collider->WorldBounds();
        node.SetPosition(onPlane + Vec3(middle(Vec2(bounds.extents)), 0.0f) - bounds.center + onPlane);
        Worn();
        Model().characterAccessories->TryPlaceAccessory(item);
        const Stuck stuck{item.hairObjectToFollow.Get(), item.placed ? node.Parent() : nullptr};
        Model().characterAccessories->DestroyExistingAccessories();
        return stuck;
    }

    ScratchFolder folder;
    Driver driver{{.dataDir = folder.Path(), .draw = false}};
};

TEST_F(Wardrobe, ABoxsMenuScrollsToItsStartAndGivesTheEntryThatIsTapped) {
    EnterAt("HatsGlasses");
    driver.Run("tap icon0; wait 0.6");
    ASSERT_TRUE(Menu().IsOpenForThisToolGUI(Box(0)));

    driver.Run("stroke 0.3 entry0 0.95,0.5; wait 1.5");
    const auto second = Box(0).accessoriesList.at(1);
    EXPECT_TRUE(second->HaveTutorial());
    const Vec2 place = driver.Place("entry1");
    driver.Run("tap entry1; wait 0.6");
    EXPECT_TRUE(Menu().IsClosed());
    EXPECT_EQ(InBoxes(AccessoryType::Hat), std::vector{second->referenceName});
    EXPECT_FALSE(second->HaveTutorial());

    // One box's menu gives way to another's, and comes back where it was.
    driver.Run("tap icon1; wait 0.6");
    EXPECT_TRUE(Menu().IsOpenForThisToolGUI(Box(1)));
    driver.Run("tap icon0; wait 1");
    EXPECT_TRUE(Menu().IsOpenForThisToolGUI(Box(0)));
    EXPECT_NEAR(driver.Place("entry1").x, place.x, 0.01f);
}

TEST_F(Wardrobe, SectionsStartOnAFreshRowAndWideEntriesLieAtTheirMiddle) {
    EnterAt("HatsGlasses");
    GenericMenuSystemSettings& settings = *Box(0).menuSystemSettings;
    settings.scrollType = ItemSelectionScrollType::Vertical;
    settings.contentMaxRows = 999;
    settings.contentMaxColumns = 4;
    settings.contentSpacing = Vec2(0.25f);
    settings.sectionDistance = {0.0f, 0.1f};
    const GenericMenuSystemEntries all = Box(0).GetMenuSystemSections().at(0)->sectionObjects;
    const auto first = std::make_shared<GenericMenuSystemSection>(std::vector(all.begin(), all.begin() + 3));
    const auto second = std::make_shared<GenericMenuSystemSection>(std::vector(all.begin() + 3, all.end()));
    first->sectionMaterial = Material::Load("materials/item-menu#section");
    second->slotsPerItem = 2;
    Box(0).SetMenuSystemContent({first, second});
    driver.Run("tap icon0; wait 0.6; stroke 0.3 0.5,0.47 0.5,0.9; wait 1.5");

    const auto& shown = Menu().SectionInstances();
    const Vec3 origin = shown.at(0).sectionObjects.at(0)->GetNode().Position();
    const auto offset = [&](size_t entry) {
        return shown.at(1).sectionObjects.at(entry)->GetNode().Position() - origin;
    };
    EXPECT_NEAR(origin.y, Menu().backgroundTopLeft->Position().y - settings.padding / 2, 0.005f);
    ExpectNear(offset(0), {-0.125f, -0.35f, 0.0f}, 0.005f);
    ExpectNear(offset(3), {-0.625f, -0.6f, 0.0f}, 0.005f);
    EXPECT_TRUE(shown[0].background);
    EXPECT_FALSE(shown[1].background);
    // Only what is in view stays loaded.
    EXPECT_TRUE(shown[1].sectionObjects.front()->spriteReferences.spriteRenderer->sprite);
    EXPECT_FALSE(shown[1].sectionObjects.at(6)->spriteReferences.spriteRenderer->sprite);
}

TEST_F(Wardrobe, AnEntryThatIsPulledOrHeldComesOutUnderTheFinger) {
    EnterAt("Accessories");
    driver.Run("tap icon1; wait 0.6; down 0 entry2; wait 1.2");
    EXPECT_TRUE(Manager().IsDraggingAccessory());
    EXPECT_FALSE(Menu().IsOpen());

    driver.Run("move 0 0.5,0.5; wait 0.3; up 0; wait 0.5; tap icon1; wait 0.6");
    const Vec2 entry = driver.Place("entry3");
    Carry("entry3", entry - Vec2(0.0f, 0.12f));
    EXPECT_EQ(Worn().size(), 2u);
    EXPECT_EQ(InBoxes(AccessoryType::HeadDecoration), std::vector{Worn().back()->GetAccessoryName()});
}

TEST_F(Wardrobe, OverlappingChoicesAndAnAbandonedPullLeaveNothingBehind) {
    EnterAt("HatsGlasses");
    Box(0).CallMenuSystemContentIndex(0, 3);
    Box(0).CallMenuSystemContentIndex(0, 5);
    driver.Wait(0.2f);
    EXPECT_EQ(InBoxes(AccessoryType::Hat), std::vector{Box(0).accessoriesList.at(5)->referenceName});

    driver.Run("tap icon0; wait 0.6");
    const Vec2 entry = driver.Place("entry2");
    driver.Down(0, entry);
    driver.Move(0, entry - Vec2(0.0f, 0.07f));
    driver.Up(0);
    driver.Wait(0.2f);
    EXPECT_FALSE(Manager().IsDraggingAccessory());
    EXPECT_EQ(LooseItems(), 0);
    EXPECT_EQ(InBoxes(AccessoryType::Hat).size(), 1u);
}

// The entries ride with the frame as it opens, also where it is moved to stay on the screen: from the first frame on,
// some of them lie inside it.
TEST_F(Wardrobe, AMenuOpensWithItsEntriesInsideItsFrame) {
    EnterAt("HatsGlasses");
    const auto inside = [] {
        const Bounds frame = Menu().backgroundMeshRenderer->WorldBounds();
        int count = 0;
        for (const GenericMenuSystemSectionInstance& section : Menu().SectionInstances()) {
            for (const GenericMenuSystemObject* entry : section.sectionObjects) {
                count += frame.Contains(entry->GetNode().Position());
            }
        }
        return count;
    };
    for (const std::string icon : {"icon0", "icon1"}) {
        driver.Run("tap " + icon);
        for (int frame = 0; frame < 20; ++frame) {
            driver.Step();
            EXPECT_GT(inside(), 0) << icon << ", frame " << frame;
        }
        driver.Run("tap " + icon + "; wait 1");
    }
}

TEST_F(Wardrobe, AChoiceOutsideTheBoxsSectionsOrEntriesGivesNothing) {
    EnterAt("HatsGlasses");
    ToolGUIAccessoryPlacer& box = Box(0);
    const std::vector<std::string> before = InBoxes(AccessoryType::Hat);
    const int entries = int(box.accessoriesList.size());
    for (const auto& [section, index] : {std::pair(-1, 0), std::pair(1, 0), std::pair(7, 1), std::pair(0, entries)}) {
        box.CallMenuSystemContentIndex(section, index);
        driver.Wait(0.2f);
        EXPECT_EQ(InBoxes(AccessoryType::Hat), before) << section << ", " << index;
    }
}

// An entry held under the finger leans after it, less far than the finger went, until it is pulled out.
TEST_F(Wardrobe, AHeldEntryLeansTheWayTheFingerGoes) {
    EnterAt("HatsGlasses");
    driver.Run("tap icon0; wait 0.6");
    const Vec2 place = driver.Place("entry2");
    const auto placeOf = [](const GenericMenuSystemObject& entry) {
        const Vec3 seen = Game::Instance()->cameraManager->mainCamera->WorldToViewport(entry.GetNode().Position());
        return Vec2(seen.x, 1.0f - seen.y);
    };
    const GenericMenuSystemObject* held = nullptr;
    for (const GenericMenuSystemSectionInstance& section : Menu().SectionInstances()) {
        for (const GenericMenuSystemObject* entry : section.sectionObjects) {
            if (Distance(placeOf(*entry), place) < 0.001f) held = entry;
        }
    }
    ASSERT_TRUE(held);
    driver.Down(0, place);
    driver.Step(2);
    for (const Vec2& move : {Vec2(0.01f, -0.01f), Vec2(-0.01f, -0.01f), Vec2(0.01f, 0.0f), Vec2(-0.01f, 0.0f)}) {
        driver.Move(0, place + move);
        driver.Step(3);
        const Vec2 lean = placeOf(*held) - place;
        EXPECT_GT(lean.x * move.x, 0.0f) << move.x << ", " << move.y;
        EXPECT_LT(std::abs(lean.x), std::abs(move.x)) << move.x << ", " << move.y;
        EXPECT_GE(lean.y * move.y, 0.0f) << move.x << ", " << move.y;
    }
    EXPECT_FALSE(Manager().IsDraggingAccessory());
    driver.Up(0);
}

// As its menu opens, a box pulses by the opening curve and then stands at its size; as the menu closes, by the
// closing one.
TEST_F(Wardrobe, ABoxPulsesByItsCurveAsItsMenuOpensAndCloses) {
    EnterAt("HatsGlasses");
    ToolGUIAccessoryPlacer& box = Box(0);
    const Node& body = *box.boxAnimationTransform;
    const Vec3 size = body.LocalScale();
    const AnimationCurveManager& curves = *Game::Instance()->curveManager;
    for (const bool opens : {true, false}) {
        SCOPED_TRACE(opens);
        const auto& curve = opens ? curves.toolGuiGmsOpenCurve : curves.toolGuiGmsCloseCurve;
        opens ? box.OnMenuSystemOpen() : box.OnMenuSystemClose();
        float phase = 0.0f;
        int pulsing = 0;
        for (int frame = 0; frame < 120; ++frame) {
            driver.Step();
            const Vec3 pulse =
                phase < 1.0f
                    ? curve.Evaluate(phase = std::min(phase + Time::Delta() / curve.Duration(), curve.Duration()))
                    : Vec3(1.0f);
            pulsing += pulse != Vec3(1.0f);
            EXPECT_NEAR(Distance(body.LocalScale(), size * pulse), 0.0f, 1e-4f) << frame;
        }
        EXPECT_GT(pulsing, 5);
    }
}

// An entry swells to the items menu's 1.18 of its size in the 0.2 s that the finger stays on it, and shrinks back in
// 0.15 s once the finger lifts.
TEST_F(Wardrobe, AnEntryUnderTheFingerSwellsAndShrinksBackOnceLetGo) {
    EnterAt("HatsGlasses");
    driver.Run("tap icon0; wait 0.6");
    const Vec2 place = driver.Place("entry2");
    const GenericMenuSystemObject* held = nullptr;
    for (const GenericMenuSystemSectionInstance& section : Menu().SectionInstances()) {
        for (const GenericMenuSystemObject* entry : section.sectionObjects) {
            const Vec3 seen = Game::Instance()->cameraManager->mainCamera->WorldToViewport(entry->GetNode().Position());
            if (Distance(Vec2(seen.x, 1.0f - seen.y), place) < 0.001f) held = entry;
        }
    }
    ASSERT_TRUE(held);
    const float size = held->initScale().x;
    EXPECT_NEAR(held->GetNode().LocalScale().x, size, 1e-4f);
    driver.Down(0, place);
    driver.Wait(0.25f);
    EXPECT_NEAR(held->GetNode().LocalScale().x, size * 1.18f, 1e-4f);
    driver.Up(0);
    driver.Wait(0.2f);
    EXPECT_NEAR(held->GetNode().LocalScale().x, size, 1e-4f);
}

// The first time a box's menu opens, its entries sway by the hint's curve, 0.09 one way at 1.5 s and the other at
// 2.7 s, to show that the row scrolls; the next time they keep still.
TEST_F(Wardrobe, AMenuOpenedForTheFirstTimeSwaysToShowThatItScrolls) {
    EnterAt("HatsGlasses");
    for (const bool first : {true, false}) {
        driver.Run("tap icon0; wait 0.5");
        const Node& entry = Menu().SectionInstances().at(0).sectionObjects.at(0)->GetNode();
        const float rest = entry.Position().x;
        driver.Wait(1.0f);
        EXPECT_NEAR(entry.Position().x - rest, first ? 0.09f : 0.0f, 0.01f) << first;
        driver.Wait(1.25f);
        EXPECT_NEAR(entry.Position().x - rest, first ? -0.09f : 0.0f, 0.01f) << first;
        driver.Run("tap icon0; wait 1");
    }
}

TEST_F(Wardrobe, AnIconHearsThatAChangeOfStationClosedItsMenu) {
    EnterAt("HatsGlasses");
    ToolGUIAccessoryPlacer& box = Box(0);
    driver.Run("tap icon0; wait 0.6");
    Game::Instance()->stationManager->SelectStationFromMultiToolBox(StationType::Clothes);
    driver.Wait(0.5f);
    EXPECT_TRUE(box.menuHasBeenOpened);
    EXPECT_TRUE(Menu().IsClosed());
}

TEST_F(Wardrobe, ABoxGivesItsItemToASlideAndOffersItsEntriesInTurn) {
    EnterAt("HatsGlasses");
    const BlueprintList& hats = Box(0).accessoriesList;
    ASSERT_GE(hats.size(), 3u);
    EXPECT_EQ(InBoxes(AccessoryType::Hat), std::vector{hats[0]->referenceName});

    // A box with a menu keeps its item under a finger that has barely moved, even once it is no tap.
    const Vec2 box = driver.Place("icon0");
    driver.Down(0, box);
    driver.Wait(1.0f);
    driver.Move(0, box - Vec2(0.0f, 0.015f));
    driver.Step(2);
    EXPECT_FALSE(Manager().IsDraggingAccessory());
    driver.Move(0, box - Vec2(0.0f, 0.03f));
    driver.Step(2);
    EXPECT_TRUE(Manager().IsDraggingAccessory());
    driver.Wait(1.0f);
    EXPECT_TRUE(InBoxes(AccessoryType::Hat).empty());

    // Leaving the station drops what the finger carries from the box.
    Game::Instance()->stationManager->SelectStationFromMultiToolBox(StationType::Clothes);
    driver.Step(2);
    EXPECT_FALSE(Manager().IsDraggingAccessory());
    driver.Up(0);
    driver.Wait(kFallTime);
    EXPECT_EQ(LooseItems(), 0);
    EXPECT_TRUE(Worn().empty());

    driver.Run("station HatsGlasses; wait 1");
    EXPECT_EQ(InBoxes(AccessoryType::Hat), std::vector{hats[1]->referenceName});

    // After the last entry the box starts again from the first.
    Box(0).CallMenuSystemContentIndex(0, int(hats.size()) - 1);
    driver.Wait(1.0f);
    EXPECT_EQ(InBoxes(AccessoryType::Hat), std::vector{hats.back()->referenceName});
    Carry("icon0", driver.Place("0.9,0.5"));
    driver.Wait(1.0f);
    EXPECT_EQ(InBoxes(AccessoryType::Hat), std::vector{hats[0]->referenceName});
}

// A box without a menu gives its item to a press, and one that does not move on offers the same entry again.
TEST_F(Wardrobe, ABoxWithoutAMenuGivesItsItemToAPressAndMayOfferItAgain) {
    EnterAt("HatsGlasses");
    ToolGUIAccessoryPlacer& box = Box(1);
    box.hasMenuSystem = false;
    box.spawnNext = false;
    const std::vector first{box.accessoriesList.at(0)->referenceName};
    ASSERT_EQ(InBoxes(AccessoryType::Glasses), first);

    for (int take = 0; take < 2; ++take) {
        driver.Down(0, driver.Place("icon1"));
        EXPECT_TRUE(Manager().IsDraggingAccessory());
        EXPECT_TRUE(InBoxes(AccessoryType::Glasses).empty());
        driver.Wait(0.5f);
        driver.Up(0);
        driver.Wait(kFallTime);
        EXPECT_EQ(InBoxes(AccessoryType::Glasses), first);
    }
    EXPECT_EQ(LooseItems(), 0);
    EXPECT_TRUE(Worn().empty());
}

TEST_F(Wardrobe, AnItemSinksIntoItsBoxWhileTheBoxsMenuIsOpen) {
    EnterAt("HatsGlasses");
    ToolGUIAccessoryPlacer& box = Box(0);
    const auto height = [&] {
        const std::vector<Accessory*> items = Node::AllInScene<Accessory>();
        const auto item = std::ranges::find_if(
            items, [](const Accessory* a) { return a->insideBox && a->accessoryType == AccessoryType::Hat; });
        return item == items.end() ? NAN : (*item)->GetNode().Position().y;
    };
    const float risen = box.appearEndTransform->Position().y;
    const float sunk = box.appearStartTransform->Position().y;
    ASSERT_GT(std::abs(risen - sunk), 0.02f);
    EXPECT_NEAR(height(), risen, 0.01f);

    driver.Run("tap icon0; wait 1.5");
    ASSERT_TRUE(Menu().IsOpenForThisToolGUI(box));
    EXPECT_NEAR(height(), sunk, 0.01f);
    driver.Run("tap icon0; wait 1.5");
    EXPECT_TRUE(Menu().IsClosed());
    EXPECT_NEAR(height(), risen, 0.01f);
}

// A box that keeps its item up while it is shut is no longer opening once it is open again, so it hears a press.
TEST_F(Wardrobe, ABoxThatKeptItsItemUpWhileShutTakesPressesOnceOpenAgain) {
    EnterAt("HatsGlasses");
    ToolGUIAccessoryPlacer& box = Box(0);
    box.hideAccessoryOnGmsOpen = false;
    box.CloseBox();
    driver.Wait(0.5f);
    box.OpenBox();
    driver.Wait(0.5f);
    ASSERT_EQ(InBoxes(AccessoryType::Hat).size(), 1u);

    driver.Down(0, driver.Place("icon0"));
    driver.Step(2);
    EXPECT_TRUE(Manager().IsTouchingPlacer());
    driver.Up(0);
    driver.Step(2);
    EXPECT_FALSE(Manager().IsTouchingPlacer());
}

// The icons are scaled, at rest and as they grow in and shrink away, and an item in a box is the size that its box
// shows it at: the lashes keep within their box, and an item shrinks away with its box.
TEST_F(Wardrobe, AnItemInItsBoxIsTheSizeThatItsBoxShowsItAt) {
    EnterAt("Eyelashes");
    ToolGUIAccessoryPlacer* box = nullptr;
    for (ToolGUI* icon : SalonView::Icons(*Game::Instance())) {
        if (!box) box = dynamic_cast<ToolGUIAccessoryPlacer*>(icon);
    }
    ASSERT_TRUE(box);
    const Node& end = *box->appearEndTransform;
    ASSERT_GT(std::abs(end.LocalScale().x - end.WorldScale().x), 0.05f);
    const auto expectShownSize = [&] {
        int items = 0;
        for (const Accessory* item : Node::AllInScene<Accessory>()) {
            if (!item->insideBox || item->GetNode().Parent() != box->accessoriesParentTransform) continue;
            EXPECT_NEAR(item->GetNode().WorldScale().x, end.WorldScale().x * item->scaleMultiplierInsideBox, 0.001f);
            ++items;
        }
        EXPECT_EQ(items, 1);
    };
    expectShownSize();

    box->GetNode().SetLocalScale(box->GetNode().LocalScale() * 0.5f);
    driver.Step();
    expectShownSize();
}

TEST_F(Wardrobe, EveryBoxCastsTheShadowOfItsItemIntoItself) {
    driver.Run("seat 0");
    int boxes = 0;
    for (const char* station : {"HatsGlasses", "Accessories", "Clothes", "Eyelashes", "MakeupStamps"}) {
        driver.Run(std::string("station ") + station + "; wait 1");
        for (ToolGUI* icon : SalonView::Icons(*Game::Instance())) {
            const auto* box = dynamic_cast<ToolGUIAccessoryPlacer*>(icon);
            if (!box) continue;
            ++boxes;
            ASSERT_TRUE(box->shadowTransform) << station;
            const Vec3 shadow = box->shadowTransform->Position();
            const Vec3 item = box->appearEndTransform->Position();
            EXPECT_NEAR(shadow.x, item.x, 0.02f) << station;
            EXPECT_LT(shadow.y, item.y) << station;
            EXPECT_NEAR(box->shadowTransform->LocalScale().x, 1.0f, 0.01f) << station;
        }
    }
    EXPECT_EQ(boxes, 10);
}

// Unpressed, and once its menu's pulse is over, a box stands at the size its drawing was made at.
TEST_F(Wardrobe, EveryBoxAtRestStandsAtItsDrawingsSize) {
    driver.Run("seat 0");
    for (const char* station : {"HatsGlasses", "Accessories", "Clothes", "Eyelashes", "MakeupStamps"}) {
        driver.Run(std::string("station ") + station + "; wait 1");
        for (ToolGUI* icon : SalonView::Icons(*Game::Instance())) {
            if (const auto* box = dynamic_cast<ToolGUIAccessoryPlacer*>(icon)) {
                ExpectNear(box->boxAnimationTransform->LocalScale(), Vec3(1.0f), 1e-4f);
            }
        }
    }
}

TEST_F(Wardrobe, AShadowStaysInItsBoxAsItSquashesAndShrinksAwayBehindTheItemTakenOut) {
    EnterAt("HatsGlasses");
    const ToolGUIAccessoryPlacer& box = Box(1);
    ASSERT_TRUE(box.shadowTransform);
    Node& shadow = *box.shadowTransform;
    const Node& drawing = *shadow.Parent();
    const Vec3 rest = shadow.Position();
    const Vec3 inBox = shadow.LocalPosition();
    const Vec3 size = shadow.LocalScale();

    // A pressed box squashes, and the shadow stays in its opening.
    const Vec3 boxSize = drawing.LocalScale();
    const Vec2 icon = driver.Place("icon1");
    driver.Down(0, icon);
    driver.Wait(0.5f);
    ASSERT_LT(drawing.LocalScale().y, boxSize.y * 0.95f);
    ExpectNear(shadow.LocalPosition(), inBox, 0.001f);
    ExpectNear(shadow.LocalScale(), size, 0.001f);

    driver.Move(0, icon - Vec2(0.0f, 0.05f));
    driver.Move(0, {0.5f, 0.4f});
    driver.Wait(1.0f);
    ASSERT_TRUE(Manager().IsDraggingAccessory());
    // Half a metre nearer than the box, it has followed the item across, down to 0.25 in front of the box, and gone.
    const Vec3 item = Manager().GetDraggedAccessory()->GetNode().Position();
    ASSERT_LT(item.z, rest.z - 0.5f);
    EXPECT_NEAR(shadow.Position().x, item.x, 0.001f);
    EXPECT_NEAR(shadow.Position().z, rest.z - 0.25f, 0.001f);
    EXPECT_LT(shadow.LocalScale().x, size.x * 0.01f);

    driver.Up(0);
    driver.Wait(kFallTime);
    EXPECT_EQ(InBoxes(AccessoryType::Glasses).size(), 1u);
    ExpectNear(shadow.LocalScale(), size, 0.001f);
}

TEST_F(Wardrobe, AHatFollowsItsStrandAndGlassesRideTheFaceAlsoWhenLoadedAgain) {
    EnterAt("HatsGlasses");
    const Ref<Accessory> hat = Put("icon0", driver.Place("crown"));
    const Ref<Accessory> glasses = Put("icon1", driver.Place("lips"));
    ASSERT_EQ(Worn().size(), 2u);
    ASSERT_TRUE(hat->hairObjectToFollow);
    EXPECT_EQ(glasses->GetNode().Parent(), &Model().characterReferences->colliders.faceCollider->GetNode());
    EXPECT_GT(glasses->GetNode().Position().z, hat->GetNode().Position().z);

    const Node& face = *glasses->GetNode().Parent();
    const auto onFace = [&](const Accessory& item) {
        return Vec3(Vec2(face.PointToLocal(item.GetNode().Position())), 0);
    };
    const Vec3 hatPlace = onFace(*hat);
    const Vec3 glassesPlace = onFace(*glasses);
    driver.Run("station Cutting");
    ExpectNear(onFace(*hat), hatPlace, 0.08f);
    ExpectNear(onFace(*glasses), glassesPlace, 0.001f);

    Load(SerializedCharacterAccessories(*Model().characterAccessories).accessories);
    EXPECT_FALSE(hat);
    ASSERT_EQ(Worn().size(), 2u);
    ExpectNear(onFace(*Worn()[0]), hatPlace, 0.08f);
    ExpectNear(onFace(*Worn()[1]), glassesPlace, 0.001f);
}

// A clip keeps to the nearest point of its strand from the third on, at its offset there, and keeps its own turn
// against the strand as the strand turns.
TEST_F(Wardrobe, AClipKeepsItsPlaceAndItsTurnOnTheStrand) {
    driver.Run("seat 0");
    Hair& strand = VisibleStrand();
    const CustomLineRenderer& ribbon = *strand.customLineRenderer;
    Node& holder = strand.GetNode();
    const auto pointAt = [&](int index) { return holder.PointToWorld(ribbon.points[size_t(index)].position); };
    const auto strandAngle = [&](int index) {
        const Vec3 step = pointAt(index - 1) - pointAt(index);
        return std::atan2(step.y, step.x) * kRadToDeg;
    };
    const struct {
        int near, follows;
        Vec2 offset;
    } cases[] = {{9, 9, {0.01f, -0.02f}}, {0, 2, {0.0f, 0.0f}}, {1, 2, {0.03f, 0.0f}}, {9, 2, {3.0f, 0.0f}}};
    for (const auto& [near, follows, offset] : cases) {
        SCOPED_TRACE(testing::Message() << "near point " << near << ", " << offset.x << " aside");
        const Task<Ref<Accessory>> making = Manager().InstantiateAccessory("clip-star", nullptr);
        driver.WaitUntil("the clip", [&] { return making.Done(); });
        Accessory& clip = *making.Result();
        Worn();
        const Vec3 place = pointAt(near) + holder.VectorToWorld({offset, 0.0f});
        clip.GetNode().SetPosition(place);
        clip.GetNode().SetEuler({0.0f, 0.0f, 30.0f});
        clip.AttachToHair(strand);
        clip.layerOrder = Model().layeredRenderer->GetLayerOrder();

        EXPECT_EQ(clip.pointIndex, follows);
        const Vec3 kept = holder.PointToWorld(ribbon.points[size_t(follows)].position + clip.positionOffset);
        ExpectNear(Vec3(Vec2(kept), 0.0f), Vec3(Vec2(place), 0.0f), 1e-4f);
        EXPECT_NEAR(clip.angle, strandAngle(follows) - 30.0f, 1e-3f);
        clip.UpdatePosition();
        ExpectNear(Vec3(Vec2(clip.GetNode().Position()), 0.0f), Vec3(Vec2(place), 0.0f), 1e-4f);
        EXPECT_NEAR(DeltaAngle(30.0f, clip.GetNode().Euler().z), 0.0f, 1e-3f);

        // The head tilts the strand by 20 degrees about its root.
        const Vec3 root = pointAt(0);
        const Vec3 turned = holder.Euler() + Vec3(0.0f, 0.0f, 20.0f);
        holder.SetEuler(turned);
        holder.SetPosition(holder.Position() + root - pointAt(0));
        clip.UpdatePosition();
        const Vec2 fromRoot = Vec2(place - root);
        const float turn = 20.0f * kDegToRad;
        const Vec2 expected = Vec2(root) + Vec2(fromRoot.x * std::cos(turn) - fromRoot.y * std::sin(turn),
                                                fromRoot.x * std::sin(turn) + fromRoot.y * std::cos(turn));
        ExpectNear(Vec3(Vec2(clip.GetNode().Position()), 0.0f), Vec3(expected, 0.0f), 1e-3f);
        EXPECT_NEAR(DeltaAngle(50.0f, clip.GetNode().Euler().z), 0.0f, 1e-2f);
        holder.SetEuler(turned - Vec3(0.0f, 0.0f, 20.0f));
        holder.SetPosition(holder.Position() + root - pointAt(0));
    }
}

// On back hair an item lies the salon's back-hair distance behind its layer and is pushed forward by 0.005 only;
// elsewhere it lies at its layer and is pushed by 0.05. Until it is taken out of a box it is not pushed at all.
TEST_F(Wardrobe, AnItemOnBackHairLiesBehindItsLayerAndIsPushedLess) {
    driver.Run("seat 0");
    ASSERT_GT(Manager().backHairAccessoriesPlaneZOffsetInGame, 0.05f);
    const auto strand = [](bool back) {
        return *std::ranges::find_if(Model().characterHairs->hairs, [back](const Hair* hair) {
            return hair->isBackHair == back && !hair->isVisuallyRemoved;
        });
    };
    const auto pushes = [](const Accessory& item) {
        std::set<float> pushes;
        for (const Renderer* renderer : item.GetNode().AllInChildren<Renderer>(true)) {
            const Properties::Value* push = renderer->overrides.Find(AccessoryManager::accessoriesAccessoriesPushZid());
            pushes.insert(push ? std::get<float>(*push) : 0.0f);
        }
        return pushes;
    };
    for (const bool back : {false, true}) {
        SCOPED_TRACE(back ? "back hair" : "front hair");
        Hair& hair = *strand(back);
        const Task<Ref<Accessory>> making = Manager().InstantiateAccessory("clip-star", nullptr);
        driver.WaitUntil("the clip", [&] { return making.Done(); });
        Accessory& clip = *making.Result();
        EXPECT_EQ(pushes(clip), std::set{0.0f});
        clip.SetPropertyBlockPushZ(Accessory::PushZType::InsideBox);
        EXPECT_EQ(pushes(clip), std::set{0.0f});

        clip.GetNode().SetPosition(hair.GetNode().PointToWorld(hair.customLineRenderer->points[5].position));
        Worn();
        clip.AttachToHair(hair);
        clip.layerOrder = Model().layeredRenderer->GetLayerOrder();
        Model().layeredRenderer->UpdateLayerOrder();
        ASSERT_GT(std::abs(clip.layerOrder->renderZOffset), 0.5f);
        clip.UpdatePosition();
        const float behind = back ? Manager().backHairAccessoriesPlaneZOffsetInGame : 0.0f;
        EXPECT_NEAR(clip.GetNode().Position().z, clip.layerOrder->renderZOffset - behind, 1e-5f);
        EXPECT_EQ(pushes(clip), std::set{back ? -0.005f : -0.05f});
    }
}

// A dropped item takes the strand that passes nearest its middle, within 0.1; only without one does it take the strand
// that its bounds touch, within 0.1 squared of 0.001.
TEST_F(Wardrobe, AnItemTakesTheStrandNearItsMiddleBeforeOneItsEdgeTouches) {
    driver.Run("seat 0");
    std::vector<std::pair<Hair*, Vec3>> points;
    for (Hair* strand : Model().characterHairs->hairs) {
        if (strand->isVisuallyRemoved || strand->customLineRenderer->isInvisible ||
            strand->hairType() == HairTypeEnum::Eyebrows)
            continue;
        for (const CustomLineVertex& vertex : strand->customLineRenderer->points)
            points.emplace_back(strand, strand->GetNode().PointToWorld(vertex.position));
    }
    const auto top = std::ranges::max_element(points, {}, [](const std::pair<Hair*, Vec3>& p) { return p.second.y; });
    const Vec2 crest(top->second);

    const auto drop = [&](const std::string& name, const std::function<Vec2(Vec2 half)>& middle, float scale = 1.0f) {
        return DropAt(name, middle, scale).strand;
    };
    const auto edgeAbove = [&](float gap) {
        return [=](Vec2 half) {
            EXPECT_GT(half.y + gap, 0.1f) << "the middle is near the hair";
            return crest + Vec2(0.0f, half.y + gap);
        };
    };
    const auto clipClearAt = [&](float height) {
        return [=](Vec2 half) {
            EXPECT_GT(height - half.y, 0.032f) << "the clip's edge touches the hair";
            return crest + Vec2(0.0f, height);
        };
    };
    // A clip pinched to its least size touches nothing from there.
    EXPECT_EQ(drop("clip-star", clipClearAt(0.09f), 0.3f), top->first);
    EXPECT_EQ(drop("clip-star", clipClearAt(0.11f), 0.3f), nullptr);
    EXPECT_EQ(drop("hat-crown", edgeAbove(0.02f)), top->first);
    EXPECT_EQ(drop("hat-crown", edgeAbove(0.04f)), nullptr);

    // Back hair counts 0.02 farther: a clip on a point of it takes a front strand that passes within 0.015.
    const auto behind = std::ranges::find_if(points, [&](const std::pair<Hair*, Vec3>& back) {
        return back.first->isBackHair && std::ranges::any_of(points, [&](const std::pair<Hair*, Vec3>& front) {
                   return !front.first->isBackHair && Distance(Vec2(front.second), Vec2(back.second)) < 0.015f;
               });
    });
    ASSERT_NE(behind, points.end());
    const Hair* taken = drop(
        "clip-star", [&](Vec2) { return Vec2(behind->second); }, 0.3f);
    ASSERT_TRUE(taken);
    EXPECT_FALSE(taken->isBackHair);

    // The middle on a point of a front strand, while the bounds also cover a point of a front strand before it.
    Vec2 crownHalf;
    drop("hat-crown", [&](Vec2 half) { return Vec2(1000.0f) + 0.0f * (crownHalf = half); });
    const auto chosen = std::ranges::find_if(points, [&](const std::pair<Hair*, Vec3>& candidate) {
        const auto& [strand, point] = candidate;
        return !strand->isBackHair && std::ranges::any_of(points, [&](const std::pair<Hair*, Vec3>& other) {
            const Vec2 apart = glm::abs(Vec2(other.second - point));
            return &other < &candidate && other.first != strand && !other.first->isBackHair && apart.x < crownHalf.x &&
                   apart.y < crownHalf.y;
        });
    });
    ASSERT_NE(chosen, points.end());
    EXPECT_EQ(drop("hat-crown", [&](Vec2) { return Vec2(chosen->second); }), chosen->first);
}

// Away from the hair a body part takes an item whose middle it holds before one that the item's edge only touches;
// glasses go to the face from any part; an item of the other kind on back hair over a body part takes the part, so
// as not to slip behind it.
TEST_F(Wardrobe, ABodyPartTakesAnItemByItsMiddleAndGlassesRideTheFace) {
    driver.Run("seat 0");
    using Area = BodyCollider::BodyColliderType;
    const auto carries = [](const BodyCollider* part) {
        return part && part->collider && part->colliderType != Area::Outside && part->colliderType != Area::Eye;
    };
    const std::vector<BodyCollider*> parts = Model().characterReferences->colliders.bodyColliders;
    const Node& face = Model().characterReferences->colliders.faceCollider->GetNode();
    const auto holds = [](const BodyCollider* part, Vec2 point) {
        const Bounds bounds = part->collider->WorldBounds();
        return bounds.Contains({point, bounds.center.z});
    };

    // A sticker whose middle lies in a part, while its edge reaches into a part tried before it.
    Vec2 half;
    DropAt("sticker-cat", [&](Vec2 extents) { return Vec2(1000.0f) + 0.0f * (half = extents); });
    const std::vector<BodyCollider*> order =
        Manager().CharacterCollidersToPrioritizedList(parts, AccessoryType::MakeupStamp);
    const BodyCollider* holder = nullptr;
    Vec2 middle;
    for (size_t later = 0; later < order.size() && !holder; ++later) {
        if (!carries(order[later]) || order[later]->colliderType == Area::Hair) continue;
        const Vec2 centre(order[later]->collider->WorldBounds().center);
        const bool earlierHolds = std::ranges::any_of(order.begin(), order.begin() + long(later), [&](auto* part) {
            return carries(part) && part->colliderType != Area::Hair && holds(part, centre);
        });
        const bool earlierTouched = std::ranges::any_of(order.begin(), order.begin() + long(later), [&](auto* part) {
            if (!carries(part) || part->colliderType == Area::Hair) return false;
            const Bounds bounds = part->collider->WorldBounds();
            return bounds.Intersects(Bounds({centre, bounds.center.z}, {half, 5.0f}));
        });
        if (!earlierHolds && earlierTouched) holder = order[later], middle = centre;
    }
    ASSERT_TRUE(holder);
    const Stuck sticker = DropAt("sticker-cat", [&](Vec2) { return middle; });
    EXPECT_FALSE(sticker.strand);
    EXPECT_EQ(sticker.parent, &holder->GetNode());

    // Glasses held by the head alone.
    const auto head = std::ranges::find(parts, Area::Head, &BodyCollider::colliderType);
    ASSERT_NE(head, parts.end());
    const Bounds headBounds = (*head)->collider->WorldBounds();
    const Vec2 aboveFace = Vec2(headBounds.center) + Vec2(0.0f, headBounds.extents.y * 0.9f);
    ASSERT_FALSE(face.Get<Collider>()->WorldBounds().Contains({aboveFace, face.Position().z}));
    EXPECT_EQ(DropAt(
                  "glasses-hearts", [&](Vec2) { return aboveFace; }, 0.3f)
                  .parent,
              &face);

    // An item of the other kind on a point of back hair that no front strand comes near, over a part of the body.
    std::vector<Vec2> front;
    std::vector<Vec2> back;
    for (const Hair* strand : Model().characterHairs->hairs) {
        if (strand->isVisuallyRemoved || strand->customLineRenderer->isInvisible) continue;
        for (const CustomLineVertex& vertex : strand->customLineRenderer->points)
            (strand->isBackHair ? back : front).emplace_back(strand->GetNode().PointToWorld(vertex.position));
    }
    const BodyCollider* under = nullptr;
    Vec2 onBackHair;
    for (const Vec2& point : back) {
        const bool alone = std::ranges::none_of(front, [&](Vec2 other) { return Distance(other, point) < 0.15f; });
        const auto part = std::ranges::find_if(parts, [&](auto* p) { return carries(p) && holds(p, point); });
        if (!alone || part == parts.end()) continue;
        under = *part;
        onBackHair = point;
        break;
    }
    ASSERT_TRUE(under);
    const Stuck other = DropAt(
        "clip-star", [&](Vec2) { return onBackHair; }, 0.3f, AccessoryType::Other);
    EXPECT_FALSE(other.strand);
    EXPECT_EQ(other.parent, &under->GetNode());
}

TEST_F(Wardrobe, TwoFingersScaleAndTurnAnItemWithinItsLimit) {
    EnterAt("HatsGlasses");
    const struct {
        const char *box, *place;
        float fromPixels, toPixels, fromDegrees, toDegrees, limit, turn;  // a limit of 0: the spread of the fingers
    } cases[] = {
        {"icon1", "lips", 60.0f, 200.0f, 175.0f, 185.0f, 2.0f, 25.0f},
        {"icon1", "lips", 200.0f, 20.0f, 12.0f, 2.0f, 0.3f, -25.0f},
        {"icon0", "crown", 60.0f, 200.0f, -5.0f, 5.0f, 1.75f, 25.0f},
        {"icon0", "crown", 100.0f, 130.0f, 90.0f, 94.0f, 0.0f, 10.0f},
    };
    for (const auto& [box, place, fromPixels, toPixels, fromDegrees, toDegrees, limit, turn] : cases) {
        SCOPED_TRACE(testing::Message() << box << " from " << fromPixels << " to " << toPixels);
        const Ref<Accessory> item = Put(box, driver.Place(place));
        ASSERT_TRUE(item);
        const float start = item->GetNode().LocalScale().x;
        const Vec2 first = PlaceOf(*item);
        const auto beside = [&](float pixels, float degrees) {
            return first + pixels * Vec2(std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)) / Screen::Size();
        };
        driver.Down(0, first);
        driver.Down(1, beside(fromPixels, fromDegrees));
        const float before = item->GetNode().Euler().z;
        driver.Move(1, beside(toPixels, toDegrees));
        driver.Wait(1.0f);
        EXPECT_NEAR(item->GetNode().LocalScale().x, limit > 0.0f ? limit : start * toPixels / fromPixels, 0.01f);
        EXPECT_NEAR(DeltaAngle(before, item->GetNode().Euler().z), turn, 0.5f);

        driver.Up(0);
        driver.Up(1);
        EXPECT_TRUE(item->placed);
    }
}

// A drop counts once 0.2 s have passed since the item was picked up or came out of its box, and, for one out of a box,
// once the finger has moved on from where it took it: the squares of its distances, a frame each, add up to 20.
TEST_F(Wardrobe, ADropCountsOnlyAfterAFifthOfASecondAndAFingerThatMovedOn) {
    EnterAt("HatsGlasses");
    for (const auto& [seconds, kept] : {std::pair{0.15f, false}, {0.3f, true}}) {
        const Ref<Accessory> item = Put("icon1", driver.Place("lips"));
        ASSERT_TRUE(item);
        const Vec2 at = PlaceOf(*item);
        driver.Down(0, at);
        driver.Wait(seconds);
        driver.Up(0);
        EXPECT_EQ(item->placed, kept) << seconds << " s";
    }

    EnterAt("Clothes");
    const std::string before = WornGarment();
    const float pixel = 1.0f / float(driver.Options().size.y);
    for (const auto& [pixels, worn] : {std::pair{0.0f, false}, {3.0f, true}}) {
        SCOPED_TRACE(testing::Message() << pixels << " pixels on");
        const Vec2 box = driver.Place("icon0");
        const Vec2 taken = box - Vec2(0.0f, 0.03f);
        driver.Down(0, box);
        driver.Wait(0.3f);
        driver.Move(0, taken);
        driver.Step(2);
        ASSERT_TRUE(Manager().IsDraggingAccessory());
        const Ref<ClothAccessory> garment = dynamic_cast<ClothAccessory*>(Manager().GetDraggedAccessory());
        driver.Move(0, taken - Vec2(0.0f, pixels * pixel));
        driver.Wait(0.6f);
        ASSERT_TRUE(Model().characterClothes->ClothOverDroppableArea(*garment));
        driver.Up(0);
        EXPECT_EQ(garment && garment->animatingAttachmentToBody, worn);
        driver.Wait(kFallTime);
        EXPECT_EQ(WornGarment() != before, worn);
    }
}

// An item out of a box rises to half a metre above the finger, in a quarter of its rise curve, and grows to its size
// out of the box; it stays there under a still finger.
TEST_F(Wardrobe, AnItemOutOfABoxRisesHalfAMetreAboveTheFingerAndGrows) {
    EnterAt("HatsGlasses");
    const Vec2 box = driver.Place("icon0");
    const Vec2 taken = box - Vec2(0.0f, 0.03f);
    driver.Down(0, box);
    driver.Wait(0.3f);
    driver.Move(0, taken);
    for (int frame = 0; frame < 10 && !Manager().IsDraggingAccessory(); ++frame)
        driver.Step();
    ASSERT_TRUE(Manager().IsDraggingAccessory());
    const Ref<Accessory> hat = Manager().GetDraggedAccessory();
    const float quarterRise = Game::Instance()->curveManager->accessoryPlaceCurve.Duration() / 4.0f;
    const auto overFinger = [&] {
        const Vec3 at = hat->GetNode().Position();
        const Vec3 finger =
            SimplyTouch::ScreenPositionAtZPerspective(Vec2(taken.x, 1.0f - taken.y) * Screen::Size(), at.z);
        return Vec2(at - finger);
    };
    driver.Wait(quarterRise * 0.5f);
    EXPECT_GT(Distance(overFinger(), {0.0f, 0.5f}), 0.01f) << "still on its way";
    driver.Wait(quarterRise * 0.5f + 0.05f);
    ExpectNear(Vec3(overFinger(), 0.0f), {0.0f, 0.5f, 0.0f}, 0.002f);
    driver.Wait(0.5f);
    ExpectNear(Vec3(overFinger(), 0.0f), {0.0f, 0.5f, 0.0f}, 0.002f);
    const float grown = hat->startinScale.x * hat->scaleMultiplierOutOfBox;
    EXPECT_NEAR(hat->GetNode().LocalScale().x, grown, 1e-4f);
    EXPECT_NEAR(hat->GetNode().LocalScale().y, hat->startinScale.y * hat->scaleMultiplierOutOfBox, 1e-4f);
    driver.Up(0);
}

// An item let go while it still rose out of its box leaves no rise behind: the next item grabbed keeps its size and
// lifts only by the grab's own lift, a little each frame.
TEST_F(Wardrobe, AGrabAfterAnItemLetGoWhileRisingKeepsTheSizeAndPlaceOfTheGrabbedItem) {
    EnterAt("HatsGlasses");
    const Ref<Accessory> hat = Put("icon0", driver.Place("crown"));
    driver.Wait(1.0f);
    hat->GetNode().SetLocalScale(hat->GetNode().LocalScale() * 0.7f);
    const Vec3 size = hat->GetNode().LocalScale();

    const Vec2 box = driver.Place("icon1");
    driver.Down(0, box);
    driver.Move(0, box - Vec2(0.0f, 0.06f));
    driver.Step(2);
    ASSERT_TRUE(Manager().IsDraggingAccessory());
    driver.Up(0);
    driver.Wait(kFallTime);

    const Vec3 rest = hat->GetNode().Position();
    driver.Down(0, PlaceOf(*hat));
    driver.Step();
    EXPECT_NEAR(hat->GetNode().LocalScale().x, size.x, 1e-4f);
    EXPECT_NEAR(hat->GetNode().LocalScale().y, size.y, 1e-4f);
    EXPECT_LT(Distance(hat->GetNode().Position(), rest), 0.1f);
    driver.Up(0);
}

// A carried item follows the finger smoothed: each frame it closes two thirds of what is left of the way.
TEST_F(Wardrobe, ACarriedItemClosesTwoThirdsOfTheWayToTheFingerEachFrame) {
    EnterAt("HatsGlasses");
    const Ref<Accessory> hat = Put("icon0", driver.Place("crown"));
    const Vec2 start = PlaceOf(*hat);
    driver.Down(0, start);
    driver.Wait(1.0f);
    std::vector<float> xs{hat->GetNode().Position().x};
    driver.Move(0, start + Vec2(0.1f, 0.0f));
    for (int frame = 0; frame < 3; ++frame) {
        xs.push_back(hat->GetNode().Position().x);
        driver.Step();
    }
    driver.Wait(1.0f);
    const float to = hat->GetNode().Position().x;
    ASSERT_GT(std::abs(to - xs[0]), 0.1f);
    for (size_t frame = 1; frame < xs.size(); ++frame) {
        EXPECT_NEAR((to - xs[frame]) / (to - xs[0]), std::pow(1.0f / 3.0f, float(frame)), 1e-3f) << frame;
    }
    driver.Up(0);
}

TEST_F(Wardrobe, AFlickOrAQuickTapThrowsAnItemAway) {
    EnterAt("HatsGlasses");
    const Ref<Accessory> hat = Put("icon0", driver.Place("crown"));
    const Ref<Accessory> glasses = Put("icon1", driver.Place("lips"));

    driver.Tap(PlaceOf(*glasses));
    EXPECT_TRUE(glasses->falling);
    const Vec2 start = PlaceOf(*hat);
    driver.Down(0, start);
    driver.Wait(0.4f);
    driver.Move(0, start + Vec2(0.1f, 0.0f));
    driver.Up(0);
    driver.Wait(0.1f);
    EXPECT_GT(PlaceOf(*hat).x, start.x + 0.2f);

    driver.Wait(kFallTime);
    EXPECT_TRUE(Worn().empty());
    EXPECT_EQ(LooseItems(), 0);
}

// A falling item that was pinched below half the size it came out of its box at grows back to that half, by a sixth of
// what is left each frame.
TEST_F(Wardrobe, AFallingItemPinchedSmallGrowsBackToHalfItsSizeBitByBit) {
    EnterAt("HatsGlasses");
    const Ref<Accessory> hat = Put("icon0", driver.Place("crown"));
    ASSERT_TRUE(hat->SupportsMultiTouchScaleRotation());
    const float half = hat->startinScale.x / 2.0f;
    hat->GetNode().SetLocalScale(hat->GetNode().LocalScale() * 0.25f);
    driver.Tap(PlaceOf(*hat));
    ASSERT_TRUE(hat->falling);
    std::vector<float> gaps{half - hat->GetNode().LocalScale().x};
    for (int frame = 0; frame < 4; ++frame) {
        driver.Step();
        gaps.push_back(half - hat->GetNode().LocalScale().x);
    }
    ASSERT_GT(gaps.front(), 0.1f * half);
    for (size_t frame = 1; frame < gaps.size(); ++frame) {
        EXPECT_NEAR(gaps[frame] / gaps[frame - 1], 5.0f / 6.0f, 1e-3f) << frame;
    }
    driver.Wait(kFallTime);
}

class ShutLock : public ConditionalLock {
public:
    [[nodiscard]] bool IsUnlocked() const override { return false; }
};

TEST_F(Wardrobe, ALockedItemTakenFromItsBoxFallsAtOnceAndTheBoxFillsAgain) {
    EnterAt("HatsGlasses");
    const auto inBox = [] { return InBox(AccessoryType::Hat); };
    const Ref<Accessory> locked = inBox();
    ASSERT_TRUE(locked);
    locked->GetNode().Add<ShutLock>();

    const Vec2 box = driver.Place("icon0");
    driver.Down(0, box);
    driver.Move(0, box - Vec2(0.0f, 0.05f));
    driver.Move(0, {0.5f, 0.4f});
    EXPECT_FALSE(Manager().IsDraggingAccessory());
    EXPECT_TRUE(locked->falling);
    // Thrown from where the finger took it.
    const auto& sets = Manager().accessorySounds;
    const auto set = std::ranges::find(sets, locked->accessorySoundType, &AccessorySounds::accessorySoundType);
    ASSERT_NE(set, sets.end());
    std::vector<float> throws;
    for (const SASource* voice : Node::AllInScene<SASource>()) {
        const auto& clip = voice->Source->clip;
        const auto& sound = *set->throwSound;
        if (voice->Source->IsPlaying() &&
            std::ranges::count(sound.Clips, clip) + std::ranges::count(sound.UnusedClips, clip) > 0) {
            throws.push_back(voice->Source->pan);
        }
    }
    ASSERT_EQ(throws.size(), 1u);
    EXPECT_NEAR(throws[0], (box.x - 0.5f) * 0.8f, 0.01f);
    driver.Wait(0.5f);
    EXPECT_FALSE(Manager().IsDraggingAccessory());
    driver.Up(0);
    driver.Wait(kFallTime);
    EXPECT_FALSE(locked);
    EXPECT_TRUE(Worn().empty());
    EXPECT_EQ(LooseItems(), 0);
    ASSERT_TRUE(inBox());
    EXPECT_EQ(inBox()->GetAccessoryName(), Box(0).accessoriesList.at(1)->referenceName);
}

// Without priorities a hat is offered to no part of the body, but still to the hair and to what lies around.
TEST_F(Wardrobe, AnItemWithoutPrioritiesSticksToNoPartOfTheBody) {
    EnterAt("HatsGlasses");
    std::erase_if(Manager().attachingPriorities, [](const AccessoryTypeAttachingPriority& priority) {
        return priority.accessoryType == AccessoryType::Hat;
    });
    const auto onBody = [](const Accessory& item) {
        return std::ranges::any_of(Model().characterReferences->colliders.bodyColliders, [&](const BodyCollider* part) {
            return part->colliderType != BodyCollider::BodyColliderType::Outside &&
                   item.GetNode().Parent() == &part->GetNode();
        });
    };
    for (const char* place : {"chin", "forehead"}) {
        const Ref<Accessory> hat = Put("icon0", driver.Place(place));
        ASSERT_TRUE(hat) << place;
        EXPECT_TRUE(hat->hairObjectToFollow) << place;
        EXPECT_FALSE(onBody(*hat)) << place;
    }
}

// A still finger lets an item hop up at 5 a second; a throw keeps the item's own speed up to 5 a second and spins it
// the way it flies, by up to 30 degrees after a slow finger and up to 90 after a finger of 0.1 a frame.
TEST_F(Wardrobe, AFallHopsOrKeepsTheThrowAndSpinsTheWayItGoes) {
    driver.Run("seat 0");
    const float dt = 1.0f / 60.0f;
    const struct {
        Vec3 finger, item;
        Vec2 speed;
        float least, most;
    } cases[] = {
        {{}, {}, {0.0f, 5.0f}, -45.0f, 45.0f},
        {{0.1f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.0f}, {5.0f, 0.0f}, 0.0f, 90.0f},
        {{-0.1f, 0.0f, 0.0f}, {-0.3f, 0.4f, 0.0f}, {-3.0f, 4.0f}, -90.0f, 0.0f},
        {{0.0f, 0.001f, 0.0f}, {0.0f, 0.01f, 0.0f}, {0.0f, 0.6f}, 0.0f, 30.6f},
    };
    for (const auto& [finger, step, speed, least, most] : cases) {
        SCOPED_TRACE(testing::Message() << "finger " << finger.x << ", " << finger.y);
        std::vector<Node*> items;
        std::vector<AccessoryFalling> falls;
        for (int i = 0; i < 16; ++i) {
            Accessory& item = Node::Create("item").Add<Accessory>();
            item.GetNode().SetPosition({0.0f, 10.0f, 0.0f});
            item.deltaVelocity = finger;
            item.deltaMovement = step;
            items.push_back(&item.GetNode());
            falls.emplace_back(item, Game::Instance()->curveManager->accessoryFallOffCurve, 0.0f);
        }
        for (AccessoryFalling& fall : falls)
            fall.Update();
        for (const Node* item : items) {
            const Vec2 start = (Vec2(item->Position()) - Vec2(0.0f, 10.0f)) / dt + Vec2(0.0f, 20.0f * dt);
            EXPECT_NEAR(start.y, speed.y, 0.01f);
            EXPECT_NEAR(start.x, speed.x, speed == Vec2(0.0f, 5.0f) ? 0.5f : 0.01f);
        }
        for (int frame = 0;
             frame < 180 && std::ranges::any_of(items, [](const Node* n) { return n->Position().y > -2.0f; });
             ++frame) {
            driver.Step();
            for (AccessoryFalling& fall : falls)
                fall.Update();
        }
        float widest = 0.0f;
        for (Node* item : items) {
            const float spin = DeltaAngle(0.0f, item->Euler().z);
            EXPECT_GE(spin, least - 0.01f);
            EXPECT_LE(spin, most + 0.01f);
            widest = std::max(widest, std::abs(spin));
            item->Destroy();
        }
        EXPECT_GT(widest, 0.75f * std::max(-least, most));
    }
}

// An item destroyed while it falls is never freed, and the others fall on.
TEST_F(Wardrobe, AnItemDestroyedInItsFallIsLeftAndTheOthersFallOn) {
    EnterAt("HatsGlasses");
    const Ref<Accessory> hat = Put("icon0", driver.Place("crown"));
    const Ref<Accessory> glasses = Put("icon1", driver.Place("lips"));
    driver.Tap(PlaceOf(*glasses));
    driver.Tap(PlaceOf(*hat));
    ASSERT_TRUE(hat->falling && glasses->falling);
    ASSERT_EQ(Manager().FallingCount(), 2u);
    hat->GetNode().Destroy();
    driver.Wait(kFallTime);
    EXPECT_FALSE(glasses);
    EXPECT_EQ(Manager().FallingCount(), 1u);
    EXPECT_EQ(LooseItems(), 0);
}

TEST_F(Wardrobe, AFingerPicksNothingUpThatLiesTenMetresBackOrFurther) {
    EnterAt("HatsGlasses");
    const Ref<Accessory> glasses = Put("icon1", driver.Place("lips"));
    ASSERT_TRUE(glasses);
    const Vec3 eye = Game::Instance()->cameraManager->mainCamera->GetNode().Position();
    const Vec3 worn = glasses->GetNode().Position();

    // Along the line of sight, so that the finger still meets it where it is seen.
    for (const auto& [z, picked] : {std::pair{-10.0f, false}, {-25.0f, false}, {-9.9f, true}}) {
        glasses->GetNode().SetPosition(LerpUnclamped(eye, worn, (eye.z - z) / (eye.z - worn.z)));
        driver.Down(0, PlaceOf(*glasses));
        EXPECT_EQ(Manager().GetDraggedAccessory() == glasses.Get(), picked) << "at z " << z;
        driver.Up(0);
    }
}

TEST_F(Wardrobe, ACutDropsWhatHangsBelowItAndLeavesWhatIsAbove) {
    driver.Run("seat 0");
    Hair& strand = VisibleStrand();
    Load({Saved("clip-star", strand.hairId, -1, 5), Saved("clip-daisy", strand.hairId, -1, 6)});
    const Ref<Accessory> above = Worn()[0];
    const Ref<Accessory> below = Worn()[1];

    strand.TryRemoveAccessoriesAboveIndex(5);
    driver.Wait(kFallTime);
    EXPECT_FALSE(below);
    EXPECT_EQ(Worn(), std::vector{above});
    EXPECT_EQ(strand.accessories, std::vector{above});
}

TEST_F(Wardrobe, TheScissorsDropAClipWithTheHairThatHoldsIt) {
    EnterAt("Accessories");
    const Ref<Accessory> clip = Put("icon1", {0.82f, 0.58f});
    ASSERT_TRUE(clip->hairObjectToFollow);

    driver.Run("station Cutting; tool Cut; stroke 1.5 0.94,0.46 0.7,0.46; wait 1.5");
    EXPECT_FALSE(clip);
}

TEST_F(Wardrobe, ADamagedRecordLosesOnlyWhatCannotBePlaced) {
    driver.Run("seat 0");
    const int strand = VisibleStrand().hairId;
    Load({Saved("clip-star", strand, -1, -7), Saved("no-such-item", strand, -1), Saved("clip-star", strand, -1, 900),
          Saved("hat-crown", -1, 900)});
    ASSERT_EQ(Worn().size(), 3u);
    EXPECT_EQ(Worn()[0]->pointIndex, 2);
    EXPECT_EQ(Worn()[1]->pointIndex, CustomLineRenderer::vertexCount - 1);
    EXPECT_LT(Worn()[2]->GetNode().Position().y, -10.0f);
}

TEST_F(Wardrobe, TheFiftyFirstItemPushesTheOldestOff) {
    EnterAt("Accessories");
    Load(std::vector(CharacterAccessories::maxAccessories - 1, Saved("sticker-cat", -1, 0)));
    const Ref<Accessory> oldest = Worn().front();

    EXPECT_EQ(Put("icon1", driver.Place("forehead"))->accessoryType, AccessoryType::HeadDecoration);
    EXPECT_EQ(std::ssize(Worn()), CharacterAccessories::maxAccessories);
    EXPECT_FALSE(oldest->falling);
    Put("icon1", driver.Place("forehead"));
    EXPECT_EQ(std::ssize(Worn()), CharacterAccessories::maxAccessories);
    EXPECT_TRUE(oldest->falling);
    driver.Wait(kFallTime);
    EXPECT_FALSE(oldest);
}

TEST_F(Wardrobe, TheGarmentsInThePilesHideAwayFromTheirStationAndShowOnItsReturn) {
    const auto shown = [] {
        return std::ranges::count_if(Node::AllInScene<DraggableCloth>(),
                                     [](const DraggableCloth* cloth) { return cloth->GetNode().ActiveInHierarchy(); });
    };
    EnterAt("Clothes");
    const auto onStation = shown();
    EXPECT_GT(onStation, 0);
    for (const StationType station : {StationType::HatsGlasses, StationType::Clothes}) {
        Game::Instance()->stationManager->SelectStationFromMultiToolBox(station);
        driver.Wait(1.0f);
        EXPECT_EQ(shown(), station == StationType::Clothes ? onStation : 0) << int(station);
    }
}

// An item shows and hides with its box, also one that arrives after the box was put away.
TEST_F(Wardrobe, AnItemMadeForABoxPutAwayMeanwhileArrivesHidden) {
    EnterAt("HatsGlasses");
    ToolGUIAccessoryPlacer& box = Box(0);
    const auto drawn = [] {
        std::vector<bool> drawn;
        for (const Accessory* item : Node::AllInScene<Accessory>()) {
            if (!item->insideBox || item->accessoryType != AccessoryType::Hat) continue;
            drawn.push_back(std::ranges::all_of(item->GetNode().AllInChildren<Renderer>(true),
                                                [](const Renderer* renderer) { return renderer->Enabled(); }));
        }
        return drawn;
    };
    ASSERT_EQ(drawn(), std::vector{true});

    box.CallMenuSystemContentIndex(0, 2);
    box.SetEnabled(false);
    driver.Wait(0.3f);
    EXPECT_EQ(InBoxes(AccessoryType::Hat), std::vector{box.accessoriesList.at(2)->referenceName});
    EXPECT_EQ(drawn(), std::vector{false});
    box.SetEnabled(true);
    EXPECT_EQ(drawn(), std::vector{true});
}

// A garment carried and held still hangs facing the viewer: its jiggle bone settles pointing out of the screen.
TEST_F(Wardrobe, AGarmentHeldStillHangsFacingTheViewer) {
    EnterAt("Clothes");
    driver.Down(0, driver.Place("icon0"));
    driver.Move(0, {0.5f, 0.4f});
    driver.Wait(1.5f);
    ASSERT_TRUE(Manager().IsDraggingAccessory());
    const std::vector<DraggableCloth*> cloths = Node::AllInScene<DraggableCloth>();
    const auto held = std::ranges::find_if(cloths, [](const DraggableCloth* cloth) {
        return cloth->jiggleBone && cloth->jiggleBone->ActiveInHierarchy();
    });
    ASSERT_NE(held, cloths.end());
    const Node& bone = *(*held)->jiggleBone;
    EXPECT_GT(Dot(bone.Rotation() * kForward, kForward), 0.99f);
    driver.Up(0);
}

// A garment in the hand hangs behind the item that is carried: each frame it closes a third of the way to it.
TEST_F(Wardrobe, AGarmentInTheHandClosesAThirdOfTheWayToWhatIsCarriedEachFrame) {
    EnterAt("Clothes");
    driver.Down(0, driver.Place("icon0"));
    driver.Move(0, {0.3f, 0.4f});
    driver.Wait(1.5f);
    const Accessory* carried = Manager().GetDraggedAccessory();
    ASSERT_TRUE(carried);
    const std::vector<DraggableCloth*> cloths = Node::AllInScene<DraggableCloth>();
    const auto held = std::ranges::find_if(cloths, [](const DraggableCloth* cloth) {
        return cloth->jiggleBone && cloth->jiggleBone->ActiveInHierarchy();
    });
    ASSERT_NE(held, cloths.end());
    const Node& cloth = (*held)->GetNode();
    float moved = 0.0f;
    for (int frame = 0; frame < 6; ++frame) {
        const float before = cloth.Position().x;
        driver.Move(0, {0.3f + 0.05f * float(frame + 1), 0.4f});
        const float gap = carried->GetNode().Position().x - before;
        EXPECT_NEAR(cloth.Position().x - before, gap / 3.0f, 1e-4f) << frame;
        moved += std::abs(gap);
    }
    EXPECT_GT(moved, 0.1f);
    driver.Up(0);
}

TEST_F(Wardrobe, AGarmentFallsBesideTheBodyAndIsWornFromOverItThoughAFingerGrabsAtIt) {
    EnterAt("Clothes");
    const std::string before = WornGarment();
    Carry("icon0", {0.06f, 0.45f});
    driver.Wait(kFallTime);
    EXPECT_EQ(WornGarment(), before);

    Carry("icon0", driver.Place("lips"));
    const std::vector<ClothAccessory*> garments = Node::AllInScene<ClothAccessory>();
    const auto flying = std::ranges::find(garments, true, &ClothAccessory::animatingAttachmentToBody);
    ASSERT_NE(flying, garments.end());
    const std::string name = (*flying)->GetAccessoryName();
    driver.Down(0, PlaceOf(**flying) + Vec2(0.0f, 0.04f));
    EXPECT_FALSE(Manager().IsDraggingAccessory());

    driver.Run("up 0; wait 1");
    EXPECT_EQ(WornGarment(), name);
    EXPECT_EQ(LooseItems(), 0);
}

// The body takes a garment whose place lies within 0.1 across and 0.6 up or down of the body's nearest point.
TEST_F(Wardrobe, AGarmentIsTakenWithinATenthAcrossAndSixTenthsUpOfTheBody) {
    EnterAt("Clothes");
    const Task<Ref<Accessory>> making = Manager().InstantiateAccessory("hoodie-cat", nullptr);
    driver.WaitUntil("the garment", [&] { return making.Done(); });
    const auto& garment = dynamic_cast<const ClothAccessory&>(*making.Result());
    const Bounds body = Model().characterReferences->colliders.bodyCollider->WorldBounds();
    const struct {
        Vec2 from;  // a corner or the middle of the body's bounds
        Vec2 gap;
        bool taken;
    } cases[] = {
        {{1, 1}, {0.05f, 0.5f}, true},    {{1, 1}, {0.15f, 0.0f}, false},   {{-1, 0}, {-0.09f, 0.0f}, true},
        {{-1, 0}, {-0.11f, 0.0f}, false}, {{0, 1}, {0.0f, 0.59f}, true},    {{0, 1}, {0.0f, 0.61f}, false},
        {{0, -1}, {0.0f, -0.59f}, true},  {{0, -1}, {0.0f, -0.61f}, false}, {{0, 0}, {0.0f, 0.0f}, true},
    };
    for (const auto& [from, gap, taken] : cases) {
        SCOPED_TRACE(testing::Message() << from.x << ", " << from.y << " + " << gap.x << ", " << gap.y);
        const Vec2 place = Vec2(body.center) + from * Vec2(body.extents) + gap;
        garment.GetNode().SetPosition({place, garment.GetNode().Position().z});
        EXPECT_EQ(Model().characterClothes->TryPlaceCloth(garment), taken);
    }
}

// A garment cannot be carried off its station: a change of station under it lets it fall, and it is not worn; as it
// falls it leaves the next station's items alone.
TEST_F(Wardrobe, AGarmentDropsWhenItsStationGoes) {
    EnterAt("Clothes");
    const std::string before = WornGarment();
    driver.Down(0, driver.Place("icon0"));
    for (const Vec2& place : {Vec2(0.35f, 0.6f), driver.Place("chest") + kBelowItem}) {
        driver.Move(0, place);
        driver.Wait(0.3f);
    }
    ASSERT_TRUE(Manager().IsDraggingAccessory());
    const Ref<Accessory> garment = Manager().GetDraggedAccessory();
    ASSERT_TRUE(Model().characterClothes->TryPlaceCloth(dynamic_cast<ClothAccessory&>(*garment)));

    Game::Instance()->stationManager->SelectStation(StationType::HatsGlasses, false, false, true);
    driver.Step();
    ASSERT_TRUE(garment);
    EXPECT_TRUE(garment->falling);
    EXPECT_FALSE(Manager().IsDraggingAccessory());
    driver.Up(0);

    // Still falling, it leaves alone the hat that a finger takes meanwhile.
    driver.Down(0, driver.Place("icon0"));
    driver.Move(0, driver.Place("icon0") - Vec2(0.0f, 0.1f));
    driver.Step(2);
    ASSERT_TRUE(garment);
    EXPECT_TRUE(Manager().IsDraggingAccessory());
    driver.Up(0);
    driver.Wait(kFallTime);
    EXPECT_EQ(WornGarment(), before);
    EXPECT_EQ(LooseItems(), 0);
}

// A garment carried in and out over the body plays the In sound on each way in and the Out sound on each way out.
TEST_F(Wardrobe, AGarmentSoundsEachTimeItCrossesIntoOrOutOfTheBody) {
    EnterAt("Clothes");
    const auto& sets = Manager().accessorySounds;
    const auto set = std::ranges::find(sets, AccessorySoundType::ClothingSounds, &AccessorySounds::accessorySoundType);
    ASSERT_NE(set, sets.end());
    // Every start of a clip of that sound, told apart by the pooled voice and its play.
    const auto starts = [](const std::shared_ptr<SAEffect>& sound, std::set<std::pair<const SASource*, int>>& seen) {
        for (const SASource* voice : Node::AllInScene<SASource>()) {
            if (!voice->Source->IsPlaying()) continue;
            const auto& clip = voice->Source->clip;
            if (std::ranges::count(sound->Clips, clip) + std::ranges::count(sound->UnusedClips, clip) > 0)
                seen.emplace(voice, voice->PlayID);
        }
    };
    std::set<std::pair<const SASource*, int>> ins, outs;
    int entered = 0, left = 0;
    bool over = false;
    // Out of the box and risen beside the body first: no sound comes while it rises.
    driver.Down(0, driver.Place("icon0"));
    driver.Move(0, {0.15f, 0.5f});
    driver.Wait(1.0f);
    const Vec2 body = driver.Place("chest") + kBelowItem;
    for (const Vec2& place : {body, Vec2(0.85f, 0.45f), body, Vec2(0.15f, 0.5f)}) {
        driver.Move(0, place);
        for (int frame = 0; frame < 30; ++frame) {
            driver.Step();
            const Accessory* garment = Manager().GetDraggedAccessory();
            ASSERT_TRUE(garment);
            const bool now =
                Model().characterClothes->ClothOverDroppableArea(dynamic_cast<const ClothAccessory&>(*garment));
            entered += now && !over;
            left += over && !now;
            over = now;
            const size_t insBefore = ins.size(), outsBefore = outs.size();
            starts(set->characterInSound, ins);
            starts(set->characterOutSound, outs);
            EXPECT_TRUE(ins.size() == insBefore || now) << "In sounds outside the body";
            EXPECT_TRUE(outs.size() == outsBefore || !now) << "Out sounds over the body";
        }
    }
    driver.Up(0);
    EXPECT_EQ(entered, 2);
    EXPECT_EQ(left, 2);
    EXPECT_EQ(std::ssize(ins), entered);
    EXPECT_EQ(std::ssize(outs), left);
}

// A garment that comes into its box puffs 3 smoke particles, but only 0 to 2 within half a second of the last full
// puff.
TEST_F(Wardrobe, AGarmentPuffsFullyIntoItsBoxOnlyEveryHalfSecond) {
    EnterAt("Clothes");
    const auto smoke = [] {
        size_t count = 0;
        for (const ParticleSystem* system : Node::AllInScene<ParticleSystem>()) {
            if (system->GetNode().name.find("poofSmoke") != std::string::npos) count += system->particles.size();
        }
        return count;
    };
    // Takes the garment out of the first box and lets it fall, and counts the smoke of the box's refill.
    const auto takeAndCountPuff = [&] {
        const Vec2 box = driver.Place("icon0");
        driver.Down(0, box);
        driver.Move(0, box - Vec2(0.0f, 0.1f));
        size_t puffed = 0;
        const auto counting = [&](const std::function<void()>& frame) {
            const size_t before = smoke();
            frame();
            puffed += std::max(smoke(), before) - before;
        };
        counting([&] { driver.Up(0); });
        for (int frame = 0; frame < 6; ++frame)
            counting([&] { driver.Step(); });
        return puffed;
    };
    EXPECT_EQ(takeAndCountPuff(), 3u);
    std::vector<size_t> quick;
    for (int take = 0; take < 3; ++take) {
        quick.push_back(takeAndCountPuff());
        EXPECT_EQ(InBoxes(AccessoryType::Clothing).size(), 2u) << "the box is filled again";
    }
    EXPECT_TRUE(std::ranges::all_of(quick, [](size_t puff) { return puff <= 2; }));
    EXPECT_GT(std::ranges::max(quick), 0u);
    driver.Wait(0.6f);
    EXPECT_EQ(takeAndCountPuff(), 3u);
    // The half second runs from the last full puff, not from the small one between.
    EXPECT_LE(takeAndCountPuff(), 2u);
    driver.Wait(0.25f);
    EXPECT_EQ(takeAndCountPuff(), 3u);
}

// The flight ends at the model's own collar, between its chest and its jaw, with the garment at a third of its size.
TEST_F(Wardrobe, ADroppedGarmentFliesToTheCollarAndShrinks) {
    EnterAt("Clothes");
    const Node& body = Model().GetNode();
    Carry("icon0", driver.Place("lips"));
    const std::vector<ClothAccessory*> garments = Node::AllInScene<ClothAccessory>();
    const auto flying = std::ranges::find(garments, true, &ClothAccessory::animatingAttachmentToBody);
    ASSERT_NE(flying, garments.end());
    const Ref<ClothAccessory> garment = *flying;
    const Vec3 size = garment->GetNode().LocalScale() / (1.0f - 0.7f * garment->attachmentAnimationLerp);

    Vec3 end;
    Vec3 endSize;
    for (int frame = 0; garment && frame < 60; ++frame) {
        end = garment->GetNode().Position();
        endSize = garment->GetNode().LocalScale();
        driver.Step();
    }
    ASSERT_FALSE(garment);
    EXPECT_GT(end.y, body.Require("bone-chest").Position().y);
    EXPECT_LT(end.y, body.Require("bone-jaw").Position().y);
    EXPECT_NEAR(end.x, body.Position().x, 0.01f);
    EXPECT_GT(end.z, body.Position().z);
    ExpectNear(endSize, size * 0.3f, 0.001f);
}

// The flight steps on at the end of each frame from the frame of the drop; in the first frame that finds it at the
// curve's end, and not before, the garment is put on and leaves.
TEST_F(Wardrobe, AGarmentIsPutOnInTheFrameAfterItsFlightEnds) {
    EnterAt("Clothes");
    Carry("icon0", driver.Place("lips"));
    const std::vector<ClothAccessory*> garments = Node::AllInScene<ClothAccessory>();
    const auto flying = std::ranges::find(garments, true, &ClothAccessory::animatingAttachmentToBody);
    ASSERT_NE(flying, garments.end());
    const Ref<ClothAccessory> garment = *flying;
    const std::string name = garment->GetAccessoryName();

    const float duration = Game::Instance()->curveManager->clothPlacedAnimationCurve.Duration();
    int flightFrames = 0;
    for (float progress = 0.0f; progress < duration; progress += Time::Delta()) {
        ++flightFrames;
    }
    driver.Step(flightFrames - 1);
    ASSERT_TRUE(garment);
    EXPECT_TRUE(garment->animatingAttachmentToBody);
    EXPECT_NE(Model().characterClothes->GetClothName(), name);
    driver.Step();
    EXPECT_FALSE(garment);
    EXPECT_EQ(Model().characterClothes->GetClothName(), name);
}

TEST_F(Wardrobe, OnlyTheLastGarmentAskedForIsWorn) {
    driver.Run("seat 0");
    CharacterClothes& clothes = *Model().characterClothes;
    clothes.Set("hoodie-cat", true);
    clothes.Set("shirt-checked", true);
    driver.Step(3);
    EXPECT_EQ(WornGarment(), "shirt-checked");

    clothes.Set("hoodie-cat", true);
    clothes.UnloadClothes();
    driver.Step(3);
    EXPECT_FALSE(clothes.GetCloth());

    clothes.Set("", true);
    driver.Step(3);
    EXPECT_EQ(WornGarment(), "tshirt-salon-cape");
}

TEST_F(Wardrobe, ARecordKeepsAGarmentThatIsStillBeingPutOn) {
    driver.Run("seat 0");
    CharacterClothes& clothes = *Model().characterClothes;
    clothes.Set("hoodie-cat", true);
    EXPECT_FALSE(clothes.GetCloth());
    EXPECT_EQ(SerializedCharacterCloth(clothes).clothName, "hoodie-cat");
    driver.Step(3);
    EXPECT_EQ(SerializedCharacterCloth(clothes).clothName, "hoodie-cat");

    clothes.UnloadClothes();
    EXPECT_EQ(SerializedCharacterCloth(clothes).clothName, "");
}

// All cuts share one mesh, which shows the garment worn: while it loads in a copy of the plain material, then, in the
// salon, in a copy of its item's material with the stencil of the garment. One without a material wears the plain one.
TEST_F(Wardrobe, AGarmentShowsOnTheMeshThatTheCutsShareInACopyOfItsMaterial) {
    driver.Run("seat 0");
    CharacterClothes& clothes = *Model().characterClothes;
    const auto meshOf = [&](ClothType cut) -> SkinnedMeshRenderer& {
        return *clothes.clothTypeToMeshDatas.at(size_t(clothes.GetBodyMeshFromClothType(cut))).meshRenderer;
    };
    const ShadowManager& shadows = *Game::Instance()->shadowManager;
    const auto expectGarmentStencil = [&](const Material& material) {
        EXPECT_EQ(int(material.GetFloat("_StencilID")), shadows.shadowStencilId);
        EXPECT_EQ(int(material.GetFloat("_StencilPassOp")), int(StencilOp::Replace));
    };

    clothes.Set("hoodie-cat", false);
    SkinnedMeshRenderer& body = meshOf(ClothType::Hoodie);
    ASSERT_EQ(&body, &meshOf(ClothType::Tshirt)) << "the cuts share one mesh";
    EXPECT_TRUE(body.Enabled());
    EXPECT_NE(body.material, clothes.clothFallBackMaterial);
    EXPECT_EQ(body.material->MainTexture(), clothes.clothFallBackMaterial->MainTexture());
    driver.Step(3);
    const ClothAccessory& hoodie = *clothes.GetCloth();
    EXPECT_TRUE(body.Enabled());
    ASSERT_NE(body.material, nullptr);
    EXPECT_NE(body.material, hoodie.clothMaterial);
    EXPECT_EQ(body.material->MainTexture(), hoodie.clothMaterial->MainTexture());
    expectGarmentStencil(*body.material);

    const auto item = Game::Instance()->clothManager->GetClothBlueprintFromName("shirt-checked")->reference.Load();
    ClothAccessory& shirt = *item->Get<ClothAccessory>();
    const std::shared_ptr<Material> own = std::exchange(shirt.clothMaterial, nullptr);
    clothes.Set("shirt-checked", false);
    driver.Step(3);
    shirt.clothMaterial = own;
    EXPECT_EQ(clothes.GetCloth(), &shirt);
    EXPECT_TRUE(meshOf(shirt.clothType).Enabled());
    EXPECT_EQ(meshOf(shirt.clothType).material, clothes.clothFallBackMaterial);
    expectGarmentStencil(*clothes.clothFallBackMaterial);
}

// A cut that the table lacks is worn on the first entry's mesh; one whose entry has no mesh leaves the plain body, in
// red.
TEST_F(Wardrobe, AGarmentWhoseCutHasNoMeshLeavesThePlainBodyInRed) {
    driver.Run("seat 0");
    LogRecorder log;
    CharacterClothes& clothes = *Model().characterClothes;
    std::vector<ClothTypeToCharacterMeshData>& table = clothes.clothTypeToMeshDatas;
    const std::vector<ClothTypeToCharacterMeshData> whole = table;
    const std::string model = Model().GetNode().name;

    std::erase_if(table, [](const ClothTypeToCharacterMeshData& cut) { return cut.clothType == ClothType::Hoodie; });
    clothes.Set("hoodie-cat", false);
    driver.Step(3);
    EXPECT_EQ(log.Count(fmt::format("Hoodie could not be found in the clothBlueprint type datas for {}.", model)), 1);
    EXPECT_EQ(WornGarment(), "hoodie-cat");
    EXPECT_TRUE(table[0].meshRenderer->Enabled());
    EXPECT_EQ(table[0].meshRenderer->material->MainTexture(), clothes.GetCloth()->clothMaterial->MainTexture());

    table = whole;
    table[size_t(clothes.GetBodyMeshFromClothType(ClothType::Shirt))].meshRenderer = nullptr;
    clothes.Set("shirt-checked", false);
    driver.Step(3);
    const SkinnedMeshRenderer& plain = *table[0].meshRenderer;
    table = whole;
    const std::string shirt = Game::Instance()->clothManager->GetClothBlueprintFromName("shirt-checked")->name;
    EXPECT_EQ(log.Count("No ClothTypeToCharacterMeshData for " + shirt), 1);
    EXPECT_FALSE(clothes.GetCloth());
    EXPECT_TRUE(plain.Enabled());
    EXPECT_EQ(plain.material->MainTexture(), clothes.clothFallBackMaterial->MainTexture());
    EXPECT_EQ(Color32(plain.material->MainColor()), Color32(255, 0, 0));
}

// The head's shadow darkens the neck and, as the wardrobe asks, the garment, but never the face or the hair; it
// keeps under the head, just behind the hair.
TEST_F(Wardrobe, TheHeadsShadowFallsOnTheNeckAndTheGarmentAlone) {
    driver.Run("seat 0; wait 1");
    ShadowManager& shadows = *Game::Instance()->shadowManager;
    Renderer& quad = *shadows.neckShadowRenderer;
    const Node& head = *Model().characterReferences->transforms.headTranslation;
    const float hairZ = Model().characterHairs->hairRenderer->GetNode().Position().z;
    ExpectNear(quad.GetNode().Position(), Vec3(Vec2(head.Position() + shadows.neckOffset), hairZ - 0.01f), 1e-3f);

    // The pixels that a renderer covers, or that the shadow changes: those that differ with it hidden.
    const auto shownBy = [&](std::vector<Renderer*> renderers) {
        const Image with = driver.GetApp().Screenshot();
        for (Renderer* renderer : renderers)
            renderer->SetEnabled(false);
        const Image without = driver.GetApp().Screenshot();
        for (Renderer* renderer : renderers)
            renderer->SetEnabled(true);
        std::vector<bool> differs(with.pixels.size());
        for (size_t i = 0; i < differs.size(); ++i) {
            const Color32 a = with.pixels[i], b = without.pixels[i];
            differs[i] = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 3;
        }
        return differs;
    };
    const auto overlap = [](const std::vector<bool>& a, const std::vector<bool>& b) {
        int count = 0;
        for (size_t i = 0; i < a.size(); ++i)
            count += a[i] && b[i];
        return count;
    };
    const auto count = [](const std::vector<bool>& a) { return int(std::ranges::count(a, true)); };
    // Without the rim, where a strand's soft edge lets the neck below show through.
    const auto inside = [width = size_t(driver.Options().size.x)](const std::vector<bool>& a) {
        std::vector<bool> core(a.size());
        for (size_t i = 3 * width; i + 3 * width < a.size(); ++i)
            core[i] = a[i] && a[i - 3] && a[i + 3] && a[i - 3 * width] && a[i + 3 * width];
        return core;
    };
    std::vector<Renderer*> garment;
    for (const ClothTypeToCharacterMeshData& cut : Model().characterClothes->clothTypeToMeshDatas) {
        if (cut.meshRenderer && cut.meshRenderer->Enabled()) garment.push_back(cut.meshRenderer.Get());
    }
    ASSERT_FALSE(garment.empty());

    const CharacterReferenceMeshes& meshes = Model().characterReferences->meshes;
    const std::vector<bool> face = shownBy({meshes.headMesh, meshes.surfaceMouthMesh, meshes.tongueMesh});
    const HairRenderer& ribbons = *Model().characterHairs->hairRenderer;
    const std::vector<bool> hair = shownBy({ribbons.skinnedMesh, ribbons.backHair});
    const std::vector<bool> neck = shownBy({meshes.neckAndEarsMesh});
    const std::vector<bool> worn = shownBy(garment);
    const std::vector<bool> shadow = shownBy({&quad});
    EXPECT_EQ(overlap(shadow, face), 0);
    EXPECT_EQ(overlap(shadow, inside(hair)), 0);
    EXPECT_GT(overlap(shadow, neck), 1000);
    EXPECT_GT(overlap(shadow, worn), 1000);
    std::vector<bool> neckOrWorn(neck.size());
    for (size_t i = 0; i < neck.size(); ++i)
        neckOrWorn[i] = neck[i] || worn[i];
    EXPECT_EQ(overlap(shadow, neckOrWorn), count(shadow));

    // A garment that does not receive it keeps its colours under the shadow.
    shadows.clothesReceiveShadow = false;
    shadows.SetUpCharacterShadows(Model());
    const std::vector<bool> onlyNeck = shownBy({&quad});
    EXPECT_EQ(overlap(onlyNeck, worn), 0);
    std::vector<bool> bareNeck(neck.size());
    for (size_t i = 0; i < neck.size(); ++i)
        bareNeck[i] = neck[i] && !worn[i];
    EXPECT_NEAR(count(onlyNeck), overlap(shadow, bareNeck), count(onlyNeck) / 100);
}

// The quad keeps its place until it is told of the character, and is then kept under its head.
TEST_F(Wardrobe, TheHeadsShadowStaysPutUntilItKnowsTheCharacter) {
    driver.Run("seat 0");
    const Vec3 start(5.0f, 5.0f, 5.0f);
    Node& quad = Node::Create("quad");
    quad.SetPosition(start);
    ShadowManager& shadows = Node::Create("shadows").Add<ShadowManager>();
    shadows.neckShadowRenderer = &quad.Add<MeshRenderer>();
    shadows.neckOffset = {0.1f, -0.4f, 3.0f};
    driver.Step(3);
    EXPECT_EQ(quad.Position(), start);

    shadows.SetUpCharacterShadows(Model());
    driver.Step();
    const Vec3 head = Model().characterReferences->transforms.headTranslation->Position();
    const float hairZ = Model().characterHairs->hairRenderer->GetNode().Position().z;
    // The head moves on a little in the animation after the tick.
    ExpectNear(quad.Position(), Vec3(Vec2(head) + Vec2(0.1f, -0.4f), hairZ - 0.01f), 1e-3f);
}

TEST_F(Wardrobe, FalseLashesChangeOnlyTheLidThatTheyAreDroppedOn) {
    EnterAt("Eyelashes");
    using enum Eyelash::EyelashSetType;
    const auto sets = [] {
        const CharacterEyes& eyes = *Model().characterEyes;
        return std::array{eyes.upperLeftEyelash.eyelashSetType, eyes.upperRightEyelash.eyelashSetType,
                          eyes.lowerLeftEyelash.eyelashSetType};
    };
    Carry("icon3", {0.5f, 0.1f});
    driver.Wait(kFallTime);
    EXPECT_EQ(sets(), (std::array{Set1, Set1, Set1}));

    Carry("icon3", driver.Place("rightEye") + Vec2(0.0f, 0.1f));
    driver.Wait(0.6f);
    EXPECT_EQ(sets(), (std::array{Set2, Set1, Set1}));
    EXPECT_TRUE(Worn().empty());
    EXPECT_EQ(LooseItems(), 0);
}

TEST_F(Wardrobe, ASetOfLashesPulledFromTheMenuIsTheOneOfItsEntry) {
    EnterAt("Eyelashes");
    const ToolGUIAccessoryPlacer& box = Box(3);
    ASSERT_GE(box.accessoriesList.size(), 3u);
    for (const int entry : {2, 1}) {
        driver.Run(fmt::format("tap icon3; wait 0.6; down 0 entry{}; wait 1.2", entry));
        ASSERT_TRUE(Manager().IsDraggingAccessory()) << entry;
        EXPECT_EQ(Manager().GetDraggedAccessory()->GetAccessoryName(),
                  box.accessoriesList.at(size_t(entry))->referenceName);
        driver.Run("move 0 0.5,0.1; wait 0.3; up 0; wait 1");
    }
}

TEST_F(Wardrobe, FalseLashesTakeThePickedColourAndTheEyesHoldThemOnlyWhileTheyAreOver) {
    EnterAt("Eyelashes");
    const auto inBox = [] { return InBox(AccessoryType::EyelashSet); };
    const auto colour = [](const Accessory& set) {
        return set.GetNode().GetInChildren<Renderer>()->material->MainColor();
    };
    const Color red(1.0f, 0.0f, 0.0f);
    Game::Instance()->colorManager->SetActiveGradient(ColorPicker::EyeLashes, Gradient(red, red), false);
    driver.Step();
    ASSERT_TRUE(inBox());
    EXPECT_EQ(colour(*inBox()), red);

    const Vec3 rest = Model().characterEyes->GetEyeColliderInitScale();
    const Node& eyes = Model().characterReferences->colliders.eyesCollider->GetNode();
    const Vec2 overEye = driver.Place("rightEye") + Vec2(0.0f, 0.1f);
    const Vec2 aside{0.5f, 0.1f};
    driver.Down(0, driver.Place("icon3"));
    for (const Vec2& place : {overEye, aside, overEye}) {
        driver.Move(0, place);
        driver.Wait(0.6f);
        ASSERT_TRUE(Manager().IsDraggingAccessory());
        EXPECT_EQ(colour(*Manager().GetDraggedAccessory()), red);
        ExpectNear(eyes.LocalScale(), place == aside ? rest : rest * 1.2f, 0.001f);
    }
    driver.Up(0);
    driver.Wait(0.6f);
    ExpectNear(eyes.LocalScale(), rest, 0.001f);
    const std::vector<Color32>& lash = Model().characterEyes->upperLeftEyelash.meshColors;
    ASSERT_FALSE(lash.empty());
    EXPECT_TRUE(std::ranges::all_of(lash, [&](Color32 c) { return c == Color32(red); }));
}

}  // namespace
