#include "accessories/clothes/ClothAccessory.h"
#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/parts/CharacterClothes.h"
#include "character/record/SerializedSaveCharacter.h"
#include "character/save/SaveSystem.h"
#include "character/voice/CharacterAudio.h"
#include "character/voice/CharacterAudioPack.h"
#include "core/device/LockFilterManager.h"
#include "core/sound/AudioManager.h"
#include "core/sound/SimplyAudio.h"
#include "core/sound/SoundDefinitions.h"
#include "engine/app/Screen.h"
#include "engine/base/Files.h"
#include "engine/base/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/sound/SoundClip.h"
#include "engine/sound/SoundSource.h"
#include "engine/text/TextRenderer.h"
#include "mainmenu/MainMenuCurveManager.h"
#include "mainmenu/MenuTest.h"
#include "mainmenu/book/CharacterSelectBook.h"
#include "mainmenu/book/CharacterSelectGUI.h"
#include "mainmenu/buttons/CharacterSelectDeleteButton.h"
#include "mainmenu/buttons/CharacterSelectSectionTabButton.h"
#include "mainmenu/loader/CharacterLoaderProviders.h"
#include "mainmenu/loader/MainMenuCharacterLoader.h"
#include "mainmenu/pages/CharacterSelectBookPage.h"
#include "mainmenu/pages/PageDarkening.h"
#include "mainmenu/pages/PageNumberRendering.h"
#include "mainmenu/pictures/CharacterPicturePosition.h"
#include "mainmenu/start/MainMenuAudioManager.h"
#include "mainmenu/start/MainMenuGUIManager.h"
#include "render/mesh/CircularMesh.h"
#include "render/transitions/OverlayTransition.h"

