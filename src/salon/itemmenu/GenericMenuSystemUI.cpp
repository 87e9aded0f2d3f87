// Binding, opening and closing, and the pools. The frame and the grid are in GenericMenuSystemLayout.cpp, and the
// finger in GenericMenuSystemTouch.cpp.
#include "salon/itemmenu/GenericMenuSystemUI.h"

#include "core/game/Game.h"
#include "core/sound/AudioManager.h"
#include "engine/base/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Renderer.h"
#include "render/scene/CameraManager.h"
#include "salon/stations/StationManager.h"
#include "salon/strip/StationDragging.h"
#include "salon/tools/ToolGUI.h"

namespace {

constexpr int kMaxGridSide = 1000;

// The pool must not be empty; callers test that and make a new object instead.
template <class T>
T* Pop(std::vector<T*>& pool) {
    T* top = pool.back();
    pool.pop_back();
    return top;
}

}  // namespace

void GenericMenuSystemUI::Init() {
    _camera = Game::Instance()->cameraManager->mainCamera;
    baseTransform->SetActive(false);
    for (int i = 0; i < contentPoolCount; ++i) {
        _contentPool.push_back(NewSlot());
    }
    for (int i = 0; i < sectionBackgroundPoolCount; ++i) {
        _sectionBackgroundPool.push_back(NewSectionBackground());
    }
}

void GenericMenuSystemUI::Tick() {
    if (!_settings) return;
    const bool hasIcon = _currentToolGUI || _pendingToolGUI;
    // Dragging a station drops both icons at once, while the settings stay so that the panel can
    // still finish closing.
    if (hasIcon && Game::Instance()->stationManager->stationDragging->IsDragging()) ResetOnStationSwitch();

    StepOpening();
    // Asked again because StepOpening may just have bound the waiting icon, which can come without
    // settings.
    if (!_settings) return;
    _scroller.Step(_settings->scrollType, tutorialCurve, Time::Delta());
    PositionContentInGrid();
    SetBackgroundPositionTargets();
}

void GenericMenuSystemUI::StepOpening() {
    if (_isOpen) {
        if (_currentOpenT >= 1.0f) return;
        const float duration = _pendingToolGUI ? _settings->pendingOpeningTime : _settings->openingTime;
        // Progress is linear in time: with an opening time of 0.5 s, a frame of 0.02 s adds 0.04.
        // The min keeps a long frame from passing 1.
        _currentOpenT = std::min(1.0f, _currentOpenT + Time::Delta() / duration);
    } else {
        // The panel, and not the progress, tells: a menu that closes in the frame it opened has made none.
        if (!baseTransform->ActiveSelf()) return;
        const float duration = _pendingToolGUI ? _settings->pendingClosingTime : _settings->closingTime;
        // Runs down from wherever the opening had got to, so a menu closed at 0.5 with a closing
        // time of 0.3 s needs only 0.15 s.
        _currentOpenT = std::max(0.0f, _currentOpenT - Time::Delta() / duration);
        if (_currentOpenT == 0.0f) {
            baseTransform->SetActive(false);
            // The swap waits for progress 0, since Open refuses a menu that is not fully closed.
            // The exchange empties the waiting place before the new icon is bound, so the opening
            // that follows uses openingTime and not the pending one.
            if (ToolGUI* waiting = std::exchange(_pendingToolGUI, nullptr)) {
                _SetToToolGuiInternal(*waiting);
                Open();
            }
        }
    }
    LerpBackgroundPositions();
}

void GenericMenuSystemUI::SetToToolGUI(ToolGUI& icon) {
    // The same icon toggles its menu. A tap during the opening or the closing changes nothing, as
    // Close(false) wants progress 1 and Open wants it at 0.
    if (IsThisToolGUI(icon)) return _isOpen ? Close(false) : Open();

    if (_currentToolGUI && !IsClosed()) {
        // The latest icon wins: a third one tapped during the closing replaces the one that waits,
        // and Close then returns at once.
        _pendingToolGUI = &icon;
        Close(true);
        return;
    }
    _SetToToolGuiInternal(icon);
    Open();
}

