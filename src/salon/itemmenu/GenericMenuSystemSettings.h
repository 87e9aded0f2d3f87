#pragma once

#include <memory>

#include "engine/Forward.h"
#include "engine/math/Curve.h"
#include "engine/math/Math.h"

class SAEffect;

enum class ItemSelectionScrollType { None, Horizontal, Vertical, Free };

// How the item menu looks and behaves for one tool icon. Lengths are in metres and times in seconds.
struct GenericMenuSystemSettings {
    enum class LoadInAnimationType { ShrinkAndGrow, Transparency };

    int frameSizeRows = 3;
    int frameSizeColumns = 1;
    Vec3 basePositionOffset{0.0f, 0.2f, 0.0f};  // from the icon
    float padding = 0.16f;                      // beyond the centres of the outermost entries, both sides together
    bool hasArrow = true;

    float openingTime = 0.5f;
    float closingTime = 0.3f;
    float pendingOpeningTime = 0.25f;  // these two while another icon waits
    float pendingClosingTime = 0.18f;

    int contentMaxRows = 999;
    int contentMaxColumns = 1;
    ItemSelectionScrollType scrollType = ItemSelectionScrollType::Vertical;
    Vec2 scrollPadding;
    Vec3 contentOffset;
    Vec2 contentSpacing{0.2f};
    float contentScale = 0.3f;

    float selectionScale = 1.1f;
    float selectionTime = 0.3f;
    float unselectionTime = 0.2f;
    Curve selectionCurve;
    Curve unselectionCurve;

    Vec3 tutorialIconOffset;
    float tutorialIconScale = 0.0f;

    bool hasHorizontalDivider = false;
    Vec2 sectionDistance;
    float sectionBackgroundAlignmentSectionDistance = 0.5f;
    float sectionBackgroundAlignmentItemDistance = 0.5f;
    float sectionBackgroundExtraMod = 0.0f;
    std::shared_ptr<Material> frameMaterial;

    std::shared_ptr<Material> shadowMaterial;
    bool renderContentShadows = true;
    Vec3 shadowOffset;
    float shadowScale = 1.0f;

    std::shared_ptr<Mesh> loadInMesh;
    std::shared_ptr<Material> loadInMaterial;
    Curve loadInAnimationCurve;
    float loadInAnimationDuration = 0.0f;
    float loadInAnimationScaleMultiplier = 1.0f;
    LoadInAnimationType loadInAnimationType = LoadInAnimationType::ShrinkAndGrow;

    bool hasTutorial = true;  // marks new entries, and scrolls as a hint on the first opening
    bool closeOnContentSelect = true;
    bool closeOnContentDragSelect = false;
    bool rememberMenuScrollPosition = true;
    bool canDragObjects = true;
    bool canCallObjectsByTouchTimer = true;
    bool hideObjectOnCall = true;
    bool useLoadInAnimation = true;

    std::shared_ptr<SAEffect> menuOpenSound;
    std::shared_ptr<SAEffect> menuCloseSound;
};
