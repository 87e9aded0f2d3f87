#pragma once

#include <vector>

#include "engine/anim/Animatable.h"
#include "engine/scene/Node.h"

// A node with its rest position. Offsets are in drawing terms: millimetres, with x to the right and y down.
class RigBone {
public:
    RigBone() = default;
    RigBone(Node& node) : _node(&node), _rest(node.LocalPosition()) {}

    [[nodiscard]] Node& GetNode() const { return *_node; }
    void Move(Vec2 offset) const;
    // Clockwise on screen.
    void Turn(float degrees) const { _node->SetLocalEuler({0.0f, 0.0f, degrees}); }
    void Scale(float x, float y) const { _node->SetLocalScale({x, y, 1.0f}); }

private:
    Node* _node = nullptr;
    Vec3 _rest;
};

// Turns a few named controls, which clips animate, into the poses of many bones. All controls rest at 0.
class Rig : public Component, public Animatable {
public:
    void Animate(Name property, float value) override;
    // Happens every frame between the animator and the late ticks, where hair and lashes follow the bones.
    virtual void PoseBones() = 0;

protected:
    void OnFrame() override { PoseBones(); }
    [[nodiscard]] CallOrder Order() const override { return CallOrder::Last; }

    std::vector<std::pair<Name, float*>> _controls;
};