void GenericMenuSystemUI::_SetToToolGuiInternal(ToolGUI& icon) {
    // The scroller still holds the old icon's position here, so it has to be saved before the jump
    // further down.
    if (_currentToolGUI) {
        _currentToolGUI->menuSystemScrollTarget = _scroller.Target();
        _currentToolGUI->menuHasBeenOpened = true;
    }
    _currentToolGUI = &icon;
    _settings = icon.menuSystemSettings;
    if (!_settings) return;

    // The settings object is shared with the icon, so the clamped numbers stay in it: 0 becomes 1
    // and 5000 becomes 1000.
    _settings->contentMaxRows = Clamp(_settings->contentMaxRows, 1, kMaxGridSide);
    _settings->contentMaxColumns = Clamp(_settings->contentMaxColumns, 1, kMaxGridSide);
    // An icon without a frame material leaves the panel and arrow with the one they already had.
    if (_settings->frameMaterial) {
        backgroundMeshRenderer->material = arrowMeshRenderer->material = _settings->frameMaterial;
    }
    arrowMeshRenderer->SetEnabled(_settings->hasArrow);
    horizontalDividerMeshRenderer->SetEnabled(_settings->hasHorizontalDivider);
    FollowIcon();
    AddContent(icon.GetMenuSystemSections(), true);

    if (!icon.menuHasBeenOpened) {
        // A first opening starts in the middle of the scroll range, so a length of 0.6 starts at
        // 0.3. Later ones go back to the saved target or to zero.
        _scroller.JumpTo(_scroller.maxScrollLength * 0.5f);
    } else {
        _scroller.JumpTo(_settings->rememberMenuScrollPosition ? icon.menuSystemScrollTarget : Vec2());
    }
}

void GenericMenuSystemUI::Open() {
    if (!IsClosed() || !_settings) return;
    baseTransform->SetActive(true);
    if (_currentToolGUI) {
        // _isOpen is still false during this call, so a Close from the icon's answer has no
        // effect.
        _currentToolGUI->OnMenuSystemOpen();
        if (useTutorialScrolling && _settings->hasTutorial && !_currentToolGUI->menuHasBeenOpened) StartTutorial();
    }
    PlaySound(_settings->menuOpenSound);
    _isOpen = true;
    // Tick moves the frame before it refreshes the targets, so the first step of the opening needs
    // them set here.
    SetBackgroundPositionTargets();
}

void GenericMenuSystemUI::Close(bool forceClose) {
    // Closing only flips the state and tells the icon. _currentOpenT keeps its value, and
    // StepOpening runs it down and hides the panel.
    if (!_isOpen || (!forceClose && _currentOpenT < 1.0f)) return;
    // First, for the icon may answer with something that closes the menu again.
    _isOpen = false;
    if (_currentToolGUI) {
        _currentToolGUI->OnMenuSystemClose();
        // From here on this icon gets no scroll hint and no centred start.
        _currentToolGUI->menuHasBeenOpened = true;
        EndTutorial();
    }
    PlaySound(_settings->menuCloseSound);
    EndTouchedMenuSystemObject();
}

void GenericMenuSystemUI::ResetOnStationSwitch() {
    // Comes before the icon is dropped, so that the icon hears of the closing and the sound is
    // panned to its place.
    Close(true);
    if (_currentToolGUI) _currentToolGUI->menuSystemScrollTarget = _scroller.Target();
    _currentToolGUI = _pendingToolGUI = nullptr;
    // Close returns early for a menu that is already closing, so the entry is let go here too,
    // before its slot goes back to the pool.
    EndTouchedMenuSystemObject();
    DeactivateInstancesAndReturnToPool();
}

void GenericMenuSystemUI::PlaySound(const std::shared_ptr<SAEffect>& sound) const {
    if (!_currentToolGUI) {
        AudioManager::PlayEffect(sound);
        return;
    }
    // The sound is panned by where the icon stands on the screen; without an icon it plays
    // unpanned.
    const float screenX = _camera->WorldToScreen(_currentToolGUI->GetNode().Position()).x;
    AudioManager::PlayEffect(sound, AudioManager::GetPan(screenX));
}

void GenericMenuSystemUI::AddContent(const std::vector<GenericMenuSystemEntries>& lists, bool positionContent) {
    ToolGUI::MenuSections sections;
    for (const GenericMenuSystemEntries& list : lists) {
        // A bare list becomes a section with the defaults: one slot per item and no background.
        sections.push_back(std::make_shared<GenericMenuSystemSection>(list));
    }
    AddContent(sections, positionContent);
}

