/*
 * Checks the photo station from the choice of a backdrop to the picture in the album. Some tests
 * go through scripted touches on the camera, the menu and the print, while others call
 * CapturePhoto or ChangeBackground directly to look at the result alone. Pictures are compared by
 * counting the pixels that clearly differ within a rectangle. After each test the number of errors
 * the driver logged must equal expectedErrors, so a test that provokes one has to announce it
 * there.
 */
#include "core/sound/SASource.h"
#include "core/sound/SoundDefinitions.h"
#include "engine/app/Screen.h"
#include "engine/base/Settings.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Texture.h"
#include "engine/sound/SoundSource.h"
#include "render/scene/CameraManager.h"
#include "salon/SalonTest.h"
#include "salon/itemmenu/GenericMenuSystemObject.h"
#include "salon/itemmenu/GenericMenuSystemUI.h"
#include "salon/itemmenu/ItemPrototype.h"
#include "salon/photo/BackgroundMeshPool.h"
#include "salon/photo/PhotoBackgroundItem.h"
#include "salon/photo/PhotoBackgroundsManager.h"
#include "salon/photo/ToolGUIPhoto.h"
#include "salon/photo/ToolGUIPhotoBackgroundSelector.h"
#include "salon/photo/ToolPhoto.h"
#include "scenes/studio/Backdrops.h"

namespace {

namespace fs = std::filesystem;

// The first pause lets the print come out, the second tap puts it away, and the last pause lets it
// go.
constexpr const char* kTakeAndPutAway = "tap icon1; wait 1.2; tap 0.5,0.3; wait 0.6";

class PhotoTest : public SalonTest {
protected:
    PhotoTest() { driver.Run("station Photo; wait 1"); }
    // Runs in place of SalonTest's own TearDown, which is not called from here.
    void TearDown() override {
        EXPECT_EQ(driver.Errors().size(), expectedErrors) << testing::PrintToString(driver.Errors());
    }

    static ToolGUIPhoto& CameraIcon() { return *Salon().photoGUI; }
    // The cast throws if the tool kept for this type is of another class.
    static ToolPhoto& CameraTool() { return dynamic_cast<ToolPhoto&>(*Tools().ToolTypeToTool(ToolType::Photo)); }
    static ToolGUIPhotoBackgroundSelector& Machine() {
        return *Node::AllInScene<ToolGUIPhotoBackgroundSelector>().at(0);
    }

    [[nodiscard]] fs::path Album() const { return scratch.Path() / "pictures" / "Vosk Snipvale"; }
    [[nodiscard]] std::vector<fs::path> Photos() const {
        // While nothing has been saved there may be no album folder. With the error code the
        // iterator then starts at its end and the list is empty, where the plain form would throw.
        std::error_code missing;
        return {fs::directory_iterator(Album(), missing), fs::directory_iterator()};
    }
    // How many pixels of that part of two pictures differ clearly.
    static int Differences(const Image& a, const Image& b, Int2 from, Int2 to) {
        int count = 0;
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) {
                // The distance is taken over all channels together. A difference of 0.2 in one
                // channel does not count, but 0.2 in two of them gives about 0.28 and does. The
                // rectangle includes its first corner and not its last.
                count += Distance(Color(a.At(x, y)).ToVec4(), Color(b.At(x, y)).ToVec4()) > 0.25f;
            }
        }
        return count;
    }

    size_t expectedErrors = 0;
};

TEST_F(PhotoTest, TheAlbumGetsTheCharacterBeforeTheChosenBackdrop) {
    driver.Run("tap icon0; wait 1; tap entry3; wait 1; tap icon2; wait 1");
    // Backdrop 0 is the one shown from the start, so a choice that ended on it could not show that
    // the photo follows the choice.
    ASSERT_NE(Machine().CurrentBackgroundIndex(), 0);
    driver.Run(kTakeAndPutAway);

    ASSERT_EQ(Photos().size(), 1u);
    const Image photo = Image::Decode(Files::Read(Photos()[0]).value()).value();
    ASSERT_EQ(Int2(photo.width, photo.height), Int2(1024));
    EXPECT_TRUE(std::ranges::all_of(photo.pixels, [](Color32 pixel) { return pixel.a == 255; }));

    const auto chosen = Machine().backgrounds[size_t(Machine().CurrentBackgroundIndex())]->reference.Load();
    const Image& art = chosen->Get<PhotoBackgroundItem>()->meshRenderer->material->MainTexture()->Pixels();
    Image backdrop(photo.width, photo.height);
    for (int i = 0; i < std::ssize(backdrop.pixels); ++i) {
        // Spreads the backdrop's art over an image of the photo's size. Pixel 1025 is column 1 of
        // row 1, so it samples at 1/1024 both ways. Dividing y by the width is right only because
        // the photo was found to be square.
        backdrop.pixels[size_t(i)] = art.Sample(Vec2(i % photo.width, i / photo.width) / float(photo.width));
    }
    // The backdrop inside the photo takes the chosen one's material as well as its mesh.
    EXPECT_LT(Differences(photo, backdrop, {0, 900}, {1024, 1024}), 10000);
    // The middle square has 40,000 pixels, and more than half must differ from the bare backdrop,
    // since the character stands before it. In the strip above, fewer than 10,000 of 126,976 may.
    EXPECT_GT(Differences(photo, backdrop, {412, 350}, {612, 550}), 20000);
}

