#pragma once

#include <vector>

#include "engine/ui/Box.h"

namespace Ui {

// The box that fills the screen and carries a tree of others, drawn over all cameras. Disable it to hide the tree.
// A canvas below another is a tree of its own.
class Canvas : public Box {
public:
    // From the back to the front.
    static const std::vector<Canvas*>& Live();
    // The frontmost thing that a finger there would touch, or null.
    static Graphic* Pick(Vec2 pixel);
    // Joins the frame loop. Whoever draws over the canvases calls this before joining it too.
    static void StartService();

    // Pixels for each unit.
    [[nodiscard]] float Scale() const;
    [[nodiscard]] Vec2 Size() const override;
    [[nodiscard]] Mat4 ToScreen() const override;

    Vec2 referenceSize{1080.0f, 1920.0f};  // this many units fit, whichever way up the screen is; zero for pixels
    int order = 0;                         // higher is nearer
    bool readsRawInput = false;            // it is touched also while the input is captured

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Ui
