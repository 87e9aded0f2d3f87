#pragma once

#include <memory>
#include <vector>

#include "character/CharacterTypes.h"

class CharacterFootsteps;
class SAEffect;

// Every line of one voice in one mood. Any line may be null.
struct CharacterAudioPack {
    using Line = std::shared_ptr<SAEffect>;

    struct CharacterSelect {
        void Load() const;
        void Unload() const;
        [[nodiscard]] bool IsLoaded() const;

        Line selectReaction, deleteStartReaction, deleteAbortReaction, deleteEndReaction;
    };
    struct Reactions {
        void Load() const;
        void Unload() const;

        Line reactionToolSelect;
        Line reactionNegativeSmall, reactionNegativeBig, reactionPositiveSmall, reactionPositiveBig;
        Line reactionCutHair_A, reactionCutHair_O, reactionClothesDrop_A, reactionClothesDrop_O;
    };
    struct Makeup {
        void Load() const;
        void Unload() const;

        Line faceRub, eyelashDrop;
    };
    struct SalonEvents {
        void Load() const;
        void Unload() const;

        Line enter, footStep;
        std::shared_ptr<CharacterFootsteps> footStepSequence;
        std::vector<Line> photoPoses;
    };
    struct General {
        void Load() const;
        void Unload() const;

        Line idleBreakerA, idleBreakerB, idleBreakerC;
        Line shower, blowdryerEnd, hairColouring, shaving, hairGrowing, hairBeardGrowing;
    };

    // Bring a line's samples into memory ahead of need, and give that memory back.
    static void LoadSound(const Line& line);
    static void UnloadSound(const Line& line);
    [[nodiscard]] static bool IsSoundLoaded(const Line& line);

    void LoadSalon() const;
    void UnloadSalon() const;
    [[nodiscard]] bool IsCharacterSelectLoaded() const { return characterSelect.IsLoaded(); }

    CharacterVoiceType characterVoiceType = CharacterVoiceType::None;
    CharacterMoodType characterMoodType = CharacterMoodType::None;
    CharacterSelect characterSelect;
    Reactions reactions;
    Makeup makeup;
    SalonEvents salonEvents;
    General general;
};
