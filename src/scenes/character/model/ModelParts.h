#pragma once

#include <memory>

#include "scenes/character/CharacterModel.h"
#include "scenes/character/model/FaceShape.h"

class Character;
class FaceRig;

// What the steps that build a model share.
struct ModelParts : CharacterModel {
    // "bone-eye" and the left eye give "bone-eye-left".
    [[nodiscard]] Node& Bone(const std::string& name, const FaceShape::Eye& eye) const {
        return Bone(name + "-" + eye.side);
    }
    using CharacterModel::Bone;

    // Where a node stands in the drawing, and a new one that stands at `point`.
    [[nodiscard]] Vec2 PlaceOf(const Node& node) const;
    Node& AddNode(Node& parent, std::string name, Vec2 point) const;

    Character& character;
    std::shared_ptr<Art> art;
    FaceShape shape;
};

// The steps, in their order.
FaceRig& BuildSkeleton(const ModelParts& parts);
void BuildSkin(const ModelParts& parts, const FaceRig& rig);
void BuildEyesAndMouth(const ModelParts& parts);
void BuildLashes(const ModelParts& parts, FaceRig& rig);
void BuildColliders(const ModelParts& parts);
void BuildAnimation(const ModelParts& parts);
