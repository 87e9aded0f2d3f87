/*
 * Declares a station that adds a flap to the icon handling it inherits from Station. It overrides
 * the setup, tick, shelf, entry, update, exit and icon selection calls, and keeps the flap's
 * animation state and a pending tool in private fields that those calls can share.
 */
#pragma once

#include "salon/stations/Station.h"

class AnimationCurveManager;

// Keeps the beard tools in a case, whose flap stays shut until there is a beard to use them on.
class BeardStation : public Station {
public:
    enum class FlapAppearDisappearMode { None, Appear, Disappear };

    void Setup() override;
    void Tick() override;
    // An unanimated change of station passes minus infinity here, as does SetupStation for the
    // current station, so a delay worked out from the argument has to cope with that.
    void OnSelectMultiStationToolBox(float totalAppearDelay, bool selectToolBox) override;
    void OnDeselectMultiStationToolBox(float totalDisappearDelay) override;
    void OnStationStart() override;
    void OnStationUpdate() override;
    void OnStationEnd() override;
    // The touch may be null, because Station selects a tool through this call without a touch once
    // the parcel has been unboxed.
    void SelectToolGUI(ToolGUI* icon, STTouch* touch) override;

    [[nodiscard]] bool IsFlapClosed() const { return _flapClosed; }

    ClipPlayer* toolFlap = nullptr;  // "open", "openIdle" and "closeIdle"
    std::shared_ptr<SAEffect> beardStationIntroSound;
    std::shared_ptr<SAEffect> flapAppearSound;
    ToolGUI* growLotionToolGUI = nullptr;
    ToolGUI* scissorsToolGUI = nullptr;
    std::vector<ToolGUI*> toolsInFlap;
    Node* parentCaseClosed = nullptr;
    Node* parentCaseOpened = nullptr;
    float flapAppearDelay = 0.3f;

private:
    [[nodiscard]] bool HasVisibleBeard() const;
    void SetFlapVisibility(bool visible);
    void SetParentTransform();
    void ShowFlapAtOnce();
    void AppearFlap();
    void DisappearFlap();
    void OpenFlap();
    void SelectPendingTool();
    void AnimateFlap();

    AnimationCurveManager* _curveManager = nullptr;
    Node* _toolFlapParentTransform = nullptr;
    ToolGUI* _pendingToolGui = nullptr;
    FlapAppearDisappearMode _flapAppearDisappearMode = FlapAppearDisappearMode::None;
    float _flapAppearDisappearT = 0.0f;  // negative while its delay runs
    float _extraFlapAppearDelay = 0.0f;
    bool _flapClosed = true;
    bool _pendingToSelectTool = false;
    bool _pendingFlapAppearToolSelect = false;
};
