/*
 * Holds the enums that drive the characters' animation and touch areas. CharacterAnimator casts
 * some of them to int, as layer indices or as parameter values for the state machine, so for those
 * the number matters and not just the name.
 */
#pragma once

// The numbers that the game and the characters' state machines agree on.

// The layers of both state machines, by index.
enum class AnimatorLayer {
    // Counted from 0 up to MoveChair at 12. A layer inserted or moved here shifts the index of
    // those after it, and the state machines must change with it.
    Base,
    LookAt,
    Blink,
    FaceRub,
    Lipstick,
    EyeLashesMascara,
    EyeLashesPlacing,
    EyeLiner,
    Combing,
    IdleBreaker,
    Reactions,
    PhotoPoses,
    MoveChair,
};

// How a character enters its page of the book.
enum class SelectAppearType { None, InFromRight, InFromBottom };

enum class CharacterInteractionAreaType {
    None,
    Face,
    Body,
    Mouth,
    Eyes,
    EyeLashesMascara,
    EyeLiner,
    Nose,
    HairDryer,
    EyeLashesPlacing,
    Combing,
};

enum class EyeBlinkModeType { Normal, LessFrequent, MoreFrequent, None };

// SetLoopType sends the number itself to the LoopType parameter, so HairLoop arrives as 20. A
// changed number no longer meets the machine's conditions.
enum class AnimatorLoopType {
    None = 0,
    IdleLoop = 10,
    HairLoop = 20,
    HairGrowLoop = 21,
    HairSprayLoop = 26,
    BeardLoop = 30,
    BeardGrowLoop = 31,
    MakeupLoop = 40,
    LipstickLoop = 41,
    MascaraLoop = 42,
    HairDryerLoop = 51,
    ShowerLoop = 52,
};

// The values rise from None through Station to Tool.
enum class AnimatorLoopPriority { None = 0, Station = 5, Tool = 10 };

enum class IdleBreakerSelectorID { None, IdleBreakerA, IdleBreakerB, IdleBreakerC };

enum class CharacterReactionType {
    None = 0,
    LookAtToolsRight = 11,
    LookAtToolsMiddle = 12,
    LookAtToolsLeft = 13,
    ReactionNegativeSmall = 21,
    ReactionNegativeBig = 22,
    ReactionPositiveSmall = 23,
    ReactionPositiveBig = 24,
    ClothesDropStandard = 31,
    ClothesDropShortA = 32,
    ClothesDropShortB = 33,
    CutLeftA = 41,
    CutLeftb = 42,
    CutRightA = 43,
    CutRightB = 44,
    CutBeardA = 45,
    CutBeardB = 46,
    CutUpA = 47,
    CutUpB = 48,
};