namespace {

struct BookTest : MenuTest {
    static std::string PageNumber() { return Menu().characterSelectBook->pageNumberRendering->textMesh->text; }
    [[nodiscard]] std::filesystem::path Stored(const std::string& path) const { return Folders::Current().data / path; }
    // No file can be written or removed where a folder with something in it stands.
    void Obstruct(const std::string& path) const {
        std::filesystem::remove(Stored(path));
        std::filesystem::create_directories(Stored(path) / "in the way");
    }
};

TEST_F(BookTest, ACharacterIsChosenKeptTakenInAgainAndDeleted) {
    driver.Run("enter 1; leave");
    EXPECT_EQ(Shown()[kSideSlot], "temp");

    driver.Run("tap save; menu");
    const Names kept = Store().GetSaveIDs();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_NE(kept[0], "temp");
    EXPECT_EQ(Shown(), (Names{kept[0], "", "", "", ""}));
    EXPECT_FALSE(Offers("save"));

    driver.Run("enter 0; leave; tap tabs; menu; stroke 1 delete0; wait 2");
    EXPECT_TRUE(Store().Exists(kept[0])) << "let go early";
    driver.Run("stroke 1.4 delete0; menu");
    EXPECT_EQ(Store().GetSaveIDs(), Names{"temp"});
    EXPECT_EQ(Shown(), (Names{"", "", "", "", "temp"}));
    EXPECT_EQ(driver.Errors(), Names{});
}

// There is no salon to choose a voice from, so a character of the book that falls back on its default look keeps its
// own.
TEST_F(BookTest, ARecordThatFailsInTheBookLeavesTheVoiceAsItWas) {
    driver.Run("menu");
    const CharacterPicture& picture = Menu().characterPictureManager->GetCharacterPicture(0);
    ASSERT_TRUE(picture.isShowing());
    Character& character = *picture.characterSpawn->currentCharacterInstance;
    const auto voice = std::make_shared<CharacterAudioPack>();
    character.characterAudio->audioPack = voice;

    const auto stranger = std::make_shared<SerializedSaveCharacter>();
    stranger->parts.characterId =
        character.charachterId == CharacterId::Character_A ? CharacterId::Character_B : CharacterId::Character_A;
    const Task<bool> load = character.LoadCharacter(stranger);
    driver.WaitUntil("the load", [&] { return load.Done(); });
    EXPECT_FALSE(load.Result());
    EXPECT_FALSE(character.isCharacterDataLoaded);
    EXPECT_EQ(character.characterAudio->audioPack, voice);
}

// After a press of the save button the book takes no touches for a second, or until the save is done.
TEST_F(BookTest, TheBookTakesNoTouchesForASecondAfterTheSaveButton) {
    driver.Run("enter 1; leave; menu");
    const float pressed = Time::Now();
    Menu().characterLoader->SaveCharacterClicked();
    driver.WaitUntil("the save", [] { return Store().GetSaveIDs().size() == 1 && Store().GetSaveIDs()[0] != "temp"; });
    ASSERT_LT(Time::Now() - pressed, 0.9f);
    driver.Wait(0.9f - (Time::Now() - pressed));
    EXPECT_TRUE(Menu().characterLoader->IsSavingCharacter());
    driver.Wait(0.2f);
    EXPECT_FALSE(Menu().characterLoader->IsSavingCharacter());
}

// A save may need a turn of its own, so a press of the save button while the book changes section does nothing.
TEST_F(BookTest, ASavePressedWhileTheBookChangesSectionKeepsNothing) {
    driver.Run("enter 1; leave; menu");
    ASSERT_EQ(Shown()[kSideSlot], "temp");
    Menu().characterLoader->SavedContentClicked();
    driver.Step();
    ASSERT_FALSE(Menu().characterSelectBook->CanChangeSection());
    Menu().characterLoader->SaveCharacterClicked();
    driver.Run("wait 2; menu");
    EXPECT_EQ(Store().GetSaveIDs(), Names{"temp"});
}

// However many characters come with the game: the last page may hold fewer than four.
TEST_F(BookTest, QuickTurnsOverlapAndEndOnTheirOwnPage) {
    const auto preMade = PreMadeCharacters();
    const int pages = (int(preMade.size()) + kPicturesPerPage - 1) / kPicturesPerPage;
    ASSERT_GE(pages, 2) << "turns need a second page of looks; the game comes with " << preMade.size();
    const auto page = [&](int number) {
        Names names(kSideSlot + 1);
        for (size_t slot = 0, index = size_t(number * kPicturesPerPage); slot < kPicturesPerPage; ++slot, ++index) {
            if (index < preMade.size()) names[slot] = preMade[index].id;
        }
        return names;
    };

    // The turn back is refused while the two forward are under way.
    driver.Run("menu; tap next; tap next; tap previous; menu");
    const int reached = std::min(2, pages - 1);
    EXPECT_EQ(PageNumber(), fmt::format("{}/{}", reached + 1, pages));
    EXPECT_EQ(Shown(), page(reached));
    EXPECT_EQ(Offers("next"), reached < pages - 1);
    EXPECT_FALSE(Offers("delete0"));

    driver.Run("tap previous; tap previous; tap tabs; menu");
    EXPECT_EQ(Shown(), page(0));
    driver.Run("stroke 0.3 polaroid0 polaroid1; stroke 0.3 next 0.5,0.9; wait 2");
    EXPECT_FALSE(Menu().IsInTransition());
    EXPECT_EQ(PageNumber(), fmt::format("1/{}", pages));
    EXPECT_EQ(driver.Errors(), Names{});
}

TEST_F(BookTest, ADeletionClosesThePageUpAndAFailedOneChangesNothing) {
    Keep({"a", "b", "temp", "c", "d", "e"});
    driver.Run("menu; tap tabs; menu; stroke 1.4 delete1; menu");
    EXPECT_EQ(Shown(), (Names{"a", "c", "d", "e", "temp"}));
    EXPECT_EQ(PageNumber(), "1/2");

    driver.Run("stroke 1.4 delete0; menu");
    EXPECT_EQ(Shown(), (Names{"c", "d", "e", "", "temp"}));
    EXPECT_EQ(PageNumber(), "1/1");
    EXPECT_FALSE(Offers("next"));

    Obstruct(SaveSystem::GetMetaDataPath());
    driver.Run("tap save; menu");
    EXPECT_EQ(Shown(), (Names{"c", "d", "e", "", "temp"})) << "a failed save";
    EXPECT_EQ(PageNumber(), "1/1") << "a failed save opens no page";
    EXPECT_NE(Store().Load("temp"), nullptr);

    Obstruct(SaveSystem::GetCompressedPath("c"));
    driver.Run("stroke 1.4 delete0; menu");
    EXPECT_EQ(Shown(), (Names{"", "d", "e", "", "temp"})) << "still listed, though it cannot be read";
}

TEST_F(BookTest, OnlyOneUnbrokenHoldDeletes) {
    const Names kept{"a", "b", "c", "d", "e"};
    Keep(kept);
    driver.Run("menu; tap tabs; menu");

    std::string drumming;
    for (int beat = 0; beat < 20; ++beat) {
        drumming += "down 0 delete0; wait 0.15; up 0; wait 0.05; ";
    }
    for (const std::string& play : Names{
             drumming + "wait 0.1",
             "stroke 0.9 delete0; stroke 0.9 delete0",
             "down 0 delete0; wait 0.8; back; wait 2; up 0",
             "down 0 delete0; wait 0.8; down 1 back; up 1; wait 2; up 0",
             "down 0 delete0; wait 0.8; move 0 0.5,0.95; wait 2; up 0",
         }) {
        driver.Run(play + "; wait 2; menu");
        ASSERT_EQ(Store().GetSaveIDs(), kept) << play;
    }

    driver.Run("down 0 delete0; wait 6; up 0; menu");
    EXPECT_EQ(Store().GetSaveIDs(), (Names{"b", "c", "d", "e"})) << "the finger stays on the next character's button";
}

TEST_F(BookTest, TheBackKeyLetsASaveAndADeletionFinishOnTheRightCharacters) {
    Keep({"temp", "a", "b", "c"});
    driver.Run("menu; tap save; back; wait 2; menu");
    const Names kept = Store().GetSaveIDs();
    ASSERT_EQ(kept.size(), 4u);
    EXPECT_EQ(Shown(), (Names{"a", "b", "c", kept[3], ""}));

    driver.Run("stroke 1.3 delete1; tap tabs; back; wait 2; menu");
    EXPECT_EQ(Store().GetSaveIDs(), (Names{"a", "c", kept[3]}));
    EXPECT_EQ(Shown(), (Names{"a", "c", kept[3], "", ""}));
    EXPECT_NE(Store().Load(kept[3]), nullptr);
    EXPECT_EQ(driver.Errors(), Names{});
}

TEST_F(BookTest, ABadRecordCostsOnlyItsOwnPicture) {
    Keep({"a", "damaged", "temp"});
    SerializedSaveCharacter odd(*Store().Load("a"));
    odd.parts.voice = nullptr;
    ASSERT_EQ(Store().Save(odd, "mute", -1), "mute");
    odd.parts.characterId = CharacterId::Old;
    ASSERT_EQ(Store().Save(odd, "stranger", -1), "stranger");
    for (const char* id : {"damaged", "temp"}) {
        ASSERT_FALSE(Files::Write(Stored(SaveSystem::GetCompressedPath(id)), "junk"));
    }

    driver.Run("menu; tap tabs; menu");
    EXPECT_EQ(Shown(), (Names{"a", "", "mute", "", ""}));
    EXPECT_FALSE(Offers("save"));
    EXPECT_EQ(driver.Run("enter 2; state")["scene"].String(), "Salon");
}

// Sections of a given size, and how many pages each has.
struct Section : ICharacterLoaderProvider {
    Section(int total, int most) : total(total), most(most) {}
    void Init() override {}
    [[nodiscard]] int GetTotalNumbersOfCharacters() const override { return total; }
    [[nodiscard]] int GetMaxNumberOfCharacters() const override { return most; }
    CharacterDataTask GetCharacterAsync(int /*index*/) override { return {}; }
    int total, most;
};

TEST(BookPagesTest, APartlyFilledPageCountsAndOnlyTheSavedSectionKeepsRoomForOneMore) {
    const struct {
        BookSelectionMode mode;
        int total, most, pages;
    } cases[] = {
        {BookSelectionMode::PreMadeContent, 0, 0, 0},   {BookSelectionMode::PreMadeContent, 12, 12, 3},
        {BookSelectionMode::PreMadeContent, 13, 13, 4}, {BookSelectionMode::PreMadeContent, 10, 10, 3},
        {BookSelectionMode::Saved, 0, 100, 1},          {BookSelectionMode::Saved, 4, 100, 2},
        {BookSelectionMode::Saved, 13, 100, 4},         {BookSelectionMode::Saved, 100, 100, 25},
    };
    for (const auto& [mode, total, most, pages] : cases) {
        EXPECT_EQ(CharacterLoaderProviderHelper::GetNumberOfPages(Section(total, most), kPicturesPerPage, mode), pages)
            << int(mode) << ": " << total << " of " << most;
    }
}

// How many pictures a page shows: a page past the last picture shows none, so a page emptied by deleting turns back.
TEST(BookPagesTest, APageShowsWhatIsLeftAfterThePagesBeforeItUpToFour) {
    const struct {
        int total, page, shown;
    } cases[] = {{0, 0, 0}, {13, 0, 4}, {13, 2, 4}, {13, 3, 1}, {13, 4, 0}, {4, 1, 0}, {8, 1, 4}};
    for (const auto& [total, page, shown] : cases) {
        EXPECT_EQ(
            CharacterLoaderProviderHelper::GetNumbersOfCharacterToDisplay(Section(total, 100), kPicturesPerPage, page),
            shown)
            << total << " on page " << page;
    }
}

// Looks of the test's own in place of those that come with the game.
template <int kLooks>
struct LooksTest : BookTest {
    LooksTest() {
        driver.WaitUntil("the menu", [] { return MainMenuManager::Instance() != nullptr; });
        const AssetRef<CharacterDataVariation> source = PreMadeCharacters().front().variation;
        CharacterPack pack;
        for (int i = 0; i < kLooks; ++i) {
            const std::string name = fmt::format("look-{}", i);
            pack.characterDataVariation.emplace_back(name, [name, source] {
                auto look = std::make_shared<CharacterDataVariation>(name);
                look->parts = source.Load()->parts;
                return look;
            });
        }
        PreMadeCharacterLoaderProvider& preMade = Menu().characterLoader->preMadeCharacterLoader;
        preMade.characterPacks = {pack};
        preMade.Init();
    }
};
using ThirteenLooksTest = LooksTest<13>;
using ThirtyLooksTest = LooksTest<30>;

TEST_F(ThirteenLooksTest, TheThirteenthHasALastPageOfItsOwnAndCanBeChosen) {
    const PageArrowRenderers& arrows = Menu().characterSelectBook->staticPage->pageArrowRenderers;
    driver.Run("menu; tap next; menu; tap next; menu");
    EXPECT_EQ(PageNumber(), "3/4");
    EXPECT_EQ(Shown(), (Names{"look-8", "look-9", "look-10", "look-11", ""}));
    EXPECT_TRUE(arrows.nextArrow.IsEnabled());
    ASSERT_TRUE(Offers("next"));

    driver.Run("tap next; menu");
    EXPECT_EQ(PageNumber(), "4/4");
    EXPECT_EQ(Shown(), (Names{"look-12", "", "", "", ""}));
    EXPECT_FALSE(arrows.nextArrow.IsEnabled() || Offers("next") || Offers("delete0"));
    EXPECT_TRUE(arrows.previousArrow.IsEnabled() && Offers("previous"));

    driver.Run("tap polaroid0; wait 0.3");
    ASSERT_NE(CharacterManager::characterDataToLoad, nullptr);
    EXPECT_EQ(CharacterManager::characterDataToLoad->name(), "look-12");
    EXPECT_EQ(driver.Errors(), Names{});
}

// Two leaves that rise in one frame land in one frame: the page they leave showing is the last one's.
TEST_F(ThirteenLooksTest, LeavesThatLandTogetherLeaveTheLastPageShowing) {
    const PageArrowRenderers& arrows = Menu().characterSelectBook->staticPage->pageArrowRenderers;
    driver.Run("menu; tap next; menu; tap next; menu");
    ASSERT_EQ(PageNumber(), "3/4");

    Menu().characterLoader->BackwardsClick();
    Menu().characterLoader->BackwardsClick();
    driver.Run("menu");
    EXPECT_EQ(PageNumber(), "1/4");
    EXPECT_EQ(Shown(), (Names{"look-0", "look-1", "look-2", "look-3", ""}));
    EXPECT_FALSE(arrows.previousArrow.IsEnabled() || Offers("previous"));
    EXPECT_TRUE(arrows.nextArrow.IsEnabled() && Offers("next"));
}

// Ink and plate fade as one, and a turn that cuts into the fade leaves the arrow whole.
TEST_F(ThirteenLooksTest, TheNextArrowFadesAsOneAndATurnFinishesTheFade) {
    CharacterSelectBookPageStatic& page = *Menu().characterSelectBook->staticPage;
    const PageArrowRenderer& arrow = page.pageArrowRenderers.nextArrow;
    driver.Run("menu; tap next; menu; tap next; menu; tap next; menu");
    ASSERT_EQ(PageNumber(), "4/4");
    ASSERT_FALSE(arrow.IsEnabled());

    page.NextArrowFadeStart(true);
    driver.Wait(page.fadeTime / 2);
    const float plate = arrow.arrowBackgroundRenderer->tint.a;
    EXPECT_NEAR(plate, 0.5f, 0.05f);
    EXPECT_EQ(arrow.arrowRenderer->tint.a, plate);

    driver.Run("tap previous; menu");
    EXPECT_EQ(PageNumber(), "3/4");
    EXPECT_TRUE(arrow.IsEnabled());
    EXPECT_EQ(arrow.arrowBackgroundRenderer->tint.a, 1.0f);
    EXPECT_EQ(arrow.arrowRenderer->tint.a, 1.0f);
}

// A fade of the next arrow that turns round half-way ends where it was last sent.
TEST_F(ThirteenLooksTest, TheNextArrowSentBackHalfWayEndsShown) {
    CharacterSelectBookPageStatic& page = *Menu().characterSelectBook->staticPage;
    const PageArrowRenderer& arrow = page.pageArrowRenderers.nextArrow;
    driver.Run("menu");
    ASSERT_TRUE(arrow.IsEnabled());
    page.NextArrowFadeStart(false);
    driver.Wait(page.fadeTime / 2);
    ASSERT_TRUE(page.NextArrowIsFading());
    page.NextArrowFadeStart(true);
    driver.Wait(page.fadeTime * 1.5f);
    EXPECT_FALSE(page.NextArrowIsFading());
    EXPECT_TRUE(arrow.IsEnabled());
    EXPECT_EQ(arrow.arrowBackgroundRenderer->tint.a, 1.0f);
}

// A page freezes every place, shown or not, each into a texture of its own that it makes once and then reuses.
TEST_F(ThirteenLooksTest, APageFreezesEachPlaceIntoItsOwnTextureOnce) {
    CharacterSelectBookPageStatic& page = *Menu().characterSelectBook->staticPage;
    driver.Run("menu; tap next; menu; tap next; menu; tap next; menu");
    ASSERT_EQ(PageNumber(), "4/4");
    driver.Run("tap previous; menu");
    const PageTextures frozen = page.GetFreezeFrameTextures();
    EXPECT_EQ(page.GetIsShowing(), (PerPicture<bool>{true, false, false, false}));
    for (int i = 0; i < kPicturesPerPage; ++i) {
        ASSERT_NE(frozen[i], nullptr) << i;
        EXPECT_EQ(frozen[i]->name, "FreezeFeameTexture_" + page.characterRenderers[i].meshRenderer->GetNode().name);
    }
    driver.Run("tap previous; menu");
    EXPECT_EQ(page.GetFreezeFrameTextures(), frozen);
}

// Turning back, only the newest leaf shows the live pictures: each leaf that rises freezes what the one before it
// carries. The still page takes the frozen pictures as the leaves land.
TEST_F(ThirteenLooksTest, OnlyTheNewestLeafBackShowsLivePictures) {
    driver.Run("menu; tap next; menu; tap next; menu; tap next; menu");
    ASSERT_EQ(PageNumber(), "4/4");
    const PageTextures live = Menu().characterPictureManager->GetCharacterInBookRenderTexture();
    const auto liveLeaves = [&] {
        int leaves = 0;
        for (auto* leaf : Menu().characterSelectBook->GetNode().AllInChildren<CharacterSelectBookPageAnimated>()) {
            bool showsLive = false;
            for (int slot = 0; slot < kPicturesPerPage; ++slot) {
                showsLive |= leaf->characterRenderers[slot].meshRenderer->OwnMaterial().MainTexture() == live[slot];
            }
            leaves += leaf->IsAnimating() && showsLive ? 1 : 0;
        }
        return leaves;
    };
    for (int tap = 1; tap <= 3; ++tap) {
        Menu().characterLoader->BackwardsClick();
        driver.Step();
        EXPECT_EQ(liveLeaves(), 1) << tap << " leaves in the air";
    }
    driver.Run("menu");
    EXPECT_EQ(PageNumber(), "1/4");
    EXPECT_EQ(Shown(), (Names{"look-0", "look-1", "look-2", "look-3", ""}));
    EXPECT_EQ(driver.Errors(), Names{});
}

// The black-out over a picture opens at once when its record was on within 0.05 s, and fades over 0.2 s when it took
// longer. One picture takes its record a frame, so the first of a page come quickly and the last late.
TEST_F(ThirteenLooksTest, AQuickPictureOpensAtOnceAndALateOneFades) {
    driver.Run("menu");
    const auto& pictures = Menu().characterPictureManager->GetCharacterPictureInBook();
    Menu().characterLoader->ForwardClick();
    std::vector<std::vector<float>> seen(pictures.size());
    for (int frame = 0; frame < 40; ++frame) {
        driver.Step();
        for (size_t slot = 0; slot < pictures.size(); ++slot) {
            Renderer& blackout = *pictures[slot]->characterSpawn->characterBlackout.meshRenderer;
            seen[slot].push_back(blackout.OwnMaterial().GetFloat("_Alpha"));
        }
    }
    int quick = 0, late = 0;
    for (size_t slot = 0; slot < pictures.size(); ++slot) {
        const auto& alpha = seen[slot];
        const auto opens = std::ranges::find_if(alpha, [](float a) { return a < 1.0f; }) - alpha.begin() + 1;
        const auto between = std::ranges::count_if(alpha, [](float a) { return a > 0.0f && a < 1.0f; });
        EXPECT_EQ(alpha.back(), 0.0f) << slot;
        if (opens <= 2) {
            ++quick;
            EXPECT_EQ(between, 0) << slot << " opened in frame " << opens;
        } else if (opens >= 4) {
            ++late;
            EXPECT_NEAR(float(between), 0.2f * 60.0f - 1.0f, 1.0f) << slot << " opened in frame " << opens;
        }
    }
    EXPECT_GT(quick, 0);
    EXPECT_GT(late, 0);
}

// The delete buttons of a page come up one after another, 0.04 s apart, the first at once.
TEST_F(BookTest, TheDeleteButtonsAppearOneAfterAnother) {
    Keep({"a", "b", "c", "d"});
    driver.Run("menu");
    const std::vector<CharacterPicturePosition*>& slots = Menu().characterSelectBook->characterPicturePositions;
    Menu().characterLoader->BookMarkClicked();
    driver.WaitUntil("the buttons", [&] { return slots[0]->deleteButton->IsShowing(); });
    const float shown = Time::Now();
    std::map<int, float> grown;
    for (int frame = 0; frame < 30; ++frame) {
        for (int slot = 0; slot < kPicturesPerPage; ++slot) {
            const bool up = slots[slot]->deleteButton->buttonTransform->LocalScale().x > 0.0f;
            if (up && !grown.contains(slot)) grown[slot] = Time::Now() - shown;
        }
        driver.Step();
    }
    for (int slot = 0; slot < kPicturesPerPage; ++slot) {
        ASSERT_TRUE(grown.contains(slot)) << slot;
        // It grows on the first frame past its delay.
        EXPECT_GT(grown[slot], float(slot) * 0.04f) << slot;
        EXPECT_LE(grown[slot], float(slot) * 0.04f + 1.0f / 60.0f + 1e-4f) << slot;
    }
}

// Frames until the four pictures of the open page have their records on.
int FramesUntilThePageIsOn(Driver& driver) {
    const auto on = [] {
        for (CharacterPicture* picture : MenuTest::Menu().characterPictureManager->GetCharacterPictureInBook()) {
            if (picture->IsDeveloping() || !picture->CanBeSelected()) return false;
        }
        return true;
    };
    // Putting records on is costly: at most one picture takes its record a frame.
    const auto taken = [] {
        return std::ranges::count_if(MenuTest::Menu().characterPictureManager->GetCharacterPictureInBook(),
                                     &CharacterPicture::CanBeSelected);
    };
    int frames = 0;
    for (auto before = taken(); !on() && frames < 600; ++frames) {
        driver.Step();
        EXPECT_LE(taken() - before, 1) << "frame " << frames;
        before = taken();
    }
    return frames;
}

// The records of a page turned past at once take no turn at being put on.
TEST_F(ThirteenLooksTest, APageTurnedPastCostsTheNextNoFrames) {
    driver.Run("menu");
    Menu().characterLoader->ForwardClick();
    const int oneTurn = FramesUntilThePageIsOn(driver);
    driver.Run("menu; tap previous; menu");
    ASSERT_EQ(PageNumber(), "1/4");

    Menu().characterLoader->ForwardClick();
    Menu().characterLoader->ForwardClick();
    EXPECT_EQ(FramesUntilThePageIsOn(driver), oneTurn);
    driver.Run("menu");
    EXPECT_EQ(PageNumber(), "3/4");
    EXPECT_EQ(Shown(), (Names{"look-8", "look-9", "look-10", "look-11", ""}));
}

// What the driver cannot do: a finger that is judged off a button only as it lifts (the camera sways under a still
// finger), and a button taken away from under a finger.
TEST_F(BookTest, AButtonLeftOrTakenAwayUnderTheFingerLetsItGo) {
    Keep({"a", "b", "c"});
    driver.Run("menu; tap tabs; menu");
    CharacterSelectSectionTabButton& tabs = *Menu().characterSelectBook->buttonBookmarkSection;
    tabs.Press(true, true);
    tabs.UpdateOnButton(true);
    driver.Run("wait 0.3");
    tabs.ReleaseOutside(false);
    driver.Run("wait 1");
    for (const auto& tab : tabs.tabs) {
        EXPECT_LT(Distance(tab.transform->LocalPosition(), tab.targetLocalPosition), 1e-4f) << "still pressed in";
    }

    CharacterSelectDeleteButton& button = *Menu().characterSelectBook->characterPicturePositions[0]->deleteButton;
    button.Press(true, true);
    button.UpdateOnButton(true);
    driver.Run("wait 0.6");
    button.Remove();
    driver.Run("wait 1");
    button.Appear();
    driver.Run("wait 2");
    EXPECT_EQ(Store().GetSaveIDs(), (Names{"a", "b", "c"}));
}

// Quick taps turn up to five leaves at once. The shadow on the page ends lifted when a leaf goes and fallen when one
// comes back.
TEST_F(ThirtyLooksTest, FiveLeavesTurnAtOnceAndASixthWaits) {
    driver.Run("menu");
    for (int tap = 0; tap < 6; ++tap) {
        Menu().characterLoader->ForwardClick();
    }
    driver.Run("menu");
    EXPECT_EQ(PageNumber(), "6/8");
    EXPECT_EQ(Shown(), (Names{"look-20", "look-21", "look-22", "look-23", ""}));

    const PageDarkening& shadow = *Menu().characterSelectBook->staticPageDarkening;
    const auto lastShadow = [&](void (MainMenuCharacterLoader::*click)()) {
        (*Menu().characterLoader.*click)();
        float alpha = -1.0f;
        for (int frame = 0; frame < 120 && shadow.meshRenderer->Enabled(); ++frame) {
            alpha = shadow.meshRenderer->tint.a;
            driver.Step();
        }
        return alpha;
    };
    EXPECT_NEAR(lastShadow(&MainMenuCharacterLoader::BackwardsClick), shadow.maxAlphaValue, 0.02f);
    driver.Run("menu");
    EXPECT_NEAR(lastShadow(&MainMenuCharacterLoader::ForwardClick), 0.0f, 0.02f);
    driver.Run("menu");
    EXPECT_EQ(PageNumber(), "6/8");
}

// Each slot that takes the picture after it sets off one stagger step after the slot before it. The puff of the
// deleted picture stays at its own depth.
TEST_F(BookTest, APageClosesUpOneStaggerStepAfterAnother) {
    Keep({"a", "b", "c", "d", "e", "f", "g", "h"});
    driver.Run("menu; tap tabs; menu");
    const CharacterSelectBook& book = *Menu().characterSelectBook;
    const Node& puff = book.deleteCharacterParticleEffect->GetNode();
    const float puffDepth = puff.Position().z;
    const float step = Menu().mainMenuCurveManager->pictureCurves.moveStaggerTime;
    const std::vector<CharacterPicturePosition*>& slots = book.characterPicturePositions;
    const auto moving = [&] { return std::ranges::any_of(slots, &CharacterPicturePosition::IsMovingPicture); };
    for (const int deleted : {2, 1}) {
        const Vec3 going = slots[deleted]->Picture().pivot->Position();
        driver.Run(fmt::format("down 0 delete{}", deleted));
        driver.WaitUntil("the close-up", moving);
        EXPECT_EQ(puff.Position(), Vec3(going.x, going.y, puffDepth)) << deleted;

        const float start = Time::Now();
        std::map<int, Vec3> from;
        std::map<int, float> setOff;
        std::map<int, float> landed;
        for (int slot = deleted; slot < kPicturesPerPage - 1; ++slot) {
            from[slot] = slots[slot]->Picture().pivot->Position();
        }
        while (moving()) {
            driver.Step();
            for (const auto& [slot, place] : from) {
                const bool away = Distance(slots[slot]->Picture().pivot->Position(), place) > 1e-4f;
                if (away && !setOff.contains(slot)) setOff[slot] = Time::Now() - start;
            }
            for (int slot = deleted; slot < kPicturesPerPage; ++slot) {
                if (!slots[slot]->IsMovingPicture() && !landed.contains(slot)) landed[slot] = Time::Now() - start;
            }
        }
        driver.Run("up 0; menu");
        for (const auto& [slot, place] : from) {
            ASSERT_TRUE(setOff.contains(slot)) << deleted << " deleted, " << slot;
            EXPECT_NEAR(setOff[slot], float(slot - deleted) * step, 2.5f / 60.0f) << deleted << " deleted, " << slot;
        }
        // The emptied picture comes in last, by the last slot's path, two steps after it left (from slot 1 or 2).
        const float moveTime = Menu().mainMenuCurveManager->pictureCurves.pictureMoveTime;
        for (int slot = deleted; slot < kPicturesPerPage; ++slot) {
            const int steps = slot < kPicturesPerPage - 1 ? slot - deleted : 2;
            EXPECT_NEAR(landed[slot], float(steps) * step + moveTime, 2.5f / 60.0f) << deleted << " deleted, " << slot;
        }
    }
    EXPECT_EQ(Shown(), (Names{"a", "d", "e", "f", ""}));
}

// A finger lifted from a nearly full ring: a tenth of a second's pause, then the ring runs back at 3.5 a second.
TEST_F(BookTest, ALiftedHoldPausesThenRunsBack) {
    Keep({"a"});
    driver.Run("menu; tap tabs; menu");
    CharacterSelectDeleteButton& button = *Menu().characterSelectBook->characterPicturePositions[0]->deleteButton;
    float abortedAt = -1.0f;
    button.onDeleteAbort.Add([&abortedAt] { abortedAt = Time::Now(); });
    button.Press(true, true);
    button.UpdateOnButton(true);
    driver.Wait(0.9f * button.timeToDelete);
    const float held = button.circularMesh->circleAmount;
    EXPECT_NEAR(held, 0.9f, 0.03f);

    button.UpdateOnButton(false);
    const float lifted = Time::Now();
    driver.WaitUntil("the ring to empty", [&] { return abortedAt >= 0.0f; });
    EXPECT_NEAR(abortedAt - lifted, 0.1f + held / 3.5f, 2.5f / 60.0f);
    EXPECT_EQ(Store().GetSaveIDs(), Names{"a"});
}

// While the ring runs back its sound plays backwards; one that stops on the way starts again from its end.
TEST_F(BookTest, ARingRunningBackStartsItsSoundAgainFromTheEnd) {
    Keep({"a"});
    driver.Run("menu; tap tabs; menu");
    CharacterSelectDeleteButton& button = *Menu().characterSelectBook->characterPicturePositions[0]->deleteButton;
    const auto backwards = [] {
        std::vector<SoundSource*> sources;
        for (SoundSource* source : SimplyAudio::Instance()->GetNode().AllInChildren<SoundSource>(true)) {
            if (source->IsPlaying() && source->pitch < 0.0f) sources.push_back(source);
        }
        return sources;
    };
    const auto held = [&] {
        std::vector<float> pitches;
        for (SoundSource* source : SimplyAudio::Instance()->GetNode().AllInChildren<SoundSource>(true)) {
            if (source->IsPlaying() && std::ranges::count(button.progressSound->Clips, source->clip) > 0) {
                pitches.push_back(source->pitch);
            }
        }
        return pitches;
    };
    button.Press(true, true);
    button.UpdateOnButton(true);
    driver.Wait(0.5f);
    EXPECT_EQ(held(), std::vector<float>{0.95f}) << "forwards while held";
    button.UpdateOnButton(false);
    driver.Wait(0.15f);
    ASSERT_EQ(backwards().size(), 1u) << "the held sound turned round";
    EXPECT_EQ(backwards()[0]->pitch, -0.95f);

    backwards()[0]->Stop();
    driver.Step();
    driver.Step();
    const std::vector<SoundSource*> again = backwards();
    ASSERT_EQ(again.size(), 1u);
    EXPECT_GT(again[0]->Position(), again[0]->clip->Length() - 0.1f);
}

// The delete buttons keep quiet until a finger holds one, and the ring's sound plays only while it is held.
TEST_F(BookTest, ADeleteButtonIsHeardOnlyWhileItIsHeld) {
    Keep({"a", "b"});
    driver.Run("menu; tap tabs; menu");
    CharacterSelectDeleteButton& button = *Menu().characterSelectBook->characterPicturePositions[0]->deleteButton;
    const auto ringing = [&] {
        return std::ranges::count_if(
            SimplyAudio::Instance()->GetNode().AllInChildren<SoundSource>(true), [&](const SoundSource* source) {
                return source->IsPlaying() && std::ranges::count(button.progressSound->Clips, source->clip) > 0;
            });
    };
    driver.Wait(1.0f);
    EXPECT_EQ(ringing(), 0) << "shown, not held";
    button.Press(true, true);
    button.UpdateOnButton(true);
    driver.Wait(0.3f);
    EXPECT_EQ(ringing(), 1) << "held";
}

// A kept character of no model the game knows leaves its picture empty, and says which one it is.
TEST_F(BookTest, AKeptCharacterOfNoKnownModelLeavesItsPictureEmptyAndSaysWhich) {
    CharacterDataVariation stray = *PreMadeCharacters().front().variation.Load();
    stray.parts.characterId = CharacterId(99);
    ASSERT_EQ(Store().Save(stray, "stray", -1), "stray");
    Keep({"b"});
    driver.Run("menu; tap tabs; menu; wait 1");
    const Names shown = Shown();
    EXPECT_EQ(shown.at(0), "");
    EXPECT_EQ(shown.at(1), "b");
    EXPECT_EQ(driver.Errors(), Names{"The character \"stray\" is of no known model"});
}

TEST_F(BookTest, AFullBookHasNoFurtherPlace) {
    Names ids{"temp"};
    for (int i = 0; i < 100; ++i) {
        ids.push_back(std::to_string(i));
    }
    Keep(ids);
    driver.Run("menu; tap tabs; menu");
    for (int turn = 0; turn < 60 && Offers("next"); ++turn) {
        driver.Run("tap next; wait 0.05");
    }
    driver.Run("menu");
    EXPECT_EQ(PageNumber(), "25/25");
    EXPECT_EQ(Shown(), (Names{"96", "97", "98", "99", "temp"}));
    EXPECT_FALSE(Offers("next") || Offers("save"));
    EXPECT_EQ(driver.Errors(), Names{});
}

}  // namespace

