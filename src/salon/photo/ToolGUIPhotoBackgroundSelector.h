#pragma once

#include "salon/itemmenu/Catalogue.h"
#include "salon/tools/ToolGUI.h"

class BackgroundMeshPool;
class ToolPhotoBackgroundSelector;

// The backdrop machine, whose menu offers every backdrop. The choice lasts for the visit and is not saved.
class ToolGUIPhotoBackgroundSelector : public ToolGUI {
public:
    void Setup() override;
    void LateSetup() override { ChangeBackground(0); }
    void Press(STTouch* touch) override;
    void Release(STTouch* touch) override;
    void OnStationUpdate() override;
    void OnStationEnd() override;

    void CallMenuSystemContentIndex(int /*section*/, int index) override { ChangeBackground(index); }
    void CallMenuSystemContentIndexByDrag(int /*section*/, int index, STTouch* /*touch*/) override {
        ChangeBackground(index);
    }
    void OnMenuSystemOpen() override;
    void OnMenuSystemClose() override;

    // It shows once it has loaded.
    void ChangeBackground(int index);
    [[nodiscard]] int CurrentBackgroundIndex() const { return _currentIndex; }
    [[nodiscard]] int PreviousBackgroundIndex() const;
    void IncrementCurrentIndex();

    ClipPlayer* _backgroundMachine = nullptr;
    ClipPlayer* _backgroundCalendar = nullptr;  // how the icon answers a finger
    BackgroundMeshPool* background = nullptr;
    MeshRenderer* _backgroundOnPhotoMesh = nullptr;  // the one that only the capture camera sees
    std::shared_ptr<GMSCollection> backgroundsCollection;
    BlueprintList backgrounds;

private:
    void FillMenu();
    Task<> ShowBackground(int index);
    void FollowFinger();

    ToolPhotoBackgroundSelector* _backgroundSelectorTool = nullptr;
    STTouch* _heldTouch = nullptr;
    bool _touchIn = false;
    int _currentIndex = 0;
};
