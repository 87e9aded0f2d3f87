#include "character/Character.h"
#include "character/animation/CharacterAnimator.h"

#include "accessories/Accessory.h"
#include "accessories/AccessoryManager.h"
#include "character/CharacterManager.h"
#include "character/CharacterReferences.h"
#include "character/SampleRecord.h"
#include "character/parts/CharacterAccessories.h"
#include "character/parts/CharacterClothes.h"
#include "character/parts/CharacterColorMap.h"
#include "character/parts/CharacterEyes.h"
#include "character/parts/CharacterLayeredRenderer.h"
#include "character/parts/CharacterRendering.h"
#include "character/parts/CharacterTeeth.h"
#include "character/record/CharacterDataExtender.h"
#include "character/record/CharacterDataVariation.h"
#include "character/record/RecordJson.h"
#include "character/save/ISaveSystem.h"
#include "character/voice/CharacterAudio.h"
#include "character/voice/CharacterAudioPack.h"
#include "character/voice/CharacterAudioPackManager.h"
#include "core/game/Game.h"
#include "core/inject/VoskInjector.h"
#include "drive/driver/Driver.h"
#include "drive/driver/GameView.h"
#include "engine/anim/StateMachine.h"
#include "engine/app/Screen.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "hair/CharacterHairs.h"
#include "hair/ribbon/HairRenderer.h"
#include "hair/strand/Hair.h"
#include "hair/worker/MultithreadedUpdateManager.h"
#include "scenes/character/PreMadeCharacters.h"
#include "support/EngineTest.h"

namespace {

using Parts = SerializedSaveCharacter::Parts;

// The salon, with a pre-made character in the chair.
class CharacterTest : public testing::Test {
protected:
    void SetUp() override { driver.Run("seat 1"); }

    static Character& Seated() {
        Game::Instance()->updateManager->WaitForThread();
        return *Game::Instance()->characterManager->characterInstance;
    }
    static std::shared_ptr<SerializedSaveCharacter> Capture() {
        return std::make_shared<SerializedSaveCharacter>(Seated());
    }
    static std::string CaptureText() { return RecordJson::Write(Capture()->parts); }
    // Adds an item on one of the body's colliders, at its own size.
    static SerializedAccessory& AddOnBody(SerializedSaveCharacter& record, const std::string& name, int collider = 0) {
        SerializedAccessory& item = record.parts.accessories->accessories.emplace_back();
        item.accessoryName = name;
        item.hairObjectToFollowID = SerializedAccessory::kNone;
        item.transformToFollowID = collider;
        item.scale = 1.0f;
        return item;
    }
    static ISaveSystem& Store() { return *Vosk::Inject::VoskInjector::Resolve<ISaveSystem>(); }

    bool Await(const Task<bool>& load) {
        driver.WaitUntil("the record to apply", [&] { return load.Done(); });
        return load.Result();
    }