// The save that fills the book's last place turns to the last page, and the counter shows no page beyond it.
TEST_F(BookTest, TheLastPlaceFilledOpensNoPageBeyondIt) {
    Names ids{"temp"};
    for (int i = 0; i < 99; ++i) {
        ids.push_back(std::to_string(i));
    }
    Keep(ids);
    driver.Run("menu; tap save");
    std::set<std::string> counted;
    for (int frame = 0; frame < 120; ++frame) {
        driver.Step();
        counted.insert(PageNumber());
    }
    EXPECT_EQ(counted, (std::set<std::string>{"25/25"}));
    EXPECT_EQ(Store().GetSaveIDs().size(), 100u);
}

// A save that will fill the last page counts the page that it opens, and shows the way on to it, while the book turns
// to it. One that will not fill the page does neither, during the turn nor for the second after the click.
TEST_F(BookTest, ASaveCountsThePageItOpensAndNoOther) {
    const auto nextArrow = [] {
        return Menu().characterSelectBook->staticPage->pageArrowRenderers.nextArrow.IsEnabled();
    };
    Names ids{"temp"};
    for (int i = 0; i < 6; ++i) {
        ids.push_back(std::to_string(i));
    }
    Keep(ids);
    for (const auto& [kept, counter, arrowed] : {std::tuple{6, "2/2", false}, std::tuple{7, "2/3", true}}) {
        driver.Run("menu; tap save");
        std::set<std::string> counted;
        bool shownDuringTurn = false;
        for (int frame = 0; frame < 90; ++frame) {
            counted.insert(PageNumber());
            if (Menu().characterSelectBook->IsMovingPictures()) break;
            shownDuringTurn = shownDuringTurn || nextArrow();
            driver.Step();
        }
        EXPECT_EQ(counted, (std::set<std::string>{counter})) << kept;
        EXPECT_EQ(shownDuringTurn, arrowed) << kept;
        driver.Run("wait 1.5; menu");
        EXPECT_EQ(PageNumber(), counter) << kept;
        EXPECT_EQ(nextArrow(), arrowed) << kept;
        ASSERT_EQ(Store().GetSaveIDs().size(), size_t(kept + 1));
        driver.Run("enter 1; leave");
    }
}