TEST_F(PhotoTest, TheWatermarkIsInTheBottomRightCornerUnlessSwitchedOff) {
    CameraIcon().CapturePhoto();
    // Copied, because the tool takes another picture before the two are compared.
    const Image stamped = CameraTool().screenshot()->Pixels();
    CameraTool().useWaterMark = false;
    CameraIcon().CapturePhoto();
    const Image plain = CameraTool().screenshot()->Pixels();

    const Texture& logo = *CameraTool().watermarkTexture;
    // The logo ends 42 pixels from the right edge and begins 6 from the bottom. A logo 200 wide
    // would cover columns 782 to 981.
    const int inCorner = Differences(stamped, plain, {982 - logo.Width(), 6}, {982, 6 + logo.Height()});
    EXPECT_GT(inCorner, 1000);
    // Every difference lies in the corner. That holds because no frame passes between the two
    // captures, so the character stands exactly the same in both.
    EXPECT_EQ(Differences(stamped, plain, {0, 0}, {1024, 1024}), inCorner);
}

// The count goes on from the photos taken before, one higher with each.
TEST_F(PhotoTest, EachPhotoIsReportedWithACountOneHigher) {
    const auto counts = [&] {
        std::vector<int64_t> found;
        // A log that is not there reads as an empty one and gives no counts.
        std::istringstream lines(std::string(Files::Read(scratch.Path() / "events.jsonl").value_or("")));
        for (std::string line; std::getline(lines, line);) {
            const Json event = Json::Parse(line);
            if (event["event"].String() == "[Snipvale] Photo Taken")
                found.push_back(event["properties"]["Photo Count"].Int());
        }
        return found;
    };
    for (int i = 0; i < 3; ++i) {
        CameraIcon().CapturePhoto();
    }
    driver.Step();
    const std::vector<int64_t> seen = counts();
    ASSERT_EQ(seen.size(), 3u);
    // Compared with the first count and not with fixed numbers, as the count need not start at 1.
    EXPECT_EQ(seen[1], seen[0] + 1);
    EXPECT_EQ(seen[2], seen[0] + 2);
}

TEST_F(PhotoTest, OnlyAFingerThatLiftsOnTheCameraTakesAPhoto) {
    driver.Run("down 0 icon1; move 0 0.5,0.3; wait 0.1; up 0; wait 0.3");
    EXPECT_FALSE(CameraIcon().takingPhoto());
    EXPECT_FALSE(CameraIcon().presentingPhoto());

    // A finger that strays and comes back before it lifts still takes the photo.
    driver.Run("down 0 icon1; move 0 0.5,0.3; wait 0.1; move 0 icon1; up 0; wait 0.3");
    EXPECT_TRUE(CameraIcon().presentingPhoto());
}

