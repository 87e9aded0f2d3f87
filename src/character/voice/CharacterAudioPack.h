#pragma once

#include <memory>
#include <vector>

#include "character/CharacterTypes.h"

class CharacterFootsteps;
class SAEffect;

// Every line of one voice in one mood. Any line may be null.
struct CharacterAudioPack {
    using Line = std::shared_ptr<SAEffect>;

    // Lines that are loaded together.
    struct Group {
        virtual ~Group() = default;
        [[nodiscard]] virtual std::vector<Line> Lines() const = 0;

        void Load() const;
        void Unload() const;
        [[nodiscard]] bool IsLoaded() const;
    };
    struct CharacterSelect : Group {
        [[nodiscard]] std::vector<Line> Lines() const override;

        Line selectReaction, deleteStartReaction, deleteAbortReaction, deleteEndReaction;
    };
    struct Reactions : Group {
        [[nodiscard]] std::vector<Line> Lines() const override;

        Line reactionToolSelect;
        Line reactionNegativeSmall, reactionNegativeBig, reactionPositiveSmall, reactionPositiveBig;
        Line reactionCutHair_A, reactionCutHair_O, reactionClothesDrop_A, reactionClothesDrop_O;
    };
    struct Makeup : Group {
        [[nodiscard]] std::vector<Line> Lines() const override;

        Line faceRub, eyelashDrop;
    };
    struct SalonEvents : Group {
        [[nodiscard]] std::vector<Line> Lines() const override;

        Line enter, footStep;
        std::shared_ptr<CharacterFootsteps> footStepSequence;
        std::vector<Line> photoPoses;
    };
    struct General : Group {
        [[nodiscard]] std::vector<Line> Lines() const override;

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
