#pragma once

#include <memory>
#include <vector>

#include "core/update/MasterBehaviour.h"
#include "core/util/VectorCurves.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Template.h"
#include "salon/itemmenu/GenericMenuSystemObject.h"
#include "salon/itemmenu/GenericMenuSystemScroller.h"
#include "salon/itemmenu/GenericMenuSystemSection.h"
#include "salon/itemmenu/GenericMenuSystemSettings.h"

class STTouch;
class ToolGUI;

// The salon's one item menu: a panel that pops up above a tool icon and offers that icon's entries in a scrolling grid.
// It tells the icon which entry was tapped or pulled out, and the icon decides what that means.
class GenericMenuSystemUI : public MasterBehaviour {
public:
    using ItemSelectionScrollType = ::ItemSelectionScrollType;

    void Init() override;
    void Tick() override;

    // Opens it for this icon, or closes it if it is this icon's. Another icon's menu closes first.
    void SetToToolGUI(ToolGUI& icon);
    // Without force, only once it has finished opening.
    void Close(bool forceClose);
    void OnStationStart() { ResetOnStationSwitch(); }
    void OnStationEnd() { ResetOnStationSwitch(); }

    [[nodiscard]] bool IsOpen() const { return _isOpen; }
    // Not while it is still closing.
    [[nodiscard]] bool IsClosed() const { return !_isOpen && _currentOpenT == 0.0f; }
    [[nodiscard]] bool IsOpenForThisToolGUI(const ToolGUI& icon) const { return _isOpen && IsThisToolGUI(icon); }
    [[nodiscard]] bool IsThisToolGUI(const ToolGUI& icon) const { return _currentToolGUI == &icon; }
    [[nodiscard]] bool IsThisPendingToolGUI(const ToolGUI& icon) const { return _pendingToolGUI == &icon; }

    [[nodiscard]] bool IsInterestedInTouch(const STTouch& touch, bool includeToolGuiCollider) const;
    void TouchStart(STTouch& touch);
    void TouchUpdate(STTouch& touch);
    void TouchEnd(STTouch& touch, bool callMenuSystemContentIndex);
    [[nodiscard]] bool HasTouch() const { return _touch != nullptr; }
    [[nodiscard]] bool HasThisTouch(const STTouch& touch) const { return _touch == &touch; }
    void EndTouchedMenuSystemObject();

    void AddContent(const std::vector<std::shared_ptr<GenericMenuSystemSection>>& sections, bool positionContent);
    void AddContent(const std::vector<GenericMenuSystemEntries>& lists, bool positionContent);
    [[nodiscard]] const std::vector<GenericMenuSystemSectionInstance>& SectionInstances() const {
        return _sectionInstances;
    }
    [[nodiscard]] bool IsValidGMSIndex(int section, int index) const;
    [[nodiscard]] bool IsValidGMSIndex(GMSIndex index) const { return IsValidGMSIndex(index.section, index.position); }
    // Brings back entries that were pulled out.
    void AppearAllObjects();
    void AppearObjectWithIndex(int section, int index);
    void MarkAsUsed(GenericMenuSystemObject& entry);

    // The scrolling to and fro that shows a child that there is more.
    void StartTutorial() { _scroller.StartHint(); }
    void EndTutorial() { _scroller.EndHint(); }
    void SetBackgroundPositionsImmediately();
    // Whether an entry at this position, measured from the top left corner, is in the frame or nearly so.
    [[nodiscard]] bool ShowingOnGMS(const Vec3& targetPosition) const;

    Vec3 globalBasePositionOffset;
    Vector2AnimationCurve openCurve;
    Vector2AnimationCurve closeCurve;
    Curve baseScaleOpenCurve;
    Curve baseScaleCloseCurve;
    Curve contentOpenCloseCurve;
    Curve contentAppearCurve;
    Vector2AnimationCurve tutorialIconCurve;
    float tutorialIconCurveSpeed = 1.0f;  // seconds a pulse
    float screenMargin = 0.1f;            // of the screen's width
    Vec3 contentObjectOffset;
    bool useTutorialScrolling = true;
    Curve tutorialCurve;
    float objectTouchTimer = 1.0f;  // seconds of holding that take an entry