// Each act of the book sounds its own effect, once, at the pan that the effect or the finger gives it.
TEST_F(BookTest, EachActOfTheBookSoundsItsOwnEffect) {
    driver.Run("enter 1; leave; back; wait 1.5");
    const CharacterSelectGUI& gui = *Menu().characterSelectGui;
    const MainMenuAudioManager& audio = *Menu().audioManager;
    const std::vector<std::shared_ptr<SAEffect>> effects{audio.titleToCSTransitionSound,
                                                         audio.CSToTitleTransitionSound,
                                                         gui.turnPageForwardSound,
                                                         gui.turnPageBackwardSound,
                                                         gui.characterSaveSound,
                                                         gui.pictureLandInBookSound,
                                                         gui.polaroidInSound,
                                                         gui.polaroidOutSound,
                                                         gui.polaroidPressSound};
    // The effects that have started since the last look, and their pans. Sources are pooled, so one that plays a
    // clip afresh counts again.
    std::map<const SoundSource*, std::pair<std::shared_ptr<SoundClip>, float>> heard;
    const auto started = [&] {
        std::map<int, std::vector<float>> pans;
        for (const SoundSource* source : Node::AllInScene<SoundSource>()) {
            if (!source->IsPlaying()) continue;
            const auto before = std::exchange(heard[source], {source->clip, source->Position()});
            if (before.first == source->clip && before.second <= source->Position()) continue;
            for (int i = 0; i < std::ssize(effects); ++i) {
                if (std::ranges::count(effects[size_t(i)]->Clips, source->clip) > 0) pans[i].push_back(source->pan);
            }
        }
        return pans;
    };
    const auto once = [](int effect, float pan) { return std::map<int, std::vector<float>>{{effect, {pan}}}; };
    started();

    driver.Run("tap start");
    EXPECT_EQ(started(), once(0, 0.0f)) << "to the book";
    driver.Run("menu; tap next");
    EXPECT_EQ(started(), once(2, -0.2f)) << "forward";
    driver.Run("menu; tap previous");
    EXPECT_EQ(started(), once(3, 0.2f)) << "backward";
    driver.Run("menu; back");
    EXPECT_EQ(started(), once(1, 0.0f)) << "to the start screen";

    driver.Run("wait 1.5; menu; tap save");
    EXPECT_EQ(started(), (std::map<int, std::vector<float>>{{2, {-0.2f}}, {4, {0.0f}}})) << "save, and a turn to it";
    const CharacterPicturePosition& slot = *Menu().characterSelectBook->characterPicturePositions[0];
    driver.WaitUntil("the flight", [&] { return slot.IsMovingPicture(); });
    int frames = 0;
    for (; frames < 600 && slot.IsMovingPicture(); ++frames) {
        driver.Step();
        if (slot.IsMovingPicture()) {
            EXPECT_EQ(started(), (std::map<int, std::vector<float>>{})) << frames;
        }
    }
    EXPECT_EQ(started(), once(5, 0.0f)) << "landing after " << frames << " frames";
    EXPECT_NEAR(float(frames), Menu().mainMenuCurveManager->pictureCurves.pictureMoveTime * 60.0f, 1.0f);

    // A polaroid's own sounds are panned by where the finger is.
    const auto pannedByFinger = [&](int effect, float x) {
        const auto pans = started();
        ASSERT_EQ(pans.size(), 1u);
        ASSERT_EQ(pans.begin()->first, effect);
        ASSERT_EQ(pans.begin()->second.size(), 1u);
        EXPECT_NEAR(pans.begin()->second[0], AudioManager::GetPan(x * Screen::Size().x), 1e-3f) << effect;
    };
    driver.Run("menu; down 1 polaroid0");
    pannedByFinger(6, driver.State()["places"]["polaroid0"][size_t(0)].Float());
    driver.Run("move 1 0.9,0.1");
    pannedByFinger(7, 0.9f);
    driver.Run("up 1; down 1 polaroid0");
    started();
    driver.Run("up 1");
    EXPECT_EQ(started(), once(8, 0.0f)) << "chosen";
}

