#pragma once

#include "engine/scene/Component.h"

class Character;

enum class CharacterSetupObjectBehaviour {
    None = 0,
    CopyIntoHierarchyAndSetReference = 1,
    CopyIntoHierarchy = 2,
    SetReference = 3,
};

enum class CharacterSetupObjectType {
    None = 0,
    HairRenderer = 1,
    HairCenter = 2,
    HairRoots = 3,
    SpringPhysicsVelocityTransform = 4,
    HeadCollider = 5,
    BodyCollider = 6,
    HatCollider = 7,
    NeckCollider = 8,
    FaceCollider = 9,
    BodyColliders = 10,
    HeadMesh = 11,
    AnimationRoot = 12,
    MouthCollider = 13,
    EyesCollider = 14,
};

// Marks one of the pieces that a character is put together from. It does nothing in play.
class CharacterSetupObject : public Component {
public:
    CharacterSetupObjectBehaviour setupBehaviour = CharacterSetupObjectBehaviour::CopyIntoHierarchyAndSetReference;
    CharacterSetupObjectType setupType = CharacterSetupObjectType::None;
};

// How a character is to be shown while it is being authored. It does nothing in play.
class CharacterObjectSelector : public Component {
public:
    bool autoSelectAtStart = false;
    bool hideHairRenderer = false;
    Ref<Character> character;
};
