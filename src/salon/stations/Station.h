#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "character/animation/reactions/CharacterReactionSubModule.h"
#include "core/update/MasterBehaviour.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Template.h"
#include "salon/stations/StationType.h"
#include "salon/tools/ToolType.h"

class Character;
class ConditionalLock;
class GenericMenuSystemUI;
class MultiStation;
class MultiStationToolBoxGUI;
class SAEffect;
class STTouch;
class StationDragging;
class StationManager;
class ToolGUI;
class UnboxToolGUI;

// A table of icons for one kind of styling. It is built switched off, as its own template, and its multi-station
// switches it on if it is unlocked; the questions about locks and marks may be asked before that.
class Station : public MasterBehaviour {
public:
    void Setup() override;
    void Tick() override;
    void SetupStation(MultiStation* owner);

    [[nodiscard]] virtual bool IsUnlocked();
    virtual void AppearUnboxingBox(float startAppearDelay);
    // The icons come or go one after another over that time; all at once if it is negative.
    virtual void OnSelectMultiStationToolBox(float totalAppearDelay, bool selectToolBox);
    virtual void OnDeselectMultiStationToolBox(float totalDisappearDelay);
    virtual void OnStationStart();
    virtual void OnStationUpdate();
    virtual void OnStationEnd();

    [[nodiscard]] virtual bool IsTouchingStationCollider(const STTouch* touch) const;
    virtual void SelectToolGUI(ToolGUI* icon, STTouch* touch);
    virtual void ReleaseToolGUI(ToolGUI* icon, STTouch* touch);
    // Presses the icon that the ray meets, if any.
    bool SelectToolFromTouchRay(const Ray& ray, STTouch* touch, bool& decreaseSensitivityToStartDrag);
    void ReleaseToolFromTouchRay(const Ray& ray, STTouch* touch);
    [[nodiscard]] std::vector<ToolGUI*> GetToolGUIsWithToolTypeInArray(std::span<const ToolType> types);

    [[nodiscard]] std::string GetStationName() const;
    [[nodiscard]] std::string GetMultiStationName() const;

    // The parcel that has yet to be opened, or null.
    [[nodiscard]] UnboxToolGUI* WaitingParcel() const;
    // From the tap that bursts the parcel until its tools have landed.
    [[nodiscard]] bool IsUnboxing() const;
    [[nodiscard]] bool HasUnboxingTutorial();
    [[nodiscard]] bool HaveUnboxingPriority();
    void MarkUnlockTutorial();
    [[nodiscard]] bool FirstTimeAfterUnlock();
    void MarkFirstTimeAfterUnlock();
    [[nodiscard]] bool IsVisited() const;
    void MarkVisited();
    [[nodiscard]] bool HasOpenedShelfTutorial() const;
    void MarkOpenedShelfTutorial();

    StationType type = StationType::None;
    BoxCollider* collider = nullptr;
    Ref<ToolGUI> selectedToolGUI;  // pressed again when the station starts; the leftmost if none is given
    std::shared_ptr<SAEffect> stationIntroSound;
    bool toolSelectionOnStationEntry = true;
    bool useMagnifier = false;
    MultiStationToolBoxGUI* multiToolBoxGUI = nullptr;
    bool canBeSelectedInPanel = true;
    CharacterReactionSubModule characterReaction;  // on leaving

    Template<UnboxToolGUI> unboxToolGUIPrefab;
    int unboxingPositionIndex = -1;
    int unboxPriority = -1;
    std::vector<std::string> unboxingExtraTutorialChecks;  // any of these marks spares the parcel

    std::vector<ToolGUI*> toolGUIs;  // from left to right
    bool isUsingMagnifier = false;
    bool stationStarted = false;
    MultiStation* multiStation = nullptr;

protected:
    void EnsureToolGUIs();

    StationManager* _stationManager = nullptr;
    StationDragging* _stationDragging = nullptr;
    GenericMenuSystemUI* _genericMenuSystem = nullptr;
    Character* _character = nullptr;
    bool _stationVisited = false;
    bool _isGoingToUnbox = false;

private:
    void EnsureUnboxing();
    void OnUnboxed();
    [[nodiscard]] ToolGUI* IconOnRay(const Ray& ray);
    [[nodiscard]] std::string StationMark(std::string_view what) const;
    [[nodiscard]] std::string OpenedShelfMark() const;

    Ref<UnboxToolGUI> _unboxToolGUIInstance;
    Ref<ToolGUI> _selectUnboxingTool;
    std::optional<std::vector<ConditionalLock*>> _locks;
    float _timeEnteredStation = 0.0f;
    bool _ensureUnboxing = false;
};

// The station of jewellery and hair clips. Its boxes do all the work.
class AccessoriesStation : public Station {};
