/*
 * Drives a CharacterAudio and its pack inside the test engine and judges them by the sound sources
 * left in the scene. The fixture puts SimplyAudio into the scene first, since the lines become
 * sources there, and the two counters then read those sources back. Time moves on through Play and
 * Step, so fades, pauses and waits are checked at exact moments. The later tests look at the packs
 * themselves, at loading and unloading by group, and at two helpers that need no pack: footstep
 * timing and the round of photo faces.
 */
#include <functional>
#include <set>

#include "character/voice/CharacterAudio.h"
#include "character/voice/CharacterAudioPack.h"
#include "character/voice/CharacterAudioPackManager.h"
#include "character/voice/CharacterFootsteps.h"
#include "character/voice/CharacterPhotoFaces.h"
#include "core/sound/SimplyAudio.h"
#include "engine/anim/Clip.h"
#include "engine/scene/Node.h"
#include "engine/sound/SoundClip.h"
#include "engine/sound/SoundSource.h"
#include "scenes/character/VoicePacks.h"
#include "support/EngineTest.h"

namespace {

class VoiceTest : public EngineTest {
protected:
    VoiceTest() {
        Node::Create("Sound").Add<SimplyAudio>();
        voice.audioPack = LoadVoicePack(CharacterMoodType::Happy, CharacterVoiceType::VoiceA);
        Play(10.0f);
    }

    // Counts sources that have been given a play id, whether or not they still sound. A finished
    // line still counts, so within a test the number works as a running total of lines begun.
    static int LinesStarted() {
        return int(std::ranges::count_if(Node::AllInScene<SASource>(), [](SASource* s) { return s->PlayID >= 0; }));
    }
    // Counts what can be heard at this moment. A source faded down to volume 0 drops out here even
    // if it is still playing, which is how the end of a fade shows.
    static int LinesHeard() {
        return int(std::ranges::count_if(Node::AllInScene<SoundSource>(),
                                         [](SoundSource* s) { return s->IsPlaying() && s->volume > 0.0f; }));
    }

