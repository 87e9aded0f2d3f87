#pragma once

#include <memory>
#include <vector>

#include "core/update/MasterBehaviour.h"
#include "engine/math/Curve.h"
#include "engine/math/Math.h"
#include "salon/stations/StationType.h"

class AnimationCurveManager;
class SAEffect;
class STTouch;
class Station;
class StationCategoryPanel;
class StationManager;

// A station's box on the shelf. It stands open and empty while its tools are out on the table.
class MultiStationToolBoxGUI : public MasterBehaviour {
public:
    void Setup() override;
    void LateSetup() override;
    void Tick() override;

    virtual void OnTouchStart(STTouch* touch) { _touch = touch; }
    virtual void OnTouchUpdate(STTouch* /*touch*/) {}
    virtual void OnTouchEnd(STTouch* touch);
    [[nodiscard]] bool IsTouchOnCollider(const STTouch* touch) const;

    void SetInitPos(const Vec3& position);
    void Show();
    void Hide();
    void Select();
    void Deselect();
    void AlradyOpen();
    // Shows a parcel in place of the contents.
    void SetUnboxing(bool enabled);
    void OnUnboxing() { SetUnboxing(false); }
    void DisableTutorialIcon();

    void OnMultiStationStart() { Show(); }
    void OnMultiStationUpdate();
    void OnMultiStationEnd() { Hide(); }

    Collider* collider = nullptr;
    ClipPlayer* animation = nullptr;  // "open", "close" and "alreadyOpen"
    std::vector<Node*> boxContents;
    Node* tutorialEffect = nullptr;  // pulses until the station has been visited
    Node* unboxingRoot = nullptr;
    StationType stationType = StationType::None;
    float tutorialEffectTimeOffset = 0.0f;
    std::shared_ptr<SAEffect> selectSound;
    std::shared_ptr<SAEffect> deselectSound;
    std::shared_ptr<SAEffect> selectAlreadyOpenSound;

private:
    [[nodiscard]] bool IsCurrent() const;
    void SetShown(bool shown);
    void ScaleContents(float& progress, const Curve& curve, float length);

    StationManager* _stationManager = nullptr;
    StationCategoryPanel* _categoryPanel = nullptr;
    AnimationCurveManager* _curves = nullptr;
    Station* _station = nullptr;
    STTouch* _touch = nullptr;

    Vec3 _initPosition;
    std::vector<Vec3> _contentOrigScales;
    Vec3 _tutorialEffectInitLocalScale;
    float _apearTime = -1.0f;  // progress; -1 when still
    float _disapaerTime = -1.0f;
};
