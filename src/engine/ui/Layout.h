#pragma once

#include "engine/ui/Box.h"

namespace Ui {

struct Padding {
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;

    static constexpr Padding All(float each) { return {each, each, each, each}; }
};

// Base of what places the active children of its box, from the top left. It runs before fingers are read and before
// drawing, and overwrites the children's anchors and positions.
class Layout : public Component {
public:
    // Brings this node and all below it up to date now.
    static void Refresh(const Node& node);

    Padding padding;
    bool fitContent = false;  // its own box grows and shrinks to hold the children

protected:
    virtual void Arrange(Box& own) = 0;
};

// A row or a column. Children keep their length.
class Stack : public Layout {
public:
    enum class Axis { Horizontal, Vertical };

    explicit Stack(Axis along = Axis::Vertical, float gap = 0.0f) : axis(along), spacing(gap) {}

    Axis axis;
    float spacing;
    bool stretch = true;  // children fill its breadth; otherwise they are centred in it

protected:
    void Arrange(Box& own) override;
};

// Rows of equal cells, as many to a row as fit.
class Grid : public Layout {
public:
    Vec2 cellSize{100.0f};
    Vec2 spacing;

protected:
    void Arrange(Box& own) override;
};

}  // namespace Ui