void GenericMenuSystemUI::AddContent(const std::vector<std::shared_ptr<GenericMenuSystemSection>>& sections,
                                     bool positionContent) {
    // Comes before the settings test, so a menu without settings ends up empty. Going first also
    // lets the new content reuse the slots of the old.
    DeactivateInstancesAndReturnToPool();
    if (!_settings) return;
    for (const auto& section : sections) {
        AddSection(*section);
    }
    if (positionContent) PositionContentInGrid();
}

void GenericMenuSystemUI::AddSection(const GenericMenuSystemSection& section) {
    const int sectionIndex = int(_sectionInstances.size());
    // The reference holds only until another section is added, as the vector may then move its
    // elements.
    GenericMenuSystemSectionInstance& instance = _sectionInstances.emplace_back();
    instance.slotsPerItem = std::max(1, section.slotsPerItem);
    instance.sectionMaterial = section.sectionMaterial;
    if (section.UsesBackground()) {
        // The sheet comes from the pool even when the section names a background of its own; that
        // one only makes UsesBackground true.
        instance.background = _sectionBackgroundPool.empty() ? NewSectionBackground() : Pop(_sectionBackgroundPool);
        instance.background->SetActive(true, section.sectionMaterial);
    }
    for (const auto& wrapper : section.sectionObjects) {
        GenericMenuSystemObject* slot = _contentPool.empty() ? NewSlot() : Pop(_contentPool);
        // Both numbers are sizes taken before adding, so the third entry of the second section
        // gets {1, 2}.
        slot->gmsIndex = {sectionIndex, int(instance.sectionObjects.size())};
        slot->DisplayGMSObject(wrapper, _settings);
        slot->GetNode().SetActive(true);
        instance.sectionObjects.push_back(slot);
    }
}

void GenericMenuSystemUI::DeactivateInstancesAndReturnToPool() {
    for (const GenericMenuSystemSectionInstance& instance : _sectionInstances) {
        for (GenericMenuSystemObject* slot : instance.sectionObjects) {
            slot->GetNode().SetActive(false);
            // A slot that is not poolable is hidden and dropped from the section lists, and is not
            // handed out again.
            if (!slot->poolable) continue;
            slot->OnReturnToPool();
            _contentPool.push_back(slot);
        }
        if (!instance.background) continue;
        instance.background->GetNode().SetActive(false);
        _sectionBackgroundPool.push_back(instance.background);
    }
    _sectionInstances.clear();
}

GenericMenuSystemObject* GenericMenuSystemUI::NewSlot() {
    GenericMenuSystemObject& slot = contentPoolPrefab.Instantiate(backgroundTopLeft);
    // Runs once, when the slot is made; a slot taken from the pool again only gets a new entry to
    // display.
    slot.Initialize();
    slot.GetNode().SetActive(false);
    return &slot;
}

GenericMenuSystemSectionBackground* GenericMenuSystemUI::NewSectionBackground() {
    GenericMenuSystemSectionBackground& background = sectionBackgroundPoolPrefab.Instantiate(backgroundTopLeft);
    background.GetNode().SetActive(false);
    return &background;
}

bool GenericMenuSystemUI::IsValidGMSIndex(int section, int index) const {
    // The section is checked before it is used to look up the entries, so any pair of numbers may
    // be asked, negative ones included.
    return section >= 0 && section < std::ssize(_sectionInstances) && index >= 0 &&
           index < std::ssize(_sectionInstances[size_t(section)].sectionObjects);
}

void GenericMenuSystemUI::AppearAllObjects() {
    for (const GenericMenuSystemSectionInstance& instance : _sectionInstances) {
        for (const GenericMenuSystemObject* slot : instance.sectionObjects) {
            AppearObjectWithIndex(slot->gmsIndex.section, slot->gmsIndex.position);
        }
    }
}

void GenericMenuSystemUI::AppearObjectWithIndex(int section, int index) {
    if (!_currentToolGUI || !IsValidGMSIndex(section, index)) return;
    GenericMenuSystemObject& slot = *_sectionInstances[size_t(section)].sectionObjects[size_t(index)];
    // Both fields are needed: the first ends the pulled-out state, the second starts the appearing
    // from its beginning.
    slot.isBeingDraggedOut = false;
    slot.appearAnimationTime = 0.0f;
}

void GenericMenuSystemUI::MarkAsUsed(GenericMenuSystemObject& entry) {
    // The entry and the icon each keep their own mark, and the icon is told by index.
    entry.MarkAsUsed();
    if (_currentToolGUI) _currentToolGUI->MarkAsUsed(entry.gmsIndex.section, entry.gmsIndex.position);
}