// A pressed polaroid grows along its curve over its grow time, and shrinks back along it when the finger slides off.
TEST_F(BookTest, APressedPolaroidGrowsOverItsGrowTime) {
    driver.Run("menu");
    const CharacterPicture& picture = *Menu().characterPictureManager->GetCharacterPictureInBook()[0];
    const auto& curves = Menu().mainMenuCurveManager->pictureCurves;
    const Curve& grow = curves.pictureSelectGrowCruve;
    const float rest = picture.pivot->LocalScale().x / grow.Evaluate(0.0f);
    const int frames = int(std::ceil(curves.pictureSelectGrowTime * 60.0f)) + 2;
    driver.Run("down 1 polaroid0");
    for (int frame = 1; frame <= frames; ++frame) {
        const float t = std::min(float(frame) / 60.0f / curves.pictureSelectGrowTime, 1.0f);
        EXPECT_NEAR(picture.pivot->LocalScale().x, rest * grow.Evaluate(t), 1e-4f) << frame;
        driver.Step();
    }
    driver.Run("move 1 0.9,0.1");
    for (int frame = 1; frame <= frames; ++frame) {
        driver.Step();
    }
    EXPECT_NEAR(picture.pivot->LocalScale().x, rest * grow.Evaluate(0.0f), 1e-4f);
    driver.Run("up 1");
}

