/*
 * Plays silent clips through the sound player and the music manager and checks which sources they
 * hand out, how loud those are and where playback stands. The effect and loop tests work on the
 * player that StageTest builds, and find their sounds again by clip, since each definition gets
 * clips of its own. The music tests build a MusicManager on the stage's root for each visit and
 * look up its sources in the scene by the clip they play. Time moves on only between calls,
 * through Step for a frame and Play for a number of seconds, so the order of calls and waits in a
 * test is part of what it checks.
 */
#include <set>

#include "StageTest.h"
#include "core/sound/AudioHub.h"
#include "core/sound/AudioManager.h"
#include "core/sound/MusicManager.h"
#include "core/sound/TimedSoundEffects.h"
#include "engine/base/Json.h"
#include "engine/base/Settings.h"

namespace {

// The base class builds the stage before the members here are initialised, which is why player can
// be bound to the player's instance straight away.
struct SoundTest : StageTest {
    // Makes a definition with the given number of one-second clips. Each clip is a new object, so
    // counting the sources that play it counts this definition's plays and no other's.
    template <class T = SAEffect>
    static std::shared_ptr<T> Define(int variants = 1) {
        auto sound = std::make_shared<T>();
        std::generate_n(std::back_inserter(sound->Clips), variants, [] { return Silence(1.0f); });
        return sound;
    }

    SimplyAudio& player = *SimplyAudio::Instance();
};

TEST_F(SoundTest, EffectsTakeSourcesInTurnAndSpareThoseThatAsk) {
    const auto speech = Define();
    speech->DontOverride = true;
    SASource* spared = AudioManager::PlayEffect(speech);

    std::set<SASource*> used;
    // Twice as many plays as there are sources take the sources round more than once. The spared
    // one would turn up in the set if it could be overridden, so exactly one source must be
    // lacking.
    for (int i = 0; i < 2 * player.EffectSrcCount; ++i) {
        used.insert(AudioManager::PlayEffect(Define()));
    }
    EXPECT_EQ(std::ssize(used), player.EffectSrcCount - 1);
    EXPECT_FALSE(used.contains(spared));

    // These plays ask to be spared too, and there are more of them than sources. Even when no
    // source is left that may be overridden, a play must still get one and not null.
    for (int i = 0; i < 2 * player.EffectSrcCount; ++i) {
        EXPECT_NE(AudioManager::PlayEffect(speech), nullptr);
    }
}

TEST_F(SoundTest, VariantsDoNotRepeatAndTheDefaultVolumeIsSquared) {
    const auto effect = Define(3);
    effect->BaseVolume = 0.5f;
    for (int cycle = 0; cycle < 4; ++cycle) {
        // Three draws from three clips must give three different ones, in each of four rounds. A
        // clip repeated within a round would make the set smaller than three.
        EXPECT_EQ((std::set{effect->GetRandomClip(), effect->GetRandomClip(), effect->GetRandomClip()}).size(), 3u);
    }
    // Without a volume of its own, the play takes the base volume and is scaled by it again: 0.5 *
    // 0.5 = 0.25. A given volume is scaled once: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(AudioManager::PlayEffect(effect)->Source->volume, 0.25f);
    EXPECT_FLOAT_EQ(AudioManager::PlayEffect(effect, 0.0f, 0.8f)->Source->volume, 0.4f);
    // A null definition is accepted and simply yields no source.
    EXPECT_EQ(AudioManager::PlayEffect(nullptr), nullptr);
}

TEST_F(SoundTest, DelaysSequencesAndFadesTakeTheirTime) {
    const auto late = Define();
    const auto pair = Define(2);
    // The last argument is the delay: at 0.4 seconds the sound is still to come, at 0.6 it plays.
    // The source is handed out at once all the same, so its play id can be used later.
    const SASource* source = player.PlayEffectDelayed(late, 1.0f, 0.0f, -1.0f, 0.5f);
    player.PlaySequence(pair);
    Play(0.4f);
    EXPECT_EQ(CountPlaying(late->Clips[0]), 0);
    EXPECT_EQ(CountPlaying(pair->Clips[0]), 1);

    Play(0.2f);
    EXPECT_EQ(CountPlaying(late->Clips[0]), 1);
    // The fade names the play by its id. It lasts 0.4 seconds, so 0.2 seconds in the volume is
    // half of the full 1, and the 0.4 seconds after that run past its end.
    player.FadeOutEffectByPlayId(source->PlayID, 0.4f);
    Play(0.2f);
    EXPECT_NEAR(source->Source->volume, 0.5f, 0.05f);
    Play(0.4f);
    EXPECT_TRUE(source->IsDone());
    // By now 1.2 seconds have passed since the sequence began. Its first clip lasts one second, so
    // the second clip has taken over.
    EXPECT_EQ(CountPlaying(pair->Clips[1]), 1);
}

TEST_F(SoundTest, ALoopLivesWhileItIsRenewed) {
    const auto loop = Define<SALoop>();
    SASource* source = nullptr;
    for (int frame = 1; frame <= 120; ++frame) {
        // Handing back the source from the last call renews that loop, while null, as in the first
        // round, asks for a new one. The fade-in takes twelve frames: at frame 6 the volume is
        // about 0.5 * 6 / 12 = 0.25, and from frame 12 on it stays at 0.5.
        source = AudioManager::PlayLoop(loop, source, 0.0f, 0.5f, 1.0f);
        Step();
        // Tests renew it a frame before the source looks.
        EXPECT_NEAR(source->Source->volume, 0.5f * std::min(1.0f, float(frame) / 12.0f), 0.05f);
    }
    // One loop source is already taken, so LoopSrcCount - 1 more loops fit. The next one gets
    // null: unlike an effect, a loop does not take over a source that is in use.
    for (int i = 1; i < player.LoopSrcCount; ++i) {
        EXPECT_NE(AudioManager::PlayLoop(loop, nullptr, 0.0f), nullptr);
    }
    EXPECT_EQ(AudioManager::PlayLoop(loop, nullptr, 0.0f), nullptr);

    // Nothing renews the loops during this quarter of a second, so they end by themselves and
    // their sources can be handed out again.
    Play(0.25f);
    EXPECT_EQ(CountPlaying(loop->Clips[0]), 0);
    // Silent until its first step fades it in, or it would start with a click.
    const SASource* fresh = AudioManager::PlayLoop(loop, nullptr, 0.0f);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Source->volume, 0.0f);
}

