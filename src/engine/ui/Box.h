#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Forward.h"

// The screen UI: trees of nodes below a Canvas, each with a Box. Here x runs to the RIGHT and y up, in the canvas's
// units; a positive turn is clockwise, as everywhere. Children draw over their parents, and later ones over earlier.
namespace Ui {

inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1.0f};
inline constexpr Vec2 kBottom{0.5f, 0.0f};
inline constexpr Vec2 kTopLeft{0.0f, 1.0f};

// A node's rectangle, hung on two anchors, which are fractions of its parent's rectangle. The node's local position is
// the pivot's offset from its place between the anchors, so clips move, turn and scale a box like anything else.
class Box : public Component {
public:
    // Throws when the node has none.
    static Box& Of(const Node& node);

    [[nodiscard]] Vec2 Position() const { return GetNode().LocalPosition(); }
    void SetPosition(Vec2 position) { GetNode().SetLocalPosition({position, 0.0f}); }
    [[nodiscard]] virtual Vec2 Size() const;
    // Both keep the anchors.
    void SetWidth(float width) { extraSize.x += width - Size().x; }
    void SetHeight(float height) { extraSize.y += height - Size().y; }
    // Puts both anchors on one point.
    void Pin(Vec2 anchor, Vec2 position, Vec2 size);
    // Fills the parent, but for a margin at each side.
    void Stretch(Vec2 margin = {});

    // Around the pivot.
    [[nodiscard]] Rect Area() const;
    // From the pivot's space to pixels.
    [[nodiscard]] virtual Mat4 ToScreen() const;
    [[nodiscard]] Vec2 FromScreen(Vec2 pixel) const;
    // The upright rectangle around it, in pixels.
    [[nodiscard]] Rect OnScreen() const;
    [[nodiscard]] bool Contains(Vec2 pixel) const { return Area().Contains(FromScreen(pixel)); }
    [[nodiscard]] Box* ParentBox() const;

    Vec2 anchorMin = kCenter;
    Vec2 anchorMax = kCenter;
    Vec2 pivot = kCenter;
    Vec2 extraSize;      // beyond the span of the anchors
    bool clips = false;  // what is below it shows, and is touched, only inside it
};

// A new child with a box: pinned to a point of its parent, or filling it.
Box& AddBox(Node& parent, std::string name, Vec2 position, Vec2 size, Vec2 anchor = kCenter);
Box& AddFill(Node& parent, std::string name, Vec2 margin = {});

}  // namespace Ui
