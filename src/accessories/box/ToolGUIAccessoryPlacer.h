#pragma once

#include <memory>
#include <optional>

#include "accessories/box/AccessoryPlacerShadow.h"
#include "salon/itemmenu/Catalogue.h"
#include "salon/tools/ToolGUI.h"

class Accessory;
class AccessoryDragging;
class AccessoryManager;
class ToolAccessoryPlacer;

// A box or pile on the counter. It shows one item of its collection at a time, gives it to a finger that slides off
// it, and fills up again. With an item menu, it offers the whole collection there.
class ToolGUIAccessoryPlacer : public ToolGUI {
public:
    void Setup() override;
    void LateTick() override;

    void Press(STTouch* touch) override;
    void Release(STTouch* touch) override;
    [[nodiscard]] bool IsTap(const STTouch* touch) const override;
    void AnimateUnselectGUI() override;
    // Only while an item from this box is being dragged: all the boxes share one tool.
    [[nodiscard]] bool IsSelectedTool(ToolType /*type*/) const override { return _accessoryDragging != nullptr; }

    void OnStationStart() override;
    void OnSelectMultiStationToolBox(float appearDelay) override;
    void OnDeselectMultiStationToolBox(float disappearDelay) override;
    void SetEnabled(bool enable) override;
    void OnAppearStart() override;
    void OnDisappearStart() override { CloseBox(); }
    void OnDisappearEnd() override;

    void CallMenuSystemContentIndex(int section, int index) override;
    void CallMenuSystemContentIndexByDrag(int section, int index, STTouch* touch) override;
    void OnMenuSystemOpen() override;
    void OnMenuSystemClose() override;

    // Puts that entry in the box. The result is false when it could not be made, or a later choice overtook it.
    virtual Task<bool> SpawnIndex(int index);
    virtual void SpawnNextItem(bool lastItemWasDropped);
    virtual Task<Ref<Accessory>> SpawnAccessory(int index, Node* parent);
    [[nodiscard]] virtual MenuSections GenerateMenuSystemContentFromUnlockedAccessories(bool sortInSections) const;

    // The drag from this box is over.
    void EndTouchingPlacer();
    void OpenBox();
    void CloseBox();
    [[nodiscard]] int GetNumberOfAvailableAccessories() const { return int(accessoriesList.size()); }

    std::shared_ptr<GMSCollection> accessoriesCollection;
    BlueprintList accessoriesList;  // the collection's entries, from Setup on
    bool spawnNext = false;         // after an item is taken, move on to the next entry

    bool openOnStationStart = true;
    ClipPlayer* boxAnimation = nullptr;  // "open" and "close"
    float boxOpenDelay = 0.0f;
    float accessoryAppearTimeOffset = 0.0f;  // from opening until the item rises
    float accessoryCloseTimeOffset = 0.0f;   // from closing until it sinks
    bool hideAccessoryOnGmsOpen = true;
    bool adaptativeCollider = false;  // moves a sphere collider up to the top of the item
    bool randomizeAppearRotation = false;

    Node* accessoriesParentTransform = nullptr;  // the icon's own node if left out
    Node* appearStartTransform = nullptr;
    Node* appearEndTransform = nullptr;
    Node* shadowTransform = nullptr;
    Node* boxAnimationTransform = nullptr;  // squashes under a finger, and pulses with the menu

protected:
    Ref<Accessory> _accessory;  // in the box
    Ref<Accessory> _draggedAccessory;

private:
    void OpenAfterDelay();
    [[nodiscard]] bool HasBoxClip(Name clip) const;
    [[nodiscard]] std::optional<int> ContextId(int section, int index) const;

    // Null when it failed.
    Task<Ref<Accessory>> Spawn(int index);
    Task<bool> Fill(int index);
    Task<> SpawnUnderFinger(int index, STTouch* touch);
    void SetIntoBox(Accessory& item);
    void Puff();
    void TiltAppearance();

    void TakeItem(STTouch& touch);
    void StartDrag(Accessory& item, STTouch& touch);
    void TakeItemIfSlid();
    void RefillIfDragEnded();

    void StepRising();
    void PoseItem();
    void FitCollider();
    void PulseBox();

    ToolAccessoryPlacer* _toolAccessory = nullptr;
    AccessoryManager* _accessoryManager = nullptr;
    AccessoryDragging* _accessoryDragging = nullptr;  // while an item from this box is dragged
    std::optional<AccessoryPlacerShadow> _shadow;

    int _currentIndex = -1;
    int _loadingAccessories = 0;
    int _latestFill = 0;
    float _lastSpawnTime = 0.0f;

    bool _boxOpened = false;
    bool _animatingBoxOpening = false;
    float _timeOpened = 0.0f;
    float _timeClosed = 0.0f;
    float _openDelayTime = 0.0f;

    float _accessoryAnimationTime = 0.0f;
    float _uniqueRandom = 0.0f;  // so that neighbours do not sink in step
    bool _adjustedCollider = false;
    Quat _originalStartRotation;
    Quat _originalEndRotation;

    bool _gmsOpens = false;
    float _gmsPulseTime = 1.0f;
    bool _pressingBox = false;
    float _pressingBoxTime = 0.0f;
    Vec3 _initAnimationTransformScale;
};
