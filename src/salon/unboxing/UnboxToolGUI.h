#pragma once

#include "engine/base/Event.h"
#include "salon/tools/ToolGUI.h"

class SAEffect;

// The parcel in which a station's tools first arrive. The third tap bursts it in slow motion; some tools fly to their
// places, the rest pop up after them, and the parcel removes itself.
class UnboxToolGUI : public ToolGUI {
public:
    // One flight path.
    struct FlyingToolPivot {
        Node* flyingPivot = nullptr;  // a tool on it is turned 90 degrees about x
        Node* endPivot = nullptr;
        ParticleSystem* smokeParticles = nullptr;
    };

    // `onUnbox` is called once, when all the icons have landed.
    void SetupUnboxing(const std::vector<ToolGUI*>& icons, int positionIndex, Delegate<> onUnbox);
    // From the third tap until the last icon has appeared.
    [[nodiscard]] bool isUnboxing() const { return _isUnboxing; }
    [[nodiscard]] bool isUnboxingDone() const;
    void SetPackagePos(int index);
    // A negative delay ends the character's glances.
    void ResetLookAt(float delay);
    void UnboxNonFlyingToolGUIs();

    // For the clips. Paths count from 0 here.
    void BoxExploding();
    void ToolFallDown(int index);
    void TriggerUnboxingSound();
    void CharacterLookUp();

    void Setup() override;
    void LateTick() override;
    void Unsetup() override { EndSlowMotion(); }
    [[nodiscard]] bool InterestedInTouchRay(const Ray& ray) const override;
    void Press(STTouch* touch) override;
    void Release(STTouch* touch) override;
    void OnStationStart() override;
    void OnStationUpdate() override;
    void OnStationEnd() override;
    void SetEnabled(bool enable) override;

    Node* root = nullptr;
    std::vector<Node*> positions;
    StateAnimator* boxAnimator = nullptr;     // "react", "reset" and "hold"
    StateAnimator* toolsAnimation = nullptr;  // "flyingTools"
    Node* boxRoot = nullptr;                  // where it bursts
    Curve holdCurve;
    float holdDuration = 0.4f;
    std::vector<FlyingToolPivot> flyingToolsPivots;  // at least one must find a tool, or the rest never appear
    ParticleSystem* tapParticleSystem = nullptr;
    ParticleSystem* toolParticleSystem = nullptr;  // one particle follows each flying tool
    ParticleSystem* boxExplodeParticleSystem = nullptr;
    ParticleSystem* smallSmokeParticleSystem = nullptr;
    Curve slowMoCurve;  // the time scale, always above 0
    std::vector<std::shared_ptr<SAEffect>> unboxingStepSounds;
    std::shared_ptr<SAEffect> unboxingSound;

private:
    struct FlyingTool {
        ToolGUI* toolGUI;
        Node* flyingToolInstance;
        const FlyingToolPivot* flyingPivot;
        bool landed = false;
    };

    void GivePath(ToolGUI& icon, std::vector<const FlyingToolPivot*>& freePaths);
    void Glance();
    void StepSlowMotion();
    void EndSlowMotion();
    void Squeeze();
    void NextReaction();
    void Burst();
    Task<> ShowNonFlyingTools();
    void CarryToolParticles();
    [[nodiscard]] bool HasLiveParticles() const;

    Delegate<> _onUnbox;
    std::vector<FlyingTool> _flyingToolStates;
    std::vector<ToolGUI*> _noneFlyingToolGUIs;

    int _numberOfTaps = 0;
    float _nextLookAtTime = 0.0f;
    float _slowMoTime = -1.0f;  // negative outside slow motion
    STTouch* _holdTouch = nullptr;
    float _holdTime = 0.0f;

    bool _stationActive = false;
    bool _isUnboxing = false;
    bool _unboxed = false;
    bool _exploded = false;
    bool _nonFlyingToolAppear = false;
    bool _unboxingCoroutineDone = false;
    bool _unboxedDone = false;
};

// Passes the events of the parcel's clips on to it.
class UnboxAnimationEvents : public Component {
public:
    void BoxExploding() { unboxToolGui->BoxExploding(); }
    // The clips number their paths from 1.
    void ToolFallDown(int toolNumber) { unboxToolGui->ToolFallDown(toolNumber - 1); }

    UnboxToolGUI* unboxToolGui = nullptr;
};