    CharacterAudio voice;
};

TEST_F(VoiceTest, ANewLineFadesOutTheOneBefore) {
    voice.PlayIdleBreaker(IdleBreakerSelectorID::IdleBreakerA);
    voice.PlayIdleBreaker(IdleBreakerSelectorID::IdleBreakerC);
    EXPECT_EQ(LinesHeard(), 2);
    Play(0.17f);
    EXPECT_EQ(LinesHeard(), 2) << "fading over 0.2 s";
    Play(0.05f);
    EXPECT_EQ(LinesHeard(), 1);

    // An effect without clips adds no line of its own, yet it must still fade out the line before
    // it, so after 0.3 s nothing is heard.
    voice.PlayCharacterSound(std::make_shared<SAEffect>());
    Play(0.3f);
    EXPECT_EQ(LinesHeard(), 0);
}

TEST_F(VoiceTest, SaysNothingWithoutALineOrAPack) {
    // The indices -1 and size() lie just outside the list on either side. They are tried while the
    // pack is still there, because size() is read from it.
    voice.PlayPhotoPose(-1);
    voice.PlayPhotoPose(int(voice.audioPack->salonEvents.photoPoses.size()));
    voice.PlayReactionByMoodType(AudioMoodReactionType::None);
    // From here on the calls have no pack to read and must return quietly, the fade and the unload
    // included. The one count at the end covers both halves of the test.
    voice.audioPack = nullptr;
    voice.PlayCharacterEnter();
    voice.PlayShowerLoopUpdate();
    voice.FadeOutVoice();
    voice.UnloadSalon();
    EXPECT_EQ(LinesStarted(), 0);
}

// The calls fall at 0, 0.9 and 1.1 s. The refused call at 0.9 must not start the second anew, or
// the one at 1.1 would come 0.2 s after it and be refused too.
TEST_F(VoiceTest, TheDeleteLineRepeatsAtMostOnceASecond) {
    voice.PlayCharacterDeleteStartReaction();
    Play(0.9f);
    voice.PlayCharacterDeleteStartReaction();
    EXPECT_EQ(LinesStarted(), 1);
    Play(0.2f);
    voice.PlayCharacterDeleteStartReaction();
    EXPECT_EQ(LinesStarted(), 2);

    // The abort line keeps a time of its own.
    Play(0.3f);
    // This comes 0.3 s after the last delete line and is still said, so the two lines do not share
    // a timer. The repeat 0.5 s later falls within the abort line's own second.
    voice.PlayCharacterDeleteAbortReaction();
    EXPECT_EQ(LinesStarted(), 3);
    Play(0.5f);
    voice.PlayCharacterDeleteAbortReaction();
    EXPECT_EQ(LinesStarted(), 3);
}

TEST_F(VoiceTest, AnActivityWaitsBeforeItsFirstLineAndAgainAfterABreak) {
    // The second round starts with one line already counted, so its loop runs until the total goes
    // beyond 1.
    for (const int linesBefore : {0, 1}) {
        int frames = 0;
        // The cap of 400 frames keeps a line that does not come from hanging the test; the upper
        // bound below then fails.
        for (; frames < 400 && LinesStarted() == linesBefore; ++frames) {
            voice.PlayShowerLoopUpdate();
            Step();
        }
        // At 60 frames a second the wait lies between 1.5 s (90 frames) and 5 s (300 frames), with
        // two frames to spare.
        EXPECT_GE(frames, 90);
        EXPECT_LE(frames, 302);
        // No update is called during these 10.5 s, so the activity counts as broken off and the
        // next round has to wait afresh.
        Play(10.5f);
    }
}

// Every trigger says its own line of the pack, and an activity's line comes while the activity is kept up.
TEST_F(VoiceTest, EachTriggerSaysItsOwnLine) {
    const CharacterAudioPack& pack = *voice.audioPack;
    using Trigger = std::function<void()>;
    // The flag beside each trigger tells the loop below whether one call is enough or the trigger
    // must be repeated every frame.
    const auto once = [](Trigger say) { return std::pair{std::move(say), false}; };
    const auto keptUp = [](Trigger say) { return std::pair{std::move(say), true}; };
    // Pairs each trigger with the pack line it should say. A haircut or clothes drop without a
    // vowel falls back to the O line, and the first and last poses test both ends of the valid
    // index range.
    const std::vector<std::tuple<const char*, std::pair<Trigger, bool>, CharacterAudioPack::Line>> cases{
        {"select", once([&] { voice.PlayCharacterSelectReaction(); }), pack.characterSelect.selectReaction},
        {"delete start", once([&] { voice.PlayCharacterDeleteStartReaction(); }),
         pack.characterSelect.deleteStartReaction},
        {"delete abort", once([&] { voice.PlayCharacterDeleteAbortReaction(); }),
         pack.characterSelect.deleteAbortReaction},
        {"deleted", once([&] { voice.PlayCharacterDeleteReaction(); }), pack.characterSelect.deleteEndReaction},
        {"enter", once([&] { voice.PlayCharacterEnter(); }), pack.salonEvents.enter},
        {"tool", once([&] { voice.PlayReactionToolSelect(); }), pack.reactions.reactionToolSelect},
        {"negative small", once([&] { voice.PlayReactionByMoodType(AudioMoodReactionType::NegativeSmall); }),
         pack.reactions.reactionNegativeSmall},
        {"negative big", once([&] { voice.PlayReactionByMoodType(AudioMoodReactionType::NegativeBig); }),
         pack.reactions.reactionNegativeBig},
        {"positive small", once([&] { voice.PlayReactionByMoodType(AudioMoodReactionType::PositiveSmall); }),
         pack.reactions.reactionPositiveSmall},
        {"positive big", once([&] { voice.PlayReactionByMoodType(AudioMoodReactionType::PositiveBig); }),
         pack.reactions.reactionPositiveBig},
        {"cut A", once([&] { voice.PlayHairCutOff(AudioVowelType::A); }), pack.reactions.reactionCutHair_A},
        {"cut O", once([&] { voice.PlayHairCutOff(AudioVowelType::O); }), pack.reactions.reactionCutHair_O},
        {"cut, no vowel", once([&] { voice.PlayHairCutOff(AudioVowelType::None); }), pack.reactions.reactionCutHair_O},
        {"clothes A", once([&] { voice.PlayClothesDrop(AudioVowelType::A); }), pack.reactions.reactionClothesDrop_A},
        {"clothes O", once([&] { voice.PlayClothesDrop(AudioVowelType::O); }), pack.reactions.reactionClothesDrop_O},
        {"clothes, no vowel", once([&] { voice.PlayClothesDrop(AudioVowelType::None); }),
         pack.reactions.reactionClothesDrop_O},
        {"eyelash", once([&] { voice.PlayEyelashDrop(); }), pack.makeup.eyelashDrop},
        {"first pose", once([&] { voice.PlayPhotoPose(0); }), pack.salonEvents.photoPoses.front()},
        {"last pose", once([&] { voice.PlayPhotoPose(int(pack.salonEvents.photoPoses.size()) - 1); }),
         pack.salonEvents.photoPoses.back()},
        {"idle A", once([&] { voice.PlayIdleBreaker(IdleBreakerSelectorID::IdleBreakerA); }),
         pack.general.idleBreakerA},
        {"idle B", once([&] { voice.PlayIdleBreaker(IdleBreakerSelectorID::IdleBreakerB); }),
         pack.general.idleBreakerB},
        {"idle C", once([&] { voice.PlayIdleBreaker(IdleBreakerSelectorID::IdleBreakerC); }),
         pack.general.idleBreakerC},
        {"dryer", once([&] { voice.PlayBlowdryerEnd(); }), pack.general.blowdryerEnd},
        {"face rub", keptUp([&] { voice.PlayFaceRubLoopUpdate(); }), pack.makeup.faceRub},
        {"shower", keptUp([&] { voice.PlayShowerLoopUpdate(); }), pack.general.shower},
        {"colouring", keptUp([&] { voice.PlayHairColouringUpdate(); }), pack.general.hairColouring},
        {"shaving", keptUp([&] { voice.PlayShavingUpdate(); }), pack.general.shaving},
        {"hair growing", keptUp([&] { voice.PlayHairGrowingUpdate(false); }), pack.general.hairGrowing},
        {"beard growing", keptUp([&] { voice.PlayHairGrowingUpdate(true); }), pack.general.hairBeardGrowing},
    };
    for (const auto& [name, trigger, line] : cases) {
        SCOPED_TRACE(name);
        Play(6.0f);  // the line before has faded, and an activity starts afresh
        const auto& [say, isActivity] = trigger;
        say();
        // A one-off trigger skips this loop. An activity is called again after each step for up to
        // 360 frames, which is more than the 302 its first line may take.
        for (int frame = 0; isActivity && frame < 6 * 60 && LinesHeard() == 0; ++frame) {
            Step();
            say();
        }
        std::vector<std::shared_ptr<SoundClip>> heard;
        for (const SoundSource* source : Node::AllInScene<SoundSource>()) {
            if (source->IsPlaying() && source->volume > 0.0f) heard.push_back(source->clip);
        }
        // Exactly one clip may sound: a second would mean the line before had not faded, and with
        // none there would be no front() to read below.
        ASSERT_EQ(heard.size(), 1u);
        // A line may hold several clips and any of them is a right answer, so the test asks for
        // membership and not for one particular clip.
        EXPECT_NE(std::ranges::find(line->Clips, heard.front()), line->Clips.end()) << heard.front()->name;
    }
}

TEST_F(VoiceTest, EveryVoiceHasEveryLineInEveryMood) {
    const CharacterAudioPackManager& packs = BuildVoicePacks(Node::Create("Root"));
    // Gathers the first greeting clip of each pack by address. Three moods times three voices must
    // give 9 different clips, so a pack wired to another's greeting makes the set smaller.
    std::set<SoundClip*> greetings;
    for (const int mood : {1, 2, 3}) {
        for (const int type : {1, 2, 3}) {
            const auto pack = packs.GetAudioPack(CharacterMoodType(mood), CharacterVoiceType(type));
            ASSERT_NE(pack, nullptr);
            greetings.insert(pack->salonEvents.enter->Clips.at(0).get());
            for (const auto& lines : {pack->characterSelect.Lines(), pack->reactions.Lines(), pack->makeup.Lines(),
                                      pack->salonEvents.Lines(), pack->general.Lines()}) {
                EXPECT_TRUE(std::ranges::all_of(lines, [](const auto& line) { return line && !line->Clips.empty(); }));
            }
        }
    }
    EXPECT_EQ(greetings.size(), 9u);
    EXPECT_EQ(packs.GetAudioPack(CharacterMoodType::None, CharacterVoiceType::VoiceA), nullptr);

    packs.LoadAllCharacterSelectAudio();
    // This pack was fetched separately in the fixture's constructor, yet it must show what the
    // manager loads and unloads.
    EXPECT_TRUE(voice.audioPack->IsCharacterSelectLoaded());
    packs.UnloadAllCharacterSelectAudio();
    EXPECT_FALSE(voice.audioPack->IsCharacterSelectLoaded());
}

// The salon's lines are every line but the book's four, and they come and go together.
TEST_F(VoiceTest, TheSalonLoadsEveryLineButTheBooks) {
    const CharacterAudioPack& pack = *voice.audioPack;
    // Counts the lines of a group whose sound is loaded at this moment.
    const auto loaded = [&](const CharacterAudioPack::Group& group) {
        const std::vector<CharacterAudioPack::Line> lines = group.Lines();
        return int(std::ranges::count_if(lines, CharacterAudioPack::IsSoundLoaded));
    };
    const std::vector<const CharacterAudioPack::Group*> salon{&pack.reactions, &pack.makeup, &pack.salonEvents,
                                                              &pack.general};
    // The book's lines are loaded by hand first, so that the last check can show that unloading
    // the salon leaves them alone.
    pack.characterSelect.Load();
    // Unloading first gives a known start of zero, so the counts after LoadSalon owe nothing to
    // earlier loads.
    voice.UnloadSalon();
    for (const auto* group : salon) {
        EXPECT_EQ(loaded(*group), 0);
    }
    voice.LoadSalon();
    EXPECT_EQ(loaded(pack.reactions), 9);
    EXPECT_EQ(loaded(pack.makeup), 2);
    EXPECT_EQ(loaded(pack.salonEvents), 2 + int(pack.salonEvents.photoPoses.size()));
    EXPECT_EQ(loaded(pack.general), 9);
    voice.UnloadSalon();
    EXPECT_EQ(loaded(pack.characterSelect), 4) << "the book's lines stay";
}

TEST_F(VoiceTest, FootstepsFallOnceEachAtTheirTimes) {
    CharacterFootsteps walk;
    // The offset is added to each step's time: 0.2 + 0.11 = 0.31 s and 0.4 + 0.11 = 0.51 s. At 60
    // frames a second that is 18.6 and 30.6 frames, so the steps fall on frames 19 and 31.
    walk.timeOffset = 0.11f;
    walk.footSteps = {CharacterFootStepSequence(0.2f), CharacterFootStepSequence(0.4f)};
    // A walk that has not been started gives no step.
    EXPECT_FALSE(walk.FootStepSequenceUpdate());

    // The second round shows that starting again rearms both steps.
    for (int round = 0; round < 2; ++round) {
        walk.FootStepSequenceStart();
        std::vector<int> frames;
        // The update comes before the step, so frame 0 is the very moment of the start.
        for (int frame = 0; frame < 60; ++frame, Step()) {
            if (walk.FootStepSequenceUpdate()) frames.push_back(frame);
        }
        EXPECT_EQ(frames, (std::vector{19, 31}));
    }
}

TEST(CharacterPhotoFaces, EachTransitionLeadsToTheIdleThatFollows) {
    CharacterPhotoFaces round;
    for (int i = 0; i < 3; ++i) {
        round.photoFaces.push_back({std::make_shared<Clip>(), std::make_shared<Clip>(), std::make_shared<SAEffect>()});
    }
    // The transition belongs to the entry before the idle it leads to. For i = 0 that is entry 2
    // followed by idle 0, and i = 3 wraps round to the same pair. The order of the calls matters:
    // transition first, then the idle and voice of the entry reached.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(round.GetNextTransition(), round.photoFaces[(i + 2) % 3].transitionToNext);
        EXPECT_EQ(round.GetNextIdle(), round.photoFaces[i % 3].idle);
        EXPECT_EQ(round.GetNextVoice(), round.photoFaces[i % 3].voice);
    }
}

}  // namespace