// The camera sounds as the finger comes onto it and leaves it, the shutter when it is let go on it, with the print
// coming out and growing, and the print's removal when it is put away: each once, at its moment.
TEST_F(PhotoTest, TheCameraSoundsEachStepOfAPhotoOnce) {
    const ToolPhoto& camera = CameraTool();
    const std::vector<std::pair<const char*, const SAEffect*>> sounds = {
        {"in", camera.touchInSound.get()},
        {"out", camera.touchOutSound.get()},
        {"shutter", camera.takePhotoSound.get()},
        {"print", camera.printPolaroidSound.get()},
        {"grow", camera.polaroidBigAppearSound.get()},
        {"remove", camera.polaroidBigRemoveSound.get()}};
    // The steps follow on from each other: one finger stays down from the first to the fourth,
    // leaving the camera and returning to it. The step with an empty set makes sure that nothing
    // sounds again while the print is on show.
    const std::pair<const char*, std::set<std::string>> steps[] = {
        {"down 0 icon1", {"in"}}, {"move 0 0.5,0.3", {"out"}},
        {"move 0 icon1", {"in"}}, {"up 0", {"shutter", "print", "grow"}},  // the print starts with the shutter
        {"wait 1.2", {}},         {"tap 0.5,0.3; wait 0.6", {"remove"}},
    };
    for (const auto& [script, expected] : steps) {
        std::map<const SASource*, int> before;
        for (const SASource* source : Node::AllInScene<SASource>()) {
            before[source] = source->PlayID;
        }
        driver.Run(script);
        for (const auto& [name, sound] : sounds) {
            const long plays = std::ranges::count_if(Node::AllInScene<SASource>(), [&](const SASource* source) {
                const auto was = before.find(source);
                return (was == before.end() || was->second != source->PlayID) &&
                       std::ranges::count(sound->Clips, source->Source->clip) > 0;
            });
            EXPECT_EQ(plays, expected.contains(name) ? 1 : 0) << script << ": " << name;
        }
    }
    EXPECT_FALSE(CameraIcon().presentingPhoto());
}

TEST_F(PhotoTest, ThePrintTakesEveryTouchAndTheBackKeyUntilItIsPutAway) {
    // While the print is still arriving, a dot, the back key and the back button are tried in
    // turn, and none of them may reach the salon behind it.
    driver.Run("tap icon1; wait 0.2; tap dot6; back; tap back; wait 2");
    EXPECT_TRUE(CameraIcon().presentingPhoto());
    EXPECT_FALSE(Salon().changingScene());
    EXPECT_EQ(GameView::StationName(), "Photo");

    // Once the print has settled, the same key puts it away, but must not also leave the salon.
    driver.Run("back; wait 0.6");
    EXPECT_FALSE(CameraIcon().presentingPhoto());
    EXPECT_FALSE(Salon().changingScene());
    EXPECT_EQ(StationAfter("tap dot6"), "Cutting");
}

TEST_F(PhotoTest, APhotoThatIsNotSavedIsStillShown) {
    Settings::SetInt("save_snapshots_enabled", 0);
    driver.Run(kTakeAndPutAway);
    EXPECT_TRUE(Photos().empty());

    Settings::SetInt("save_snapshots_enabled", 1);
    // Write gives back an error, so false means it worked. The file now has the name the album's
    // folder needs, which makes the next photo impossible to save.
    ASSERT_FALSE(Files::Write(Album(), "a file in the album's way"));
    driver.Run("tap icon1; wait 1.2");
    // The failed save is logged once, and TearDown counts it.
    expectedErrors = 1;
    EXPECT_TRUE(CameraIcon().presentingPhoto());
    driver.Run("back; wait 0.6");
    EXPECT_FALSE(CameraIcon().presentingPhoto());
}

// An entry is chosen by the finger that pressed it only if it is still the entry nearest the finger, within 0.08 of
// the screen, when the finger lifts. The moves stay short of a scroll (0.045 along the rows) and of a pull (0.05).
TEST_F(PhotoTest, AnEntryIsChosenOnlyWhenTheFingerLiftsOnIt) {
    const GenericMenuSystemUI& menu = *Salon().guiManager->genericMenuSystem;
    driver.Run("tap icon0; wait 1");
    ASSERT_TRUE(menu.IsOpen());
    const Vec2 entry = driver.Place("entry3");
    // The menu opens scrolled to its middle, so the fourth entry on screen is not the fourth backdrop.
    const auto drawnAt = [&](Vec2 place) {
        const Camera& camera = *Salon().cameraManager->mainCamera;
        const auto& slots = menu.SectionInstances().at(0).sectionObjects;
        return *std::ranges::min_element(slots, {}, [&](const GenericMenuSystemObject* slot) {
            const Vec2 seen = Vec2(camera.WorldToScreen(slot->GetNode().Position())) / Screen::Size();
            // Both places are brought to fractions of the screen before they are compared, with y
            // turned over because WorldToScreen counts it from the bottom.
            return Distance(seen, Vec2(place.x, 1.0f - place.y));
        });
    };
    const int third = drawnAt(entry)->gmsIndex.position;
    // The table below uses 0 for no choice, so the entry under test must not be backdrop 0 itself.
    ASSERT_NE(third, 0);
    struct Case {
        Vec2 press, lift;
        int chosen;
    };
    // The first finger moves 0.044, just short of a scroll, and lifts 0.114 from the entry, out of
    // its reach. The second moves 0.045, short of a pull, and lifts nearer to the entry above. The
    // third stays at 0.07, within reach, and comes last because a choice shuts the menu.
    const Case cases[] = {
        {{0.07f, 0.0f}, {0.114f, 0.0f}, 0},     // beside it, with no entry in reach
        {{0.0f, -0.04f}, {0.0f, -0.085f}, 0},   // on the entry above it
        {{0.07f, 0.0f}, {0.07f, 0.0f}, third},  // at the edge of its reach, where it was pressed
    };
    for (const Case& step : cases) {
        driver.Down(0, entry + step.press);
        driver.Move(0, entry + step.lift);
        driver.Up(0);
        driver.Wait(0.5f);
        EXPECT_EQ(Machine().CurrentBackgroundIndex(), step.chosen) << step.lift.x << "," << step.lift.y;
        EXPECT_EQ(menu.IsOpen(), step.chosen == 0) << "a choice shuts the menu";
    }
}