TEST_F(SoundTest, ALoopSourceGivenBackTwiceIsHandedOutOnce) {
    const auto loop = Define<SALoop>();
    SASource* source = AudioManager::PlayLoop(loop, nullptr, 0.0f);
    player.ReturnLoopSource(source);
    // Were the second return to put the source among the free ones again, two of the plays below
    // would share it. The set would then hold fewer than LoopSrcCount sources. No frame passes in
    // between, so no loop lapses meanwhile.
    player.ReturnLoopSource(source);
    std::set<SASource*> taken;
    for (int i = 0; i < player.LoopSrcCount; ++i) {
        taken.insert(AudioManager::PlayLoop(Define<SALoop>(), nullptr, 0.0f));
    }
    EXPECT_EQ(std::ssize(taken), player.LoopSrcCount);
    EXPECT_EQ(AudioManager::PlayLoop(loop, nullptr, 0.0f), nullptr);
}

TEST_F(SoundTest, TimedSoundsComeInOrder) {
    auto& hub = stage->Add<AudioHub>();
    hub.sitSound = Define();
    hub.jumpSound = Define();
    // The sit is listed first but comes later, at 0.5 against 0.2, so the runner has to go by the
    // times and not by the order of the list.
    TimedSoundEffectRunner runner(
        {0.1f, {}, {}, {{0.5f, TimedSoundEffectType::Sit}, {0.2f, TimedSoundEffectType::Jump}}}, &hub);
    const auto run = [&](int frames) {
        for (; frames > 0; --frames) {
            runner.Run();
            Step();
        }
        // The jump comes first in the pair. The clips last a second, so the jump is still playing,
        // and counted, when the sit joins it.
        return std::pair(CountPlaying(hub.jumpSound->Clips[0]), CountPlaying(hub.sitSound->Clips[0]));
    };
    EXPECT_EQ(run(15), std::pair(0, 0));
    EXPECT_EQ(run(15), std::pair(1, 0));
    EXPECT_EQ(run(15), std::pair(1, 1));
    EXPECT_TRUE(runner.HasFinished());
}

TEST_F(SoundTest, DefinitionsRefuseFadesOfNoLength) {
    // A fall-off of zero is refused while the definition is read, before anything can play it.
    EXPECT_THROW(SALoop::FromJson(Json::Object({{"clips", "sounds/ui/spin-loop"}, {"fallOff", 0}})), JsonError);
}

struct MusicTest : StageTest {
    // As a new salon would.
    void Visit() {
        // The old manager is stopped and dropped first, so that lookups by clip find only the new
        // one's sources. Whatever the new one remembers of a track's position must therefore be
        // kept outside the manager.
        if (music) music->Stop();
        music = nullptr;
        root->InitPublicSubComponent(music).radioMusic = tracks;
        music->Setup();
        music->PlayCurrentTrack();
    }
    // Throws when no source plays the track, so that a test ends with a message instead of reading
    // through a null pointer. The tracks have different clips, so two of them can be told apart
    // while one fades into the other.
    static SoundSource& SourceOf(const RadioMusic& track) {
        for (SoundSource* source : Node::AllInScene<SoundSource>()) {
            if (source->clip == track.clip && source->IsPlaying()) return *source;
        }
        throw std::runtime_error("that track is not playing");
    }

    // The clips are long enough that no track ends during a test. The second numbers are the beats
    // per minute, which differ so that GetBPM shows which track is current.
    std::vector<RadioMusic> tracks{{Silence(100.0f), 120.0f}, {Silence(100.0f), 90.0f}};
    std::unique_ptr<MusicManager> music;
};

