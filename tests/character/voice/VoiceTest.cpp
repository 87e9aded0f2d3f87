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

    static int LinesStarted() {
        return int(std::ranges::count_if(Node::AllInScene<SASource>(), [](SASource* s) { return s->PlayID >= 0; }));
    }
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
    Play(0.3f);
    EXPECT_EQ(LinesHeard(), 1);

    voice.PlayCharacterSound(std::make_shared<SAEffect>());
    Play(0.3f);
    EXPECT_EQ(LinesHeard(), 0);
}

TEST_F(VoiceTest, SaysNothingWithoutALineOrAPack) {
    voice.PlayPhotoPose(-1);
    voice.PlayPhotoPose(int(voice.audioPack->salonEvents.photoPoses.size()));
    voice.PlayReactionByMoodType(AudioMoodReactionType::None);
    voice.audioPack = nullptr;
    voice.PlayCharacterEnter();
    voice.PlayShowerLoopUpdate();
    voice.FadeOutVoice();
    voice.UnloadSalon();
    EXPECT_EQ(LinesStarted(), 0);
}

TEST_F(VoiceTest, TheDeleteLineRepeatsAtMostOnceASecond) {
    voice.PlayCharacterDeleteStartReaction();
    Play(0.9f);
    voice.PlayCharacterDeleteStartReaction();
    EXPECT_EQ(LinesStarted(), 1);
    Play(0.2f);
    voice.PlayCharacterDeleteStartReaction();
    EXPECT_EQ(LinesStarted(), 2);
}

TEST_F(VoiceTest, AnActivityWaitsBeforeItsFirstLineAndAgainAfterABreak) {
    for (const int linesBefore : {0, 1}) {
        int frames = 0;
        for (; frames < 400 && LinesStarted() == linesBefore; ++frames) {
            voice.PlayShowerLoopUpdate();
            Step();
        }
        EXPECT_GE(frames, 90);
        EXPECT_LE(frames, 302);
        Play(10.5f);
    }
}

TEST_F(VoiceTest, EveryVoiceHasEveryLineInEveryMood) {
    const CharacterAudioPackManager& packs = BuildVoicePacks(Node::Create("Root"));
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
    EXPECT_TRUE(voice.audioPack->IsCharacterSelectLoaded());
    packs.UnloadAllCharacterSelectAudio();
    EXPECT_FALSE(voice.audioPack->IsCharacterSelectLoaded());
}

TEST_F(VoiceTest, FootstepsFallOnceEachAtTheirTimes) {
    CharacterFootsteps walk;
    walk.timeOffset = 0.11f;
    walk.footSteps = {CharacterFootStepSequence(0.2f), CharacterFootStepSequence(0.4f)};
    EXPECT_FALSE(walk.FootStepSequenceUpdate());

    for (int round = 0; round < 2; ++round) {
        walk.FootStepSequenceStart();
        std::vector<int> frames;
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
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(round.GetNextTransition(), round.photoFaces[(i + 2) % 3].transitionToNext);
        EXPECT_EQ(round.GetNextIdle(), round.photoFaces[i % 3].idle);
        EXPECT_EQ(round.GetNextVoice(), round.photoFaces[i % 3].voice);
    }
}

}  // namespace