// The open section's tab stands out by its own offset and the other sits back; a change takes each there in 0.2 s.
TEST_F(BookTest, TheOpenSectionsTabStandsOut) {
    driver.Run("menu");
    const CharacterSelectSectionTabButton& tabs = *Menu().characterSelectBook->buttonBookmarkSection;
    ASSERT_EQ(tabs.tabs.size(), 2u);
    const auto standsAsOpen = [&](BookSelectionMode open) {
        return std::ranges::all_of(tabs.tabs, [&](const CharacterSelectSectionTabButton::Tab& tab) {
            const Vec3 offset = tab.tabType == open ? tabs.selectedLocalPosition : tabs.unselectedLocalPosition;
            const auto mesh = tab.tabType == open ? tab.selectedMesh : tab.unselectedMesh;
            return Distance(tab.transform->LocalPosition(), tab.initLocalPosition + offset) < 1e-5f &&
                   tab.meshRenderer->mesh == mesh;
        });
    };
    ASSERT_GT(Distance(tabs.selectedLocalPosition, tabs.unselectedLocalPosition), 1e-3f);
    EXPECT_TRUE(standsAsOpen(BookSelectionMode::PreMadeContent));
    Menu().characterLoader->BookMarkClicked();
    driver.Step(6);
    EXPECT_FALSE(standsAsOpen(BookSelectionMode::Saved)) << "on the way";
    driver.Step(7);
    EXPECT_TRUE(standsAsOpen(BookSelectionMode::Saved));
}