    // The pools grow when a menu needs more.
    int contentPoolCount = 99;
    Template<GenericMenuSystemObject> contentPoolPrefab;
    int sectionBackgroundPoolCount = 20;
    Template<GenericMenuSystemSectionBackground> sectionBackgroundPoolPrefab;

    Renderer* backgroundMeshRenderer = nullptr;
    Renderer* arrowMeshRenderer = nullptr;
    Renderer* horizontalDividerMeshRenderer = nullptr;
    Node* arrowTransform = nullptr;
    Node* baseTransform = nullptr;
    Node* backgroundTopLeft = nullptr;  // entries hang from this one
    Node* backgroundTopRight = nullptr;
    Node* backgroundBottomLeft = nullptr;
    Node* backgroundBottomRight = nullptr;

private:
    // The frame's edges in the world. Left is the larger x.
    struct Edges {
        float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
    };
    struct LayoutPass;

    void _SetToToolGuiInternal(ToolGUI& icon);
    void Open();
    void ResetOnStationSwitch();
    void StepOpening();
    void PlaySound(const std::shared_ptr<SAEffect>& sound) const;

    void AddSection(const GenericMenuSystemSection& section);
    void DeactivateInstancesAndReturnToPool();
    GenericMenuSystemObject* NewSlot();
    GenericMenuSystemSectionBackground* NewSectionBackground();

    void FollowIcon();
    void SetBackgroundPositionTargets();
    void LerpBackgroundPositions();
    void PlaceCorners(const Edges& edges);
    // How far the frame has spread from its base point, in x and in y.
    [[nodiscard]] Vec2 Spread() const;

    void PositionContentInGrid();
    void PositionSection(LayoutPass& pass, int sectionIndex);
    [[nodiscard]] Vec2 NextGridPosition(LayoutPass& pass, int slots) const;
    void PositionEntry(const LayoutPass& pass, GenericMenuSystemObject& entry, Vec2 gridPosition);
    float StepSelection(GenericMenuSystemObject& entry, bool pressed) const;
    Vec3 StepAppearing(GenericMenuSystemObject& entry) const;
    void PulseTutorialIcon(const GenericMenuSystemObject& entry, int slot) const;
    void PositionSectionBackground(int sectionIndex, const Bounds& entries) const;
    void PositionDivider() const;

    [[nodiscard]] GenericMenuSystemObject* TouchToContentObject(const STTouch& touch) const;
    [[nodiscard]] bool StartsScrolling(Vec2 travel) const;
    bool PullTouchedEntry(Vec2 travel);
    bool HoldTouchedEntry();
    void TakeTouchedEntry(STTouch& touch);
    void SelectTouchedEntry();

    Camera* _camera = nullptr;
    Ref<ToolGUI> _currentToolGUI;
    Ref<ToolGUI> _pendingToolGUI;
    std::shared_ptr<GenericMenuSystemSettings> _settings;
    bool _isOpen = false;
    float _currentOpenT = 0.0f;

    std::vector<GenericMenuSystemSectionInstance> _sectionInstances;
    std::vector<GenericMenuSystemObject*> _contentPool;
    std::vector<GenericMenuSystemSectionBackground*> _sectionBackgroundPool;

    Vec3 _basePosition;
    Edges _frameTarget;
    float _frameRepositionDeltaX = 0.0f;  // how far the frame was moved to stay on screen
    float _frameScreenSqueezeX = 0.0f;    // and how much of it still did not fit
    float _tutorialIconT = 0.0f;

    GenericMenuSystemScroller _scroller;
    STTouch* _touch = nullptr;
    GenericMenuSystemObject* _touchedObject = nullptr;
    float _touchedObjectTime = 0.0f;
};