TEST_F(PhotoTest, QuickChoicesEndOnTheLastAndReleaseTheRest) {
    // A weak pointer, so that the test does not itself keep the backdrop loaded. It is still alive
    // on the next line because the station is using it.
    const std::weak_ptr<ItemPrototype> first = Machine().backgrounds[0]->reference.Load();
    ASSERT_FALSE(first.expired());
    for (int i = 0; i < 10; ++i) {
        // No frame runs between the ten choices, so each comes before the one before it can have
        // settled. They go from 1 to 10, which is why backdrop 10 is expected at the end.
        Machine().IncrementCurrentIndex();
        Machine().ChangeBackground(Machine().CurrentBackgroundIndex());
    }
    driver.Step(3);
    EXPECT_TRUE(first.expired());

    driver.Wait(1.0f);
    const std::vector<BackgroundMeshInfo*> shown = Node::AllInScene<BackgroundMeshInfo>();
    ASSERT_EQ(shown.size(), 1u);
    const auto last = Machine().backgrounds[10]->reference.Load();
    EXPECT_EQ(shown[0]->backgroundRenderer->material, last->Get<PhotoBackgroundItem>()->meshRenderer->material);
}

TEST_F(PhotoTest, AnEntryThatIsNoBackdropLeavesTheBackdropAsItWas) {
    const auto shown = [] { return Node::AllInScene<BackgroundMeshInfo>(); };
    driver.Wait(1.0f);
    ASSERT_EQ(shown().size(), 1u);
    const Material* before = shown()[0]->backgroundRenderer->material.get();
    auto plain = std::make_shared<ReferenceBlueprint>();
    // Loads well, but its node carries no PhotoBackgroundItem.
    plain->reference = AssetRef<ItemPrototype>("no backdrop", [] {
        return std::make_shared<ItemPrototype>(Template<Node>("no backdrop", [](Node& node) -> Node& { return node; }));
    });
    Machine().backgrounds[1] = plain;
    Machine().ChangeBackground(1);
    driver.Wait(1.0f);
    ASSERT_EQ(shown().size(), 1u);
    // The same material as before, compared by address, and still on a single mesh.
    EXPECT_EQ(shown()[0]->backgroundRenderer->material.get(), before);
}

TEST_F(PhotoTest, TheBookClampsBackdropNumbersAndKeepsOneUntilItsLastUserLetsGo) {
    PhotoBackgroundsManager& manager = AddPhotoBackgroundsManager(Node::Create("Book"));
    // A number below the list gives the first backdrop and one beyond it the last, so -3 becomes
    // 0, and 99 meets the request for the last entry below.
    const auto below = manager.GetBackgroundItem(-3);
    const auto beyond = manager.GetBackgroundItem(99);
    const auto again = manager.GetBackgroundItem(int(manager.backgrounds.size()) - 1);
    // The results are read only after a few frames have given the loads time to finish.
    driver.Step(3);
    EXPECT_EQ(below.Result()->backgroundIndex, 0);
    const Ref<PhotoBackgroundItem> last = beyond.Result();
    ASSERT_EQ(last.Get(), again.Result().Get());

    // Two requests share this item, so it takes two calls to let it go: it must outlast the first
    // and be gone after the second.
    last->Unload();
    driver.Step(2);
    ASSERT_TRUE(last);
    last->Unload();
    driver.Step(2);
    EXPECT_FALSE(last);
}

}  // namespace
