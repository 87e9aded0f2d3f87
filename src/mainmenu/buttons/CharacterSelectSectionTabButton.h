#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/gui/UiButton.h"
#include "engine/math/Curve.h"
#include "mainmenu/book/BookTypes.h"

class SAEffect;

// The book's tabs, as one button that changes to the other section. The open section's tab stands out.
class CharacterSelectSectionTabButton : public UiColliderOnlyButton {
public:
    struct Tab {
        enum class TabMode { None = 0, Selected = 1, Unselected = 2 };

        Node* transform = nullptr;
        MeshRenderer* meshRenderer = nullptr;
        std::shared_ptr<Mesh> selectedMesh, unselectedMesh;
        BookSelectionMode tabType = BookSelectionMode::None;

        TabMode tabMode = TabMode::Unselected;
        float animationTime = 1.0f;  // 0..1
        Vec3 initLocalPosition, fromLocalPosition, targetLocalPosition;
    };

    void Setup() override;
    void Tick() override;
    bool UpdateOnButton(bool onButton) override;
    void Press(bool playAnimation, bool activate) override;
    void Release(bool playAnimation) override;
    void ReleaseOutside(bool /*playAnimation*/) override { _touchOnButton = false; }

    std::vector<Tab> tabs;
    Curve tabSelectCurve, tabUnselectCurve;
    Vec3 selectedLocalPosition, unselectedLocalPosition;                // from where a tab was built
    Vec3 onTouchSelectedLocalPosition, onTouchUnselectedLocalPosition;  // on top of those, under a finger
    float selectTime = 0.2f;
    float unselectTime = 0.2f;
    std::shared_ptr<SAEffect> touchInSound, touchOutSound, touchPressSound;

private:
    static Tab::TabMode WantedMode(const Tab& tab);
    void SetMode(Tab& tab, Tab::TabMode mode) const;
    void Move(Tab& tab) const;

    bool _touchOnButton = false;
    float _touchOnButtonTime = 0.0f;
};
