#include "character/voice/CharacterAudioPack.h"

#include "core/sound/SoundDefinitions.h"
#include "engine/sound/SoundClip.h"

void CharacterAudioPack::LoadSound(const Line& line) {
    if (line) std::ranges::for_each(line->Clips, &SoundClip::LoadData);
}

void CharacterAudioPack::UnloadSound(const Line& line) {
    if (line) std::ranges::for_each(line->Clips, &SoundClip::UnloadData);
}

bool CharacterAudioPack::IsSoundLoaded(const Line& line) {
    return !line || std::ranges::all_of(line->Clips, &SoundClip::IsDataLoaded);
}

void CharacterAudioPack::LoadSalon() const {
    reactions.Load();
    makeup.Load();
    salonEvents.Load();
    general.Load();
}

void CharacterAudioPack::UnloadSalon() const {
    reactions.Unload();
    makeup.Unload();
    salonEvents.Unload();
    general.Unload();
}

void CharacterAudioPack::Group::Load() const {
    std::ranges::for_each(Lines(), LoadSound);
}

void CharacterAudioPack::Group::Unload() const {
    std::ranges::for_each(Lines(), UnloadSound);
}

bool CharacterAudioPack::Group::IsLoaded() const {
    return std::ranges::all_of(Lines(), IsSoundLoaded);
}

std::vector<CharacterAudioPack::Line> CharacterAudioPack::CharacterSelect::Lines() const {
    return {selectReaction, deleteStartReaction, deleteAbortReaction, deleteEndReaction};
}

std::vector<CharacterAudioPack::Line> CharacterAudioPack::Reactions::Lines() const {
    return {reactionToolSelect,    reactionNegativeSmall, reactionNegativeBig,
            reactionPositiveSmall, reactionPositiveBig,   reactionCutHair_A,
            reactionCutHair_O,     reactionClothesDrop_A, reactionClothesDrop_O};
}

std::vector<CharacterAudioPack::Line> CharacterAudioPack::Makeup::Lines() const {
    return {faceRub, eyelashDrop};
}

std::vector<CharacterAudioPack::Line> CharacterAudioPack::SalonEvents::Lines() const {
    std::vector<Line> lines{enter, footStep};
    lines.insert(lines.end(), photoPoses.begin(), photoPoses.end());
    return lines;
}

std::vector<CharacterAudioPack::Line> CharacterAudioPack::General::Lines() const {
    return {idleBreakerA,  idleBreakerB, idleBreakerC, shower,          blowdryerEnd,
            hairColouring, shaving,      hairGrowing,  hairBeardGrowing};
}