TEST_F(MusicTest, TheRadioGoesRoundAndKeepsItsPlace) {
    Visit();
    // On a first visit the track starts somewhere between 20 and 80 of its 100 seconds. Half a
    // second later the fade-in has brought it to half of the full volume.
    EXPECT_NEAR(SourceOf(tracks[0]).Position(), 50.0f, 30.0f);
    Play(0.5f);
    EXPECT_NEAR(music->CurrentSourceVolume(), music->Volume / 2, 0.02f);
    Play(1.0f);

    const float leftAt = SourceOf(tracks[0]).Position();
    music->NextTrack();
    Play(1.0f);
    EXPECT_EQ(CountPlaying(tracks[0].clip), 0);
    EXPECT_EQ(music->GetBPM(), 90.0f);

    // A tap during the fade into silence brings the first track back for good, and the fading one fades on from where
    // it was: risen again, it would come back for a moment.
    music->NextTrack();
    EXPECT_TRUE(music->IsSilentTrack());
    Play(0.3f);
    SoundSource& fading = SourceOf(tracks[1]);
    const float halfFaded = fading.volume;
    EXPECT_NEAR(halfFaded, music->Volume / 2, 0.02f);
    music->NextTrack();
    float loudest = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        loudest = std::max(loudest, fading.volume);
    }
    EXPECT_LE(loudest, halfFaded);
    Play(1.5f);
    // The first track resumes at the place it had when it was left, not where its fade-out ended.
    // The thirty frames and the 1.5 seconds after them make up the two seconds.
    EXPECT_NEAR(SourceOf(tracks[0]).Position(), leftAt + 2.0f, 0.1f);
    EXPECT_EQ(music->CurrentSourceVolume(), music->Volume);
    EXPECT_EQ(CountPlaying(tracks[1].clip), 0);

    music->StartFadeOut(0.5f);
    // Taken as the fade-out begins, so the second of fading that follows does not count. The next
    // visit's new manager starts the track here and not at some other point.
    music->RememberCurrentTrackPosition();
    Play(1.0f);
    EXPECT_FALSE(music->IsMusicPlaying());
    Visit();
    EXPECT_NEAR(SourceOf(tracks[0]).Position(), leftAt + 2.0f, 0.1f);
}

// Leaving the salon during a change of track fades each of the two tracks out from where it had got to.
TEST_F(MusicTest, LeavingDuringACrossFadeFadesEachTrackFromItsOwnVolume) {
    Visit();
    Play(1.5f);
    music->NextTrack();
    Play(0.15f);
    const SoundSource& old = SourceOf(tracks[0]);
    const SoundSource& next = SourceOf(tracks[1]);
    const float oldStart = old.volume, nextStart = next.volume;
    // The two volumes must lie well apart here. Otherwise a fade that started both tracks from one
    // shared volume would pass the checks below.
    EXPECT_GT(oldStart, 2.0f * nextStart);
    music->StartFadeOut(0.5f);
    Play(0.25f);
    // Half of the fade-out's 0.5 seconds has gone, so each track is at half of its own starting
    // volume. After 0.3 seconds more, 0.55 in all, both have stopped.
    EXPECT_NEAR(old.volume, oldStart / 2.0f, 0.01f);
    EXPECT_NEAR(next.volume, nextStart / 2.0f, 0.01f);
    Play(0.3f);
    EXPECT_FALSE(old.IsPlaying() || next.IsPlaying());
}

// Even a radio of one track comes back from its silent slot as any other would: where the track was left, and growing
// from silence. Only played again on the source that the fade-out stopped, it would start from the clip's beginning and
// stay as quiet as the fade left it, or, under the radio, be loud at once.
TEST_F(MusicTest, ALoneTrackComesBackFromSilenceFadingIn) {
    tracks.resize(1);
    Visit();
    Play(1.5f);
    const float leftAt = SourceOf(tracks[0]).Position();
    // With one track, this call leads to the silent slot and the next one back to the track.
    music->NextTrack();
    Play(1.0f);
    ASSERT_EQ(CountPlaying(tracks[0].clip), 0);

    music->NextTrack();
    Step();
    EXPECT_NEAR(SourceOf(tracks[0]).Position(), leftAt, 0.05f);
    EXPECT_LT(music->CurrentSourceVolume(), 0.1f * music->Volume);
    // With the step above, this is more than the whole fade, so the volume must be exactly the
    // full one.
    Play(music->CrossfadeTime);
    EXPECT_EQ(music->CurrentSourceVolume(), music->Volume);
}

TEST_F(MusicTest, TheSwitchSilencesIt) {
    Visit();
    ASSERT_TRUE(music->IsMusicPlaying());
    Settings::SetInt("music_enabled", 0);
    // Coming back from a pause is where the manager is made to notice the changed setting. A visit
    // that begins with the music switched off starts no track either.
    music->OnPause(false);
    EXPECT_EQ(CountPlaying(tracks[0].clip), 0);
    Visit();
    EXPECT_EQ(CountPlaying(tracks[0].clip), 0);
}

}  // namespace
