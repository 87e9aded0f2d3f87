/*
 * Keeps the number of the chosen backdrop, loads it and shows it both through the mesh pool and on
 * the mesh for the photo. The first backdrop, a menu choice and a drag all go through
 * ChangeBackground, which stores the number at once and leaves ShowBackground to finish when the
 * asset has loaded. Apart from that the icon answers the finger: Press keeps the touch, and
 * FollowFinger checks on each update whether it is over the icon. Setup must come first, since it
 * fills the list that the numbers refer to.
 */
#include "salon/photo/ToolGUIPhotoBackgroundSelector.h"

#include "core/game/Game.h"
#include "core/gui/SalonGUIManager.h"
#include "core/sound/AudioManager.h"
#include "engine/gfx/MeshRenderer.h"
#include "salon/itemmenu/GenericMenuSystemObjectWrapper.h"
#include "salon/itemmenu/GenericMenuSystemUI.h"
#include "salon/photo/BackgroundMeshPool.h"
#include "salon/photo/PhotoBackgroundItem.h"
#include "salon/photo/ToolPhoto.h"
#include "salon/tools/ToolManager.h"
#include "services/analytics/Tracking.h"

namespace {

constexpr const char* animationChangeBackground = "changeBackground";
constexpr const char* animationOnTouchIn = "BackgroundSelectionCardTouchIn";
constexpr const char* animationOnTouchOut = "BackgroundSelectionCardTouchOut";
constexpr const char* animationOnOpenGMS = "BackgroundSelectionCardOpenGMS";
constexpr const char* animationOnUnselect = "BackgroundSelectionCardCloseGMS";
constexpr float kTouchFade = 0.1f;

}  // namespace

void ToolGUIPhotoBackgroundSelector::Setup() {
    ToolGUI::Setup();
    backgrounds = backgroundsCollection->Entries();
    _backgroundSelectorTool =
        &dynamic_cast<ToolPhotoBackgroundSelector&>(*_toolManager->ToolTypeToTool(ToolType::PhotoBackgroundSelector));
    if (hasMenuSystem) FillMenu();
    background->Setup();
}

void ToolGUIPhotoBackgroundSelector::FillMenu() {
    GenericMenuSystemEntries entries;
    for (const auto& blueprint : backgrounds) {
        auto entry = std::make_shared<GenericMenuSystemObjectReferenceBlueprintWrapper>(blueprint);
        // Taken before the entry is added, so the ids count from 0 and match the positions in
        // backgrounds.
        entry->contextId = int(entries.size());
        entries.push_back(std::move(entry));
    }
    SetMenuSystemContent({std::make_shared<GenericMenuSystemSection>(std::move(entries))});
}

int ToolGUIPhotoBackgroundSelector::PreviousBackgroundIndex() const {
    // Wraps round at the start: of five backdrops, 3 gives 2 and 0 gives 4. An empty list gives
    // -1.
    return (_currentIndex > 0 ? _currentIndex : int(backgrounds.size())) - 1;
}

void ToolGUIPhotoBackgroundSelector::IncrementCurrentIndex() {
    // Moves only the number and loads nothing. Of five backdrops, 4 is followed by 0.
    if (++_currentIndex >= std::ssize(backgrounds)) _currentIndex = 0;
}

void ToolGUIPhotoBackgroundSelector::ChangeBackground(int index) {
    // Stored before the load, so CurrentBackgroundIndex can run ahead of what is on show, and
    // keeps the new number even if the load fails.
    _currentIndex = index;
    ShowBackground(index);
}

Task<> ToolGUIPhotoBackgroundSelector::ShowBackground(int index) {
    const AssetHandle<ItemPrototype> handle = backgrounds.at(size_t(index))->reference.LoadAsync();
    co_await handle.Loaded();
    const std::shared_ptr<ItemPrototype> backdrop = handle.Get();
    const auto* item = backdrop ? backdrop->Get<PhotoBackgroundItem>() : nullptr;
    // Nothing on show has been touched up to here, so a failed load leaves the old backdrop in
    // place.
    if (!item) co_return;

    background->Hide();
    _backgroundMachine->Play(animationChangeBackground);
    AudioManager::PlayEffect(_backgroundSelectorTool->changeBackgroundSound);

    const MeshRenderer& look = *item->meshRenderer;
    _backgroundOnPhotoMesh->mesh = look.mesh;
    _backgroundOnPhotoMesh->material = look.material;
    background->Load(look.mesh, look.material, handle);
    // A backdrop without a mesh is still put on show, but not reported.
    if (look.mesh) Tracking::Salon::LogBorderChange(backdrop->GetTemplate().GetName());
}

void ToolGUIPhotoBackgroundSelector::Press(STTouch* touch) {
    if (touch) {
        _heldTouch = touch;
        // The press does not count as over the icon yet, so the first update with the finger on it
        // plays the touch-in and its sound.
        _touchIn = false;
    }
    ToolGUI::Press(touch);
}

void ToolGUIPhotoBackgroundSelector::Release(STTouch* touch) {
    ToolGUI::Release(touch);
    const bool menuOpen = Game::Instance()->guiManager->genericMenuSystem->IsOpen();
    // With the menu open the icon is left alone, since opening and closing the menu play clips of
    // their own.
    if (!menuOpen && _backgroundCalendar->IsPlaying(animationOnTouchIn)) {
        _backgroundCalendar->CrossFade(animationOnTouchOut);
    }
}

void ToolGUIPhotoBackgroundSelector::OnStationUpdate() {
    ToolGUI::OnStationUpdate();
    if (_heldTouch) FollowFinger();
}

void ToolGUIPhotoBackgroundSelector::FollowFinger() {
    const bool over = InterestedInTouchRay(_heldTouch->ToRay());
    if (_heldTouch->State == STTouchState::Release) {
        _heldTouch = nullptr;
        // The two differ when the finger crossed the edge since the last update. A tap too short
        // for any update to see it held also comes here, with _touchIn still false.
        if (over != _touchIn && !_backgroundCalendar->IsPlaying(animationChangeBackground)) {
            _backgroundCalendar->Play(animationOnTouchOut);
        }
        return;
    }
    // The exchange stores the new state and gives the old one, so clip and sound play once for
    // each crossing.
    if (over == std::exchange(_touchIn, over)) return;
    _backgroundCalendar->CrossFade(over ? animationOnTouchIn : animationOnTouchOut, kTouchFade);
    AudioManager::PlayEffect(over ? _backgroundSelectorTool->touchInSound : _backgroundSelectorTool->touchOutSound);
}

void ToolGUIPhotoBackgroundSelector::OnStationEnd() {
    ToolGUI::OnStationEnd();
    // The held touch is dropped in any case, but the icon is eased back only if its touch-in is
    // still playing.
    if (!std::exchange(_heldTouch, nullptr) || !_backgroundCalendar->IsPlaying(animationOnTouchIn)) return;
    _backgroundCalendar->CrossFade(animationOnTouchOut, kTouchFade);
    AudioManager::PlayEffect(_backgroundSelectorTool->touchOutSound);
}

void ToolGUIPhotoBackgroundSelector::OnMenuSystemOpen() {
    _backgroundCalendar->CrossFade(animationOnOpenGMS);
}

void ToolGUIPhotoBackgroundSelector::OnMenuSystemClose() {
    ToolGUI::OnMenuSystemClose();
    _backgroundCalendar->CrossFade(animationOnUnselect);
}