// Each section has its paper. The left-hand page is the back of the leaves that have turned, so it takes the back of
// the section's paper; the arrows are printed on the front.
TEST_F(BookTest, EachSectionPrintsItsOwnPaperAndTheLeftHandPageIsItsBack) {
    driver.Run("menu");
    CharacterSelectBook& book = *Menu().characterSelectBook;
    CharacterSelectBookPageStatic& page = *book.staticPage;
    const auto printedOn = [&](const PageMaterials& paper) {
        return page.pageFrontMeshRenderer->material == paper.front &&
               page.pageArrowRenderers.nextArrow.arrowBackgroundRenderer->material == paper.arrow &&
               page.pageArrowRenderers.previousArrow.arrowBackgroundRenderer->material == paper.arrow &&
               book.staticPageBack->pageRenderer->material == paper.back;
    };
    ASSERT_NE(book.baseContentMaterials.back, book.savedMaterials.back);
    EXPECT_TRUE(printedOn(book.baseContentMaterials));
    driver.Run("tap tabs; menu");
    EXPECT_TRUE(printedOn(book.savedMaterials));
    driver.Run("tap tabs; menu");
    EXPECT_TRUE(printedOn(book.baseContentMaterials));

    // The arrows follow the front face, whatever the back.
    const auto arrowOf = [&] { return page.pageArrowRenderers.nextArrow.arrowBackgroundRenderer->material; };
    using enum SetPageMaterialMode;
    page.SetPageModes(BaseContentMaterial, SavedMaterial);
    page.SetPageMaterials(true, false);
    EXPECT_EQ(arrowOf(), book.baseContentMaterials.arrow);
    EXPECT_EQ(page.pageBackMeshRenderer->material, book.savedMaterials.back);
    page.SetPageModes(SavedMaterial, SavedMaterial);
    page.SetPageMaterials(false, false);
    EXPECT_EQ(arrowOf(), book.baseContentMaterials.arrow) << "not before the page's tick";
    driver.Step();
    EXPECT_EQ(arrowOf(), book.savedMaterials.arrow);
}

