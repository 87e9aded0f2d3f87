/*
 * Makes the voice packs: one for each pair of voice and mood, with the clips for the character's
 * lines and the timing of its steps. The two name tables decide which pairs exist and which folder
 * a pair reads from. The manager for a scene is filled by going through both tables and loading
 * each pack in the same way as a single one.
 */
#include "scenes/character/VoicePacks.h"

#include "character/voice/CharacterAudioPack.h"
#include "character/voice/CharacterAudioPackManager.h"
#include "character/voice/CharacterFootsteps.h"
#include "core/sound/SoundDefinitions.h"
#include "engine/assets/Assets.h"
#include "engine/base/Json.h"
#include "engine/scene/Node.h"

namespace {

const std::map<CharacterVoiceType, std::string_view> kVoices{
    {CharacterVoiceType::VoiceA, "a"}, {CharacterVoiceType::VoiceB, "b"}, {CharacterVoiceType::VoiceC, "c"}};
const std::map<CharacterMoodType, std::string_view> kMoods{
    {CharacterMoodType::Happy, "happy"}, {CharacterMoodType::Cool, "cool"}, {CharacterMoodType::Emo, "emo"}};

std::shared_ptr<CharacterFootsteps> LoadFootsteps(std::string_view mood) {
    // Step times depend on the mood alone, so the three voices walk alike in the same mood.
    const Json walk = Json::Load("characters/footsteps")[mood];
    auto footsteps = std::make_shared<CharacterFootsteps>();
    footsteps->timeOffset = walk["offset"].Float(0.0f);
    for (const Json& time : walk["steps"].Items()) {
        footsteps->footSteps.emplace_back(time.Float());
    }
    return footsteps;
}

// Each line is a clip of a fixed name in the pack's folder: "select" in "voices/b-cool" becomes
// "voices/b-cool/select". A new voice or mood therefore needs the full set of names.
void FillLines(CharacterAudioPack& pack, const std::string& folder) {
    const auto line = [&](std::string_view name) { return SAEffect::OfClip(fmt::format("{}/{}", folder, name)); };

    pack.characterSelect.selectReaction = line("select");
    pack.characterSelect.deleteStartReaction = line("delete-start");
    pack.characterSelect.deleteAbortReaction = line("delete-abort");
    pack.characterSelect.deleteEndReaction = line("delete-end");

    pack.reactions.reactionToolSelect = line("tool-select");
    pack.reactions.reactionNegativeSmall = line("negative-small");
    pack.reactions.reactionNegativeBig = line("negative-big");
    pack.reactions.reactionPositiveSmall = line("positive-small");
    pack.reactions.reactionPositiveBig = line("positive-big");
    pack.reactions.reactionCutHair_A = line("cut-a");
    pack.reactions.reactionCutHair_O = line("cut-o");
    pack.reactions.reactionClothesDrop_A = line("clothes-a");
    pack.reactions.reactionClothesDrop_O = line("clothes-o");

    pack.makeup.faceRub = line("face-rub");
    pack.makeup.eyelashDrop = line("eyelash-drop");

    pack.salonEvents.enter = line("enter");
    // The sound of a step is the same for every character, so it does not come from the voice's
    // folder.
    pack.salonEvents.footStep = SAEffect::OfClip("sounds/salon/footstep");
    // The order counts, since a photo pose picks its line by index. It has to match kPhotoPoses in
    // Animation.cpp, where index 2 is "pose_kiss" and so goes with "pose-c".
    for (const char* pose : {"pose-a", "pose-b", "pose-c", "pose-d", "pose-e", "pose-f"}) {
        pack.salonEvents.photoPoses.push_back(line(pose));
    }

    pack.general.idleBreakerA = line("idle-a");
    pack.general.idleBreakerB = line("idle-b");
    pack.general.idleBreakerC = line("idle-c");
    pack.general.shower = line("shower");
    pack.general.blowdryerEnd = line("dryer-end");
    pack.general.hairColouring = line("colouring");
    pack.general.shaving = line("shaving");
    pack.general.hairGrowing = line("hair-growing");
    pack.general.hairBeardGrowing = line("beard-growing");
}

}  // namespace

std::shared_ptr<CharacterAudioPack> LoadVoicePack(CharacterMoodType mood, CharacterVoiceType voice) {
    // Must come before the calls of at() below, which throw for a key that is not in the table.
    if (!kMoods.contains(mood) || !kVoices.contains(voice)) return nullptr;

    // VoiceB with Cool gives "voices/b-cool". The name is different for every pair, so it also
    // serves as the key of the shared pack.
    const std::string folder = fmt::format("voices/{}-{}", kVoices.at(voice), kMoods.at(mood));
    // The function captures by reference, so it may only run while this call lasts.
    return Assets::Shared<CharacterAudioPack>(folder, [&] {
        auto pack = std::make_shared<CharacterAudioPack>();
        pack->characterVoiceType = voice;
        pack->characterMoodType = mood;
        pack->salonEvents.footStepSequence = LoadFootsteps(kMoods.at(mood));
        FillLines(*pack, folder);
        return pack;
    });
}

CharacterAudioPackManager& BuildVoicePacks(Node& parent) {
    auto& manager = parent.AddChild("VoicePacks").Add<CharacterAudioPackManager>();
    for (const auto& [voice, letter] : kVoices) {
        CharacterAudioVoiceMoodPack& entry = manager.characterVoices.emplace_back();
        entry.characterVoiceType = voice;
        for (const auto& [mood, name] : kMoods) {
            // Both keys come from the tables themselves, so the null result cannot occur here.
            // Three voices in three moods make nine packs.
            entry.characterAudioPacks.push_back(LoadVoicePack(mood, voice));
        }
    }
    return manager;
}
