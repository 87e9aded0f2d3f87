#include "accessories/AccessoryFalling.h"
#include "accessories/AccessoryManager.h"
#include "accessories/box/ToolGUIAccessoryPlacer.h"
#include "accessories/clothes/ClothAccessory.h"
#include "accessories/clothes/DraggableCloth.h"
#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/CharacterReferences.h"
#include "character/parts/CharacterAccessories.h"
#include "character/parts/CharacterClothes.h"
#include "character/parts/CharacterEyes.h"
#include "character/record/SerializedCharacterAccessories.h"
#include "character/record/SerializedCharacterParts.h"
#include "core/game/AnimationCurveManager.h"
#include "core/game/Game.h"
#include "core/gui/SalonGUIManager.h"
#include "drive/driver/Driver.h"
#include "drive/driver/SalonView.h"
#include "engine/app/Screen.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "hair/CharacterHairs.h"
#include "hair/ribbon/CustomLineRenderer.h"
#include "hair/strand/Hair.h"
#include "hair/worker/MultithreadedUpdateManager.h"
#include "paint/color/ColorManager.h"
#include "render/scene/CameraManager.h"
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
    EXPECT_LT(shadow.LocalScale().x, size.x * 0.01f);
    EXPECT_NEAR(shadow.Position().z, rest.z - 0.25f, 0.001f) << "behind the box, and no farther";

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
    const auto inBox = [] {
        const std::vector<Accessory*> items = Node::AllInScene<Accessory>();
        const auto set = std::ranges::find_if(
            items, [](const Accessory* a) { return a->insideBox && a->accessoryType == AccessoryType::EyelashSet; });
        return set == items.end() ? nullptr : *set;
    };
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