// Where the device filters see a medium or a low device, the polaroids' cameras take turns and each draws every third
// frame; elsewhere each draws every frame.
TEST_F(BookTest, OnASlowDeviceThePolaroidsTakeTurnsToDraw) {
    using Spec = RenderTextureFactory::RenderTextureDeviceSpec;
    RenderTextureFactory& factory = Vosk::Inject::VoskInjector::Resolve<LockFilterManager>()->renderTextureFactory;
    for (const auto& [spec, every] : {std::pair{Spec::High, 1}, std::pair{Spec::Medium, 3}, std::pair{Spec::Low, 3}}) {
        factory.renderTextureDeviceSpec = spec;
        driver.Run("enter 1; leave");
        // A camera that has not drawn for a while draws at once, so the turns settle in first.
        driver.SetDrawing(true);
        driver.Step(4);
        std::vector<std::vector<int>> drawn(Menu().characterPictureManager->characterSelectSpawns.size());
        for (size_t i = 0; i < drawn.size(); ++i) {
            Menu().characterPictureManager->characterSelectSpawns[i]->characterCamera.camera->afterRender.Add(
                [&drawn, i] { drawn[i].push_back(Time::Frame()); });
        }
        driver.Step(12);
        driver.SetDrawing(false);
        std::set<int> firsts;
        for (const std::vector<int>& frames : drawn) {
            ASSERT_EQ(frames.size(), size_t(12 / every)) << int(spec);
            for (size_t k = 1; k < frames.size(); ++k) {
                EXPECT_EQ(frames[k] - frames[k - 1], every) << int(spec);
            }
            firsts.insert(frames.front() % every);
        }
        EXPECT_EQ(firsts.size(), size_t(std::min<int>(every, int(drawn.size())))) << "they take turns";
    }
}

// The book writes no stencil, so its characters wear their garments' own materials.
TEST_F(BookTest, ACharacterInTheBookWearsItsGarmentsOwnMaterial) {
    driver.Run("menu");
    int dressed = 0;
    for (const CharacterPicture* picture : Menu().characterPictureManager->GetCharacterPictureInBook()) {
        const Character* shown = picture->characterSpawn->currentCharacterInstance;
        const ClothAccessory* garment = shown ? shown->characterClothes->GetCloth() : nullptr;
        if (!garment) continue;
        ++dressed;
        const CharacterClothes& clothes = *shown->characterClothes;
        const int cut = clothes.GetBodyMeshFromClothType(garment->clothType);
        const SkinnedMeshRenderer& body = *clothes.clothTypeToMeshDatas.at(size_t(cut)).meshRenderer;
        EXPECT_TRUE(body.Enabled());
        EXPECT_EQ(body.material, garment->clothMaterial) << garment->GetAccessoryName();
    }
    EXPECT_GT(dressed, 0);
}

// Five characters of each model wait for the polaroids: inactive, 100 above the menu's root, never drawn.
TEST_F(BookTest, IdleCharactersWaitOutOfSight) {
    driver.Run("menu");
    const Node& root = Menu().GetNode();
    std::map<CharacterId, int> idle;  // then the shown ones too
    for (Node* child : root.Children()) {
        const Character* character = child->Get<Character>();
        if (!character || child->ActiveSelf()) continue;
        ++idle[character->charachterId];
        EXPECT_NEAR(Distance(child->Position(), root.Position() + kUp * 100.0f), 0.0f, 1e-4f) << child->name;
    }
    for (const CharacterPicture* picture : Menu().characterPictureManager->characterPictures) {
        if (const Character* shown = picture->characterSpawn->currentCharacterInstance) ++idle[shown->charachterId];
    }
    const auto& pool = Menu().characterLoader->mainMenuCharacterLoaderPool;
    ASSERT_EQ(idle.size(), pool.GetCharacterIds().size());
    for (const auto& [id, count] : idle) {
        EXPECT_EQ(count, pool.startPoolSize) << "idle and shown of model " << int(id);
    }
}

// A chosen character's cover starts 0.1 s after the choice and closes over 1.2 s.
TEST_F(BookTest, TheCoverForTheSalonStartsATenthLaterAndClosesInOnePointTwoSeconds) {
    driver.Run("menu; tap polaroid0");
    const OverlayTransition& cover = *Menu().guiManager->overlay;
    const float chosen = Time::Now();
    ASSERT_TRUE(Menu().IsInTransition());
    driver.WaitUntil("the cover", [&] { return cover.progress() > 0.0f; });
    EXPECT_NEAR(Time::Now() - chosen, 0.1f + 1.0f / 60.0f, 1.5f / 60.0f);
    const float began = Time::Now() - cover.progress() * 1.2f;
    driver.WaitUntil("a whole cover", [&] { return cover.progress() >= 1.0f; });
    EXPECT_NEAR(Time::Now() - began, 1.2f, 1.5f / 60.0f);
}

// In a full book a deletion that fails keeps the way on to the next page.
TEST_F(BookTest, AFailedDeletionInAFullBookKeepsTheNextPage) {
    Names ids;
    for (int i = 0; i < 100; ++i) {
        ids.push_back(std::to_string(i));
    }
    Keep(ids);
    driver.Run("menu; tap tabs; menu");
    ASSERT_EQ(PageNumber(), "1/25");
    ASSERT_TRUE(Offers("next"));
    Obstruct(SaveSystem::GetCompressedPath("0"));
    driver.Run("stroke 1.4 delete0; menu");
    EXPECT_EQ(Store().GetSaveIDs().size(), 100u) << "not deleted";
    EXPECT_EQ(PageNumber(), "1/25");
    EXPECT_TRUE(Offers("next"));
    EXPECT_TRUE(Menu().characterSelectBook->staticPage->pageArrowRenderers.nextArrow.IsEnabled());
}

// For a second after the save button, the book takes no touch, though the saved picture has landed.
TEST_F(BookTest, TheBookRestsForASecondAfterASave) {
    Keep({"a", "temp"});
    driver.Run("menu; tap tabs; menu");
    const CharacterSelectBook& book = *Menu().characterSelectBook;
    const auto moving = [&] {
        return std::ranges::any_of(book.characterPicturePositions, &CharacterPicturePosition::IsMovingPicture);
    };
    driver.Run("tap save");
    const float saved = Time::Now();
    driver.WaitUntil("the landing", [&] { return !moving(); });
    ASSERT_LT(Time::Now() - saved, 0.9f);
    driver.Run("tap tabs; wait 0.2");
    EXPECT_EQ(Menu().characterLoader->bookSelectionMode(), BookSelectionMode::Saved) << "resting";
    driver.Run("wait 1; tap tabs; menu");
    EXPECT_EQ(Menu().characterLoader->bookSelectionMode(), BookSelectionMode::PreMadeContent);
}

// A saved polaroid flying into its place turns towards the place's own angle by 4 x the frame time of what is left.
TEST_F(BookTest, AFlyingPolaroidTurnsIntoItsPlaceByAFifteenthEachFrame) {
    Keep({"a", "temp"});
    driver.Run("menu; tap tabs; menu");
    const CharacterPicturePosition& slot = *Menu().characterSelectBook->characterPicturePositions[1];
    driver.Run("tap save");
    driver.WaitUntil("the flight", [&] { return slot.IsMovingPicture(); });
    const auto left = [&] { return Angle(slot.Picture().pivot->Rotation(), slot.GetPictureRotation()); };
    float before = left();
    ASSERT_GT(before, 1.0f);
    for (int frame = 1; slot.IsMovingPicture(); ++frame) {
        driver.Step();
        EXPECT_NEAR(left() / before, 1.0f - 4.0f / 60.0f, 2e-3f) << frame;
        before = left();
    }
}