    ScratchFolder scratch;
    LogRecorder log;
    Driver driver{{.dataDir = scratch.Path(), .draw = false}};
};

TEST_F(CharacterTest, EveryPreMadeLookFitsItsModelAndCanBeSaved) {
    const std::vector<PreMadeCharacter> characters = PreMadeCharacters();
    ASSERT_FALSE(characters.empty());
    for (size_t i = 0; i < characters.size(); ++i) {
        SCOPED_TRACE(characters[i].id);
        driver.Run(fmt::format("seat {}", i));

        const auto look = characters[i].variation.Load();
        const Parts worn = Capture()->parts;
        EXPECT_TRUE(Seated().isCharacterDataLoaded);
        EXPECT_EQ(worn.hair->hairs.size(), look->hair()->hairs.size());
        EXPECT_EQ(worn.skin->skinColorMapIndex, look->skin()->skinColorMapIndex);
        EXPECT_EQ(Seated().characterAudio->audioPack->characterMoodType, look->mood()->moodType);
        EXPECT_NE(Store().Save(*look, "", -1), "");
    }
    EXPECT_EQ(log.errors, std::vector<std::string>{});
}

TEST_F(CharacterTest, ASavedCharacterComesBackAsItWas) {
    Seated().photoBackground = 5;
    Seated().characterRendering->ToggleIrisColor();
    const std::string before = CaptureText();
    EXPECT_EQ(CaptureText(), before);
    Game::Instance()->SaveCurrentCharacterToTemp();

    const auto loaded = Store().Load("temp");
    ASSERT_NE(loaded, nullptr);
    const Parts saved = SerializedSaveCharacter(*loaded).parts;
    EXPECT_TRUE(RecordJson::Write(saved) == before);

    // Another look of the same model.
    const std::vector<PreMadeCharacter> looks = PreMadeCharacters();
    const auto twin = std::ranges::find_if(
        looks, [&](const PreMadeCharacter& look) { return look.id != looks[1].id && look.model == looks[1].model; });
    ASSERT_NE(twin, looks.end()) << "no other look of " << looks[1].id << "'s model comes with the game";
    driver.Run(fmt::format("seat {}", twin - looks.begin()));
    const Task<bool> load = Seated().LoadCharacter(loaded);
    const Parts atOnce = Capture()->parts;
    for (size_t i = 0; i < saved.hair->hairs.size(); ++i) {
        const SerializedHairStrand& strand = atOnce.hair->hairs[i];
        const SerializedHairStrand& wanted = saved.hair->hairs[i];
        ASSERT_EQ(strand.length, wanted.length) << i;
        ASSERT_EQ(strand.hairType, wanted.hairType) << i;
        ASSERT_EQ(strand.isShaved, wanted.isShaved) << i;
        ASSERT_EQ(strand.hairColor.meshColors.back(), wanted.hairColor.meshColors.back()) << i;
        ASSERT_LT(Distance(strand.pointPositions.back(), wanted.pointPositions.back()), 1e-3f) << i;
    }

    ASSERT_TRUE(Await(load));
    const Json now = Json::Parse(CaptureText());
    for (const char* part : {"mood", "skin", "teeth", "cloth", "photoBackground", "voice"}) {
        EXPECT_EQ(now[part].Dump(), Json::Parse(before)[part].Dump());
    }
    EXPECT_EQ(Seated().characterEyes->activeEyeIrisColorType, saved.eyes->eyeIrisColorType);
    EXPECT_EQ(Seated().characterAccessories->accessoriesCount(), std::ssize(saved.accessories->accessories));
    EXPECT_EQ(GameView::ToolName(), "EyelashMascara") << "lashes that are set after the entry pick the mascara";
}

TEST_F(CharacterTest, UnusableValuesFailBeforeAnythingChanges) {
    const std::map<std::string, std::function<void(Parts&)>> damages{
        {"too few points", [](Parts& p) { p.hair->hairs.back().pointPositions.pop_back(); }},
        {"too many points", [](Parts& p) { p.hair->hairs.back().pointPositions.emplace_back(); }},
        {"too many colours", [](Parts& p) { p.hair->hairs.back().hairColor.meshColors.emplace_back(); }},
        {"hair type", [](Parts& p) { p.hair->hairs.back().hairType = HairTypeEnum(6); }},
        {"previous hair type", [](Parts& p) { p.hair->hairs.back().prevHairType = HairTypeEnum(-1); }},
        {"iris", [](Parts& p) { p.eyes->eyeIrisColorType = CharacterEyes::EyeIrisColorType(7); }},
        {"skin", [](Parts& p) { p.skin->skinColorMapIndex = -1; }},
    };
    const std::string before = CaptureText();
    for (const auto& [what, damage] : damages) {
        const auto record = Capture();
        record->parts.mood->moodType = CharacterMoodType::Emo;
        record->parts.hair->hairs.front().length = 0.123f;
        damage(record->parts);
        EXPECT_FALSE(Await(CharacterDataExtender::Load(record, Seated()))) << what;
        EXPECT_TRUE(CaptureText() == before) << what;
    }
    EXPECT_EQ(log.Count("Something went wrong when loading the character"), std::ssize(damages));
}

TEST_F(CharacterTest, AbsurdValuesThatPassTheChecksDoNoHarm) {
    const auto record = Capture();
    Parts& parts = record->parts;
    parts.mood->moodType = CharacterMoodType(99);
    parts.voice->voiceType = CharacterVoiceType(-7);
    parts.teeth->teeth = CharacterTeeth::TeethType(99);
    parts.eyes->serielizedUpperLeftEyelash.eyelashSetType = Eyelash::EyelashSetType(99);
    const std::array extremes{3e38f, -3e38f, 0.0f, -1.0f, 1e-30f};
    for (size_t i = 0; i < parts.hair->hairs.size(); ++i) {
        SerializedHairStrand& strand = parts.hair->hairs[i];
        strand.hairType = HairTypeEnum(i % 6);
        strand.length = strand.wetFactor = extremes[i % 5];
        strand.hairTypeFactor = strand.shaveFactor = extremes[i / 5 % 5];
        strand.pointPositions.assign(4, Vec2(extremes[i / 25 % 5]));
    }
    SerializedAccessory item;
    item.accessoryName = "hat-crown";
    item.pointIndex = 1 << 30;
    parts.accessories->accessories = {item};

    EXPECT_TRUE(Await(Seated().LoadCharacter(record)));
    driver.Run("stroke 1 crown chin; wait 1");
    Game::Instance()->SaveCurrentCharacterToTemp();
    EXPECT_NE(Store().Load("temp"), nullptr);
    EXPECT_EQ(log.errors, std::vector<std::string>{});
}

TEST_F(CharacterTest, ASalonThatWasHandedNoModelSeatsTheDefaultOne) {
    CharacterManager::SetCharacterToLoad({}, Capture(), nullptr);
    Scenes::Load(int(SceneType::Salon));
    driver.Wait(1.0f);

    EXPECT_EQ(log.Count("Character prefab to load is null!"), 1);
    EXPECT_TRUE(Game::Instance()->isAsyncSetupDone());
    EXPECT_EQ(Seated().charachterId, CharacterId::Character_A);
    EXPECT_FALSE(Seated().isCharacterDataLoaded);
    EXPECT_FALSE(Seated().characterHairs->HasVisibleBeard());
    for (const SerializedHairStrand& strand : SerializedCharacterHair(*Seated().characterHairs).hairs) {
        EXPECT_LT(strand.length, 0.5f) << "at their full length the strands fill the screen";
    }
}

// The record is taken out of its slot as the character is seated, so that the character lets go of it once it wears
// it; the model and the voice stay for the next visit.
TEST_F(CharacterTest, AHandedOverCharacterIsSeatedInItsLookAndItsRecordIsLetGo) {
    const Template<Character> model = CharacterManager::characterTemplateToLoad;
    const auto record = Capture();
    record->parts.skin->skinColorMapIndex = (record->parts.skin->skinColorMapIndex + 1) % 3;
    record->makeUpTexture = SampleRecord("").makeUpTexture;
    const auto pack =
        Game::Instance()->characterAudioPackManager->GetAudioPack(CharacterMoodType::Emo, CharacterVoiceType::VoiceC);
    ASSERT_NE(pack, nullptr);
    CharacterManager::SetCharacterToLoad(model, record, pack);
    Scenes::Load(int(SceneType::Salon));
    driver.Wait(1.0f);

    ASSERT_TRUE(Game::Instance()->isAsyncSetupDone());
    const CharacterManager& manager = *Game::Instance()->characterManager;
    EXPECT_TRUE(Seated().isCharacterDataLoaded);
    EXPECT_EQ(Seated().characterRendering->GetColorMapIndex(), record->parts.skin->skinColorMapIndex);
    EXPECT_EQ(Seated().GetNode().Parent(), manager.characterSpawnTransform);
    EXPECT_LT(Distance(Seated().GetNode().Position(),
                       manager.characterSpawnTransform->Position() + Seated().salonChairOffset),
              1e-4f);

    EXPECT_EQ(CharacterManager::characterDataToLoad, nullptr);
    EXPECT_TRUE(CharacterManager::characterTemplateToLoad == model);
    EXPECT_EQ(CharacterManager::characterAudioPackToLoad, pack);
    EXPECT_EQ(Seated().loadedCharacterData(), nullptr);
    EXPECT_EQ(record->makeUp(), nullptr) << "the record is released once it is worn";
    EXPECT_EQ(log.errors, std::vector<std::string>{});
}

TEST_F(CharacterTest, ARecordOfAnotherModelQuietlyGivesTheDefaultLook) {
    const auto record = Capture();
    record->parts.characterId = CharacterId::Character_D;
    CharacterEyes& eyes = *Seated().characterEyes;
    for (const CharacterEyes::Position position : CharacterEyes::kPositions) {
        eyes.SetEyelash(Eyelash::EyelashSetType::Set2, position, Color(0.2f, 0.4f, 0.9f, 1.0f), 0.8f);
    }
    EXPECT_FALSE(Await(Seated().LoadCharacter(record)));

    EXPECT_FALSE(Seated().isCharacterDataLoaded);
    EXPECT_EQ(Seated().characterRendering->GetColorMapIndex(), 0);
    for (const Eyelash* lash : eyes.Eyelashes()) {
        EXPECT_EQ(lash->eyelashSetType, Eyelash::EyelashSetType::Set1);
        for (const EyelashJoint& joint : lash->eyelashLengthJoints) {
            EXPECT_EQ(joint.lengthTarget, 0.0f);
        }
    }
    EXPECT_EQ(Seated().characterAudio->audioPack->characterMoodType, CharacterMoodType::Happy);
    EXPECT_EQ(Seated().characterAudio->audioPack->characterVoiceType, CharacterVoiceType::VoiceA);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(CharacterTest, AbsentPartsAndAWrongStrandCountLeaveTheCharacterItsOwn) {
    const auto pack = Seated().characterAudio->audioPack;
    const Parts before = Capture()->parts;
    const auto record = std::make_shared<SerializedSaveCharacter>();
    record->parts.characterId = before.characterId;
    record->parts.hair = std::make_shared<SerializedCharacterHair>();
    record->parts.hair->hairs.resize(before.hair->hairs.size() + 1);

    record->parts.hair->origEyebrowColor = Gradient(Color(0.9f, 0.1f, 0.2f, 1.0f), Color(0.1f, 0.2f, 0.9f, 1.0f));

    EXPECT_TRUE(Await(Seated().LoadCharacter(record)));
    EXPECT_EQ(Seated().characterAudio->audioPack, pack);
    EXPECT_EQ(Seated().characterHairs->origEyebrowColor, record->parts.hair->origEyebrowColor)
        << "the brows' colour is taken whatever the strands";
    EXPECT_EQ(Capture()->hair()->hairs.front().length, before.hair->hairs.front().length);
    EXPECT_EQ(Capture()->skin()->skinColorMapIndex, before.skin->skinColorMapIndex);

    EXPECT_FALSE(Store().Load(&Seated(), "unlisted"));
    EXPECT_EQ(Seated().loadedCharacterData(), record);
}

// The book's pool initialises a character's parts before its set-up, and an initialisation again would forget what
// the character wears.
TEST_F(CharacterTest, SetUpRunsOnceAndThePartsAreInitialisedOnce) {
    const Task<> setup = Seated().AsyncSetup();
    ASSERT_TRUE(setup);
    EXPECT_TRUE(setup.Done());
    EXPECT_TRUE(setup == Seated().AsyncSetup());

    const auto record = Capture();
    AddOnBody(*record, "hat-crown");
    ASSERT_TRUE(Await(Seated().LoadCharacter(record)));
    const int items = Seated().characterAccessories->accessoriesCount();
    ASSERT_GT(items, 0);
    Seated().InitSubComponents();
    EXPECT_EQ(Seated().characterAccessories->accessoriesCount(), items);
    EXPECT_TRUE(Seated().AsyncSetup() == setup);
}

// A part that a record lacks leaves the character's own, but for the items: a look without them takes them all off.
TEST_F(CharacterTest, APreMadeLookWithoutItemSetsTakesEveryItemOff) {
    const auto worn = Capture();
    worn->parts.cloth->clothName = "tshirt-rainbow";
    AddOnBody(*worn, "hat-crown");
    ASSERT_TRUE(Await(Seated().LoadCharacter(worn)));
    ASSERT_GT(Seated().characterAccessories->accessoriesCount(), 0);

    const auto look = std::make_shared<CharacterDataVariation>("bare");
    look->parts.characterId = Seated().charachterId;
    look->parts.skin.skin = std::make_shared<SerializedCharacterSkin>();
    look->parts.skin.skin->skinColorMapIndex = (worn->parts.skin->skinColorMapIndex + 1) % 3;
    EXPECT_EQ(look->accessories(), nullptr);
    EXPECT_TRUE(Await(CharacterDataExtender::Load(look, Seated())));

    EXPECT_EQ(Seated().characterAccessories->accessoriesCount(), 0);
    EXPECT_EQ(Seated().characterRendering->GetColorMapIndex(), look->parts.skin.skin->skinColorMapIndex);
    EXPECT_EQ(Seated().characterClothes->GetClothName(), "tshirt-rainbow");
    EXPECT_EQ(Seated().GetNode().name, "bare");
}

// An item whose strand is gone is kept, loose, with the character, and saved again; nothing is said of it.
TEST_F(CharacterTest, AnItemWhoseStrandIsGoneStaysListedAndIsSavedAgain) {
    const auto record = Capture();
    std::vector<SerializedAccessory>& items = record->parts.accessories->accessories;
    items.clear();
    const size_t shaved = record->parts.hair->hairs.size() / 2;
    record->parts.hair->hairs[shaved].isShaved = true;
    const int missingId = std::ranges::max(Seated().characterHairs->hairs, {}, &Hair::hairId)->hairId + 1;
    for (const int strand : {Seated().characterHairs->hairs[shaved]->hairId, missingId}) {
        SerializedAccessory& item = items.emplace_back();
        item.accessoryName = "hat-crown";
        item.hairObjectToFollowID = strand;
        item.transformToFollowID = SerializedAccessory::kNone;
        item.pointIndex = 5;
        item.scale = 0.5f;
    }
    ASSERT_TRUE(Await(Seated().LoadCharacter(record)));

    ASSERT_EQ(Seated().characterAccessories->accessoriesCount(), 2);
    for (const Accessory* item : Seated().characterAccessories->accessories()) {
        EXPECT_FALSE(item->placed);
        EXPECT_EQ(item->hairObjectToFollow, nullptr);
        EXPECT_FLOAT_EQ(item->GetNode().LocalScale().x, 0.5f);
        EXPECT_NE(item->layerOrder, nullptr);
    }
    const std::vector<SerializedAccessory> saved = Capture()->parts.accessories->accessories;
    ASSERT_EQ(saved.size(), 2u);
    for (const SerializedAccessory& item : saved) {
        EXPECT_EQ(item.accessoryName, "hat-crown");
        EXPECT_EQ(item.hairObjectToFollowID, SerializedAccessory::kNone);
        EXPECT_EQ(item.transformToFollowID, SerializedAccessory::kNone);
    }
    EXPECT_TRUE(log.warnings.empty()) << log.warnings.front();
}

TEST_F(CharacterTest, LoadsTakeTurnsAndUnknownItemsAreDropped) {
    std::vector<std::shared_ptr<SerializedSaveCharacter>> records;
    for (int skin = 0; skin < 3; ++skin) {
        const auto& record = records.emplace_back(Capture());
        record->parts.skin->skinColorMapIndex = skin;
        record->makeUpTexture = SampleRecord("").makeUpTexture;
        record->parts.accessories->accessories.clear();
        for (const char* name : {"no such item", "hat-crown"}) {
            AddOnBody(*record, name);
        }
    }
    std::vector<Task<bool>> loads;
    for (const auto& record : records) {
        loads.push_back(Seated().LoadCharacter(record));
    }
    for (const Task<bool>& load : loads) {
        EXPECT_TRUE(Await(load));
    }

    EXPECT_GE(log.Count("Finish waiting for the prev character to load"), 2);
    EXPECT_EQ(Seated().characterRendering->GetColorMapIndex(), 2);
    EXPECT_EQ(records[1]->makeUp(), nullptr);
    EXPECT_NE(records[2]->makeUp(), nullptr);
    ASSERT_EQ(Seated().characterAccessories->accessoriesCount(), 1);
    EXPECT_EQ(Capture()->accessories()->accessories[0].accessoryName, "hat-crown");
}

TEST_F(CharacterTest, ARecordLetGoOfWhileItAppliesEndsInTheDefaultLook) {
    const auto record = Capture();
    record->parts.skin->skinColorMapIndex = 2;
    SerializedAccessory& item = record->parts.accessories->accessories.emplace_back();
    item.accessoryName = "hat-crown";
    item.transformToFollowID = 0;
    item.scale = 1.0f;
    const Task<bool> load = Seated().LoadCharacter(record);
    ASSERT_FALSE(load.Done()) << "the item is on its way";
    EXPECT_TRUE(Seated().isCharacterDataLoaded);
    Seated().UnLoadCharacter();

    EXPECT_FALSE(Await(load));
    EXPECT_FALSE(Seated().isCharacterDataLoaded);
    EXPECT_EQ(Seated().loadedCharacterData(), nullptr);
    EXPECT_EQ(Seated().characterRendering->GetColorMapIndex(), 0);
}

Task<> NoteLoadingWhenDone(Task<> setup, const Character& character, bool& loading) {
    try {
        co_await setup;
    } catch (const std::exception&) {
    }
    loading = character.isLoadingCharacter();
}

// A step of set-up that fails leaves none of the others at work: set-up ends with that failure once the record has
// applied too.
TEST_F(CharacterTest, ASetUpWhoseAnimatorFailsEndsAfterItsRecord) {
    Character& character = CharacterManager::characterTemplateToLoad.Instantiate();
    character.characterAnimator->salonControllerReference = AssetRef<StateMachine>::Named("machines/no-such-machine");
    const auto record = Capture();
    AddOnBody(*record, "hat-crown");
    character.SetLoadedCharacter(record);

    const Task<> setup = character.AsyncSetup();
    bool loadingWhenSetUp = true;
    const Task<> noting = NoteLoadingWhenDone(setup, character, loadingWhenSetUp);
    driver.WaitUntil("the set-up", [&] { return noting.Done(); });
    EXPECT_TRUE(setup.Failed());
    EXPECT_FALSE(loadingWhenSetUp);
    EXPECT_TRUE(character.isCharacterDataLoaded);
    EXPECT_EQ(character.characterAccessories->accessoriesCount(), std::ssize(record->parts.accessories->accessories));
    character.GetNode().Destroy();
}

// The eyes come before the skin: the skin's colour map is what colours the iris.
TEST_F(CharacterTest, ARecordsIrisTakesTheColourOfItsSkinMap) {
    const CharacterRendering& rendering = *Seated().characterRendering;
    const auto record = Capture();
    const int skin = (record->parts.skin->skinColorMapIndex + 1) % std::ssize(rendering.skinColorMaps);
    const int iris = (int(record->parts.eyes->eyeIrisColorType) + 1) % CharacterEyes::kIrisColorCount;
    record->parts.skin->skinColorMapIndex = skin;
    record->parts.eyes->eyeIrisColorType = CharacterEyes::EyeIrisColorType(iris);
    ASSERT_TRUE(Await(Seated().LoadCharacter(record)));

    const CharacterReferenceMeshes& meshes = Seated().characterReferences->meshes;
    EXPECT_EQ(Color32(meshes.leftEyeIrisMesh->material->MainColor()),
              rendering.skinColorMaps[size_t(skin)]->eyeColorMap->eyeColorMaps[size_t(iris)]);
}

// The book hands a character back to its pool with UnLoadCharacter, and dresses it again with the next record.
TEST_F(CharacterTest, AReturnedCharacterKeepsNothingOfItsLastLook) {
    const auto next = Capture();
    next->makeUpTexture = SampleRecord("").makeUpTexture;
    const auto last = Capture();
    last->parts.skin->skinColorMapIndex = (next->parts.skin->skinColorMapIndex + 1) % 3;
    last->parts.cloth->clothName = "tshirt-rainbow";
    last->makeUpTexture = SampleRecord("").makeUpTexture;
    last->stubbleTexture = SampleRecord("").stubbleTexture;
    AddOnBody(*last, "hat-crown");
    const int items = std::ssize(next->parts.accessories->accessories);
    ASSERT_TRUE(Await(Seated().LoadCharacter(last)));
    ASSERT_EQ(Seated().characterAccessories->accessoriesCount(), items + 1);
    ASSERT_EQ(Seated().characterClothes->GetClothName(), "tshirt-rainbow");

    Seated().UnLoadCharacter();
    EXPECT_EQ(Seated().loadedCharacterData(), nullptr);
    EXPECT_EQ(last->makeUp(), nullptr) << "the record lets go of its face layers";
    EXPECT_EQ(last->stubble(), nullptr);
    EXPECT_EQ(Seated().characterRendering->GetStartMakeUpTexture(), nullptr);
    EXPECT_EQ(Seated().characterRendering->GetStartStubbleTexture(), nullptr);
    EXPECT_EQ(Seated().characterAccessories->accessoriesCount(), 0);
    EXPECT_EQ(Seated().characterClothes->GetCloth(), nullptr);

    ASSERT_TRUE(Await(Seated().LoadCharacter(next)));
    const Parts now = Capture()->parts;
    EXPECT_EQ(now.skin->skinColorMapIndex, next->parts.skin->skinColorMapIndex);
    EXPECT_EQ(now.cloth->clothName, next->parts.cloth->clothName);
    EXPECT_EQ(std::ssize(now.accessories->accessories), items);
    EXPECT_EQ(Seated().characterRendering->GetStartMakeUpTexture(), next->makeUpTexture);
}

// The start face layers are freed with the record that brought them: a character let go of keeps none bound.
TEST_F(CharacterTest, ACharacterLetGoOfHoldsNoFaceLayerOfItsRecord) {
    const auto record = Capture();
    record->makeUpTexture = SampleRecord("").makeUpTexture;
    record->stubbleTexture = SampleRecord("").stubbleTexture;
    const std::weak_ptr<Texture> makeUp = record->makeUpTexture;
    const std::weak_ptr<Texture> stubble = record->stubbleTexture;
    ASSERT_TRUE(Await(Seated().LoadCharacter(record)));
    ASSERT_EQ(Seated().characterRendering->GetStartMakeUpTexture(), makeUp.lock());

    Seated().UnLoadCharacter();
    driver.Step();
    EXPECT_TRUE(makeUp.expired());
    EXPECT_TRUE(stubble.expired());
}

TEST_F(CharacterTest, TheRecordOnItsWayToTheNextSalonIsKept) {
    const auto record = std::make_shared<SerializedSaveCharacter>(SampleRecord(""));
    CharacterManager::SetCharacterToLoad({}, record, nullptr);
    Seated().SetLoadedCharacter(record);
    Seated().UnloadCharacterData();
    EXPECT_NE(record->makeUp(), nullptr);
    // The same record handed over again is still the one to come, with its face layers.
    CharacterManager::SetCharacterToLoad({}, record, nullptr);
    EXPECT_NE(record->makeUp(), nullptr);
    EXPECT_EQ(CharacterManager::characterDataToLoad, record);

    CharacterManager::SetCharacterToLoad({}, Capture(), nullptr);
    EXPECT_EQ(record->makeUp(), nullptr);
}

TEST_F(CharacterTest, AFreedLayerLetsThoseAboveItDown) {
    CharacterLayeredRenderer layers;
    layers.Init(Seated());
    const std::array slots{layers.GetLayerOrder(), layers.GetLayerOrder(), layers.GetLayerOrder()};
    layers.FreeLayerOrder(slots[1]);
    layers.UpdateLayerOrder();

    const AccessoryManager& depths = *AccessoryManager::Instance();
    EXPECT_EQ(slots[2]->order, 1);
    EXPECT_FLOAT_EQ(slots[2]->renderZOffset, -1.0f + depths.accessoriesPlaneZOffset() + depths.perAccessoryZ());
}

TEST_F(CharacterTest, ATouchAboveOrBelowAnEyeFindsThatLash) {
    CharacterEyes& eyes = *Seated().characterEyes;
    const auto lashAt = [&](const Node* eye, float above) {
        const Vec3 point = Camera::Main()->WorldToScreen(eye->Position() + kUp * above);
        return eyes.GetClosestEyelash(point.x, point.y, 0.3f);
    };
    EXPECT_EQ(lashAt(eyes.leftEyeTransform, 0.1f), &eyes.upperLeftEyelash);
    EXPECT_EQ(lashAt(eyes.leftEyeTransform, -0.15f), &eyes.lowerLeftEyelash);
    EXPECT_EQ(lashAt(eyes.rightEyeTransform, 0.1f), &eyes.upperRightEyelash);
    EXPECT_EQ(lashAt(eyes.rightEyeTransform, -0.15f), &eyes.lowerRightEyelash);
    EXPECT_EQ(lashAt(eyes.rightEyeTransform, 0.5f), nullptr);
}

TEST_F(CharacterTest, ASkinMapColoursEverySkinAndTheEyesAndTheStencilsFollowTheShadows) {
    Character& character = Seated();
    CharacterRendering& rendering = *character.characterRendering;
    const CharacterReferenceMeshes& meshes = character.characterReferences->meshes;
    const int index = (rendering.GetColorMapIndex() + 1) % std::ssize(rendering.skinColorMaps);
    rendering.SetColorMapping(index);

    const CharacterColorMap& map = *rendering.skinColorMaps[size_t(index)];
    ASSERT_GE(map.skinColorMap.size(), 3u);
    for (const SkinnedMeshRenderer* skin : {meshes.headMesh, meshes.neckAndEarsMesh, meshes.bodyMesh}) {
        ASSERT_NE(skin, nullptr);
        for (size_t i = 0; i < map.skinColorMap.size(); ++i) {
            EXPECT_EQ(Color32(skin->material->GetColor(fmt::format("_SkinColor{}", i))), map.skinColorMap[i]) << i;
        }
    }
    const auto iris = size_t(character.characterEyes->activeEyeIrisColorType);
    EXPECT_EQ(Color32(meshes.leftEyeIrisMesh->material->MainColor()), map.eyeColorMap->eyeColorMaps[iris]);
    EXPECT_EQ(meshes.leftEyeIrisMesh->material, meshes.rightEyeIrisMesh->material);

    static constexpr int kShadow = 3, kNoShadow = 5, kMask = 0x7f;
    rendering.SetShadowMaterials(kShadow, kNoShadow, kMask, true);
    const auto expectStencil = [](const Material& material, int id, StencilOp pass, const std::string& what) {
        EXPECT_EQ(int(material.GetFloat("_StencilID")), id) << what;
        EXPECT_EQ(int(material.GetFloat("_StenciReadMask")), kMask) << what;
        EXPECT_EQ(int(material.GetFloat("_StencilOp")), int(Compare::Always)) << what;
        EXPECT_EQ(int(material.GetFloat("_StencilPassOp")), int(pass)) << what;
    };
    expectStencil(*meshes.bodyMesh->material, kShadow, StencilOp::Zero, "body");
    for (const CharacterRendering::SkinRender& skin : rendering.GetSkinRenderers()) {
        expectStencil(*skin.materialInstance, skin.useShadow ? kShadow : kNoShadow,
                      skin.useShadow ? StencilOp::Replace : StencilOp::Zero, "skin");
    }
    expectStencil(*character.characterHairs->hairRenderer->GetHairMaterialIsntance(), kNoShadow, StencilOp::Zero,
                  "hair");
    Material cloth;
    rendering.SetStencilForCloth(cloth);
    expectStencil(cloth, kShadow, StencilOp::Replace, "cloth");
}

// The debug toggles go round: the teeth from Braces to None, which hides every set, and on to Regular alone. Lash sets
// by index pass over the first in either direction.
TEST_F(CharacterTest, TheTogglesGoRoundAndLashSetsByIndexPassOverTheFirst) {
    using Teeth = CharacterTeeth::TeethType;
    CharacterRendering& rendering = *Seated().characterRendering;
    CharacterTeeth& teeth = *Seated().characterTeeth;
    const auto shown = [&] {
        std::vector<Teeth> types;
        for (const CharacterTeethSet& set : teeth.teethSets) {
            if (set.teethObject && set.teethObject->ActiveSelf()) types.push_back(set.teethType);
        }
        return types;
    };
    teeth.SetTeeth(Teeth::Braces);
    EXPECT_EQ(shown(), std::vector{Teeth::Braces});
    rendering.ToggleTeethType();
    EXPECT_EQ(teeth.activeTeethType, Teeth::None);
    EXPECT_EQ(shown(), std::vector<Teeth>());
    rendering.ToggleTeethType();
    EXPECT_EQ(shown(), std::vector{Teeth::Regular});

    rendering.SetColorMapping(int(rendering.skinColorMaps.size()) - 1);
    rendering.ToggleSkinColor();
    EXPECT_EQ(rendering.GetColorMapIndex(), 0);
    CharacterEyes& eyes = *Seated().characterEyes;
    eyes.activeEyeIrisColorType = CharacterEyes::EyeIrisColorType::LightBrown;
    rendering.ToggleIrisColor();
    EXPECT_EQ(eyes.activeEyeIrisColorType, CharacterEyes::EyeIrisColorType::Brown);

    const std::vector<CharacterEyelashSet>& sets = eyes.eyelashSetReferences;
    ASSERT_GE(sets.size(), 3u);
    const int count = int(sets.size());
    for (const auto& [index, expected] : std::vector<std::pair<int, size_t>>{
             {0, sets.size() - 1}, {-1, sets.size() - 1}, {1, 1}, {count - 1, sets.size() - 1}, {count, 1}}) {
        EXPECT_EQ(eyes.GetEyelashSetTypeByIndex(index), sets[expected].eyelashSetType) << index;
    }
    eyes.SetEyelash(sets[2].eyelashSetType, CharacterEyes::Position::LowerRight, kClear, 0.0f);
    EXPECT_EQ(eyes.GetCurrentEyelashIndex(CharacterEyes::Position::LowerRight), 2);
    EXPECT_EQ(eyes.GetCurrentEyelashIndex(CharacterEyes::Position::None), 0);
}

// A palette colour that the skin shaders have no place for is named once for each of the three materials.
TEST_F(CharacterTest, APaletteColourThatNoSkinShaderTakesIsNamedForEachMaterial) {
    CharacterRendering& rendering = *Seated().characterRendering;
    const auto longer = std::make_shared<CharacterColorMap>(*rendering.activeSkinColorMap);
    const std::string extra = fmt::format("_SkinColor{}", longer->skinColorMap.size());
    longer->skinColorMap.emplace_back(1, 2, 3);
    rendering.activeSkinColorMap = longer;
    const size_t before = log.warnings.size();
    rendering.UpdateColorMappings();

    EXPECT_EQ(log.warnings.size(), before + 3);
    for (const char* material : {"skin", "neck and ears material", "body"}) {
        EXPECT_EQ(log.Count(fmt::format("{} doesn't exist in character {} shader.", extra, material)), 1) << material;
    }
}

TEST_F(CharacterTest, AHiddenCharacterStandsBeyondTheRightEdgeAtItsOwnHeight) {
    Node& node = Seated().GetNode();
    const Vec3 shown = node.Position();
    Seated().HideCharacter();
    const Vec3 hidden = node.Position();
    EXPECT_GT(Camera::Main()->WorldToScreen(hidden).x, float(Screen::Width()));
    EXPECT_FLOAT_EQ(hidden.y, shown.y);
    EXPECT_FLOAT_EQ(hidden.z, shown.z);
}

// An item that a record could not put back is listed, but has no place on the character: a drop over it cannot
// take its place.
TEST_F(CharacterTest, NothingJoinsAnItemThatFoundNoPlace) {
    const auto record = Capture();
    AddOnBody(*record, "hat-crown", 999);
    ASSERT_TRUE(Await(Seated().LoadCharacter(record)));
    CharacterAccessories& items = *Seated().characterAccessories;
    ASSERT_FALSE(items.accessories().empty());
    Accessory& unplaced = *items.accessories().back();
    ASSERT_FALSE(unplaced.placed);

    // Beside the character, away from its hair and its body.
    const Vec3 beside = Seated().GetNode().Position() + Vec3(3.0f, 1.8f, 0.0f);
    unplaced.GetNode().SetPosition(beside);
    const Task<Ref<Accessory>> making = AccessoryManager::Instance()->InstantiateAccessory("hat-crown", nullptr);
    driver.WaitUntil("the item", [&] { return making.Done(); });
    Accessory& dropped = *making.Result();
    dropped.GetNode().SetPosition(beside);
    // Seated() waits for the hair worker, whose strands the placing reads.
    Seated().characterAccessories->TryPlaceAccessory(dropped);
    ASSERT_NE(dropped.GetNode().Parent(), nullptr);
    EXPECT_NE(dropped.GetNode().Parent(), unplaced.GetNode().Parent());
    EXPECT_TRUE(dropped.GetNode().IsBelow(Seated().GetNode()));
}

// A saved character that cannot be loaded into the chair is reported, and the one in the chair keeps its look.
TEST_F(CharacterTest, ASavedCharacterThatDoesNotLoadLeavesTheChairAsItWas) {
    const std::string before = CaptureText();
    EXPECT_FALSE(Store().Load(&Seated(), "no-such-character"));
    driver.Step(3);
    EXPECT_TRUE(CaptureText() == before);
}

// The corners are those of the box as it is drawn, whatever scales and turns it on the way.
TEST_F(CharacterTest, AnItemsCornersAreThoseOfItsBox) {
    Node& parent = Node::Create("parent");
    parent.SetLocalScale(Vec3(2.0f));
    Node& node = parent.AddChild("item", {0.5f, 1.0f, 0.0f});
    node.SetLocalScale(Vec3(1.5f));
    node.SetLocalEuler({0.0f, 0.0f, 30.0f});
    Accessory& item = node.Add<Accessory>();
    item.collider = &node.Add<BoxCollider>(Vec3(0.2f, 0.1f, 0.05f), Vec3(0.1f, 0.0f, 0.0f));

    const std::array<Vec3, 4> corners = CharacterAccessories::GetCornersOfObject(item);
    const Vec3 top = corners[1] - corners[0];
    EXPECT_NEAR(Length(top), 0.2f * 3.0f, 1e-4f);
    EXPECT_NEAR(Length(corners[0] - corners[2]), 0.1f * 3.0f, 1e-4f);
    EXPECT_NEAR(std::atan2(top.y, top.x) * kRadToDeg, 30.0f, 1e-3f);
    EXPECT_LT(Distance((corners[0] + corners[3]) * 0.5f, node.PointToWorld({0.1f, 0.0f, 0.0f})), 1e-4f);
}

// A garment that went missing on its way onto the character is reported, and the one worn stays on.
TEST_F(CharacterTest, AMissingGarmentDroppedOnTheCharacterLeavesTheWornOneOn) {
    CharacterClothes& clothes = *Seated().characterClothes;
    const std::string worn = clothes.GetClothName();
    ASSERT_NE(clothes.GetCloth(), nullptr);
    clothes.PlaceCloth(nullptr);
    driver.Step(3);
    EXPECT_EQ(log.Count("NOOOOOOO!"), 1);
    EXPECT_EQ(clothes.GetClothName(), worn);
    EXPECT_NE(clothes.GetCloth(), nullptr);
}

TEST_F(CharacterTest, ARecordListingMoreItemsThanACharacterCanHoldKeepsTheNewest) {
    constexpr int kListed = CharacterAccessories::maxAccessories + 10;
    const auto record = Capture();
    std::vector<SerializedAccessory>& items = record->parts.accessories->accessories;
    items.clear();
    for (int i = 0; i < kListed; ++i) {
        SerializedAccessory& item = items.emplace_back();
        item.accessoryName = "hat-crown";
        item.transformToFollowID = 0;
        item.angle = float(i);
        item.scale = 1.0f;
    }
    ASSERT_TRUE(Await(Seated().LoadCharacter(record)));

    EXPECT_EQ(Seated().characterAccessories->accessoriesCount(), CharacterAccessories::maxAccessories);
    const std::vector<SerializedAccessory> kept = Capture()->parts.accessories->accessories;
    ASSERT_EQ(std::ssize(kept), CharacterAccessories::maxAccessories);
    EXPECT_NEAR(kept.front().angle, float(kListed - CharacterAccessories::maxAccessories), 1e-3f);
    EXPECT_NEAR(kept.back().angle, float(kListed - 1), 1e-3f);
    EXPECT_EQ(log.Count("accessories"), 1);
}

}  // namespace
