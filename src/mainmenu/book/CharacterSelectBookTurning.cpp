/*
 * Turns the pages of the open book with a ring of pooled leaves. Once the direction is set, the
 * next leaf is dressed, its clip started and the leaf added to _currentFlippingPages, from whose
 * front StepTurns takes the leaves that have landed. Going forward, the static page shows the new
 * content at once under the leaf; going back, it takes over the leaf's content when that leaf
 * lands. A change of section is a turn too, with _transitionBookSelectionMode set beforehand and
 * made current when the last leaf is down.
 */
#include "core/sound/AudioManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/base/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "mainmenu/book/CharacterSelectBook.h"
#include "mainmenu/book/CharacterSelectGUI.h"
#include "mainmenu/loader/MainMenuCharacterLoader.h"
#include "mainmenu/pages/CharacterSelectBookPage.h"
#include "mainmenu/pages/PageDarkening.h"
#include "mainmenu/pictures/CharacterPicture.h"
#include "mainmenu/pictures/CharacterPictureManager.h"
#include "mainmenu/pictures/CharacterSelectSpawn.h"

// The pool needs at least one leaf: TurnLength reads the first, and the ring index is taken modulo
// the pool's size.
void CharacterSelectBook::SetUpTurning() {
    for (int i = 0; i < flipPagePoolCount; ++i) {
        Leaf& leaf = flipPage.Instantiate(&GetNode());
        leaf.SetEnabledPageRenderers(false);
        _flipPagePool.push_back(&leaf);
    }
    const auto pushed = [this](const PageMaterials& plain) {
        return PageMaterials{AnimatedPageMaterialInstance(*plain.front), AnimatedPageMaterialInstance(*plain.back),
                             AnimatedPageMaterialInstance(*plain.arrow)};
    };
    _pushedBaseContentMaterials = pushed(baseContentMaterials);
    _pushedSavedMaterials = pushed(savedMaterials);
}

std::shared_ptr<Material> CharacterSelectBook::AnimatedPageMaterialInstance(const Material& material) const {
    // _PushZ is set on a copy, as the plain material is also handed out for pages without the
    // push.
    const std::shared_ptr<Material> copy = material.Copy();
    copy->SetFloat("_PushZ", animatedPagePushZ);
    return copy;
}

const PageMaterials& CharacterSelectBook::GetPageMaterials(SetPageMaterialMode mode, bool usePushZ) const {
    if (mode == SetPageMaterialMode::BaseContentMaterial) {
        return usePushZ ? _pushedBaseContentMaterials : baseContentMaterials;
    }
    return usePushZ ? _pushedSavedMaterials : savedMaterials;
}

bool CharacterSelectBook::CanFlipPage(FlipPageState state) const {
    if (IsChangingSection() || !_characterIsDisplaying || IsMovingPictures()) return false;
    // With three leaves in the pool and two going forward, a third may follow forward but none
    // back. With all three in flight the turn is refused, or the ring would hand out a leaf still
    // in use.
    return !IsTurning() || (state == _flipPageState && _currentFlippingPages.size() < _flipPagePool.size());
}

bool CharacterSelectBook::CanChangeSection() const {
    return !IsChangingSection() && !IsTurning() && _characterIsDisplaying && !IsMovingPictures();
}

void CharacterSelectBook::BookSelectionModeStart(BookSelectionMode mode) {
    // Set before the turn starts, since the materials of the leaf and of the static page depend on
    // it.
    _transitionBookSelectionMode = mode;
    FlippPage(mode == BookSelectionMode::Saved ? FlipPageState::Next : FlipPageState::Previous);
}

void CharacterSelectBook::FlippPage(FlipPageState state) {
    if (state == FlipPageState::None) return;
    _flipPageState = state;
    staticPage->NextArrowFadeAbort();
    OnFlipPageStart();
}

Name CharacterSelectBook::ClipOf(FlipPageState state) const {
    return state == FlipPageState::Next ? pageFlipNextName : pageFlipPreviousName;
}

float CharacterSelectBook::TurnLength(FlipPageState state) const {
    // The leaves are all instantiated from flipPage, so the first one's clip gives the length for
    // any of them.
    return _flipPagePool.front()->flipPageAnimation->Find(ClipOf(state))->Length();
}

void CharacterSelectBook::OnFlipPageStart() {
    const bool forward = _flipPageState == FlipPageState::Next;
    const std::shared_ptr<SAEffect>& sound = forward ? _gui->turnPageForwardSound : _gui->turnPageBackwardSound;
    if (sound) AudioManager::PlayEffect(sound, sound->Pan);
    _timeFlipStarted = Time::Now();
    _timeFlipEnds = Time::Now() + TurnLength(_flipPageState);
    // Leaves are reused in turn: in a pool of three, index 2 is followed by 0, the one that rose
    // longest ago.
    _currentFlipPageIndex = (_currentFlipPageIndex + 1) % int(_flipPagePool.size());
    _characterIsDisplaying = false;

    Leaf& leaf = *_flipPagePool[_currentFlipPageIndex];
    SetPageMaterialModesAnimated(leaf);
    leaf.SetPageMaterials(true, true);
    if (forward) {
        BeginTurningForward(leaf);
    } else {
        BeginTurningBack(leaf);
    }
    staticPageDarkening->StartFade(_flipPageState, TurnLength(_flipPageState));
    leaf.Play(ClipOf(_flipPageState), _timeFlipStarted, _timeFlipEnds, _flipPageState);
    // Added last, because BeginTurningBack takes the back of this list for the leaf before this
    // one.
    _currentFlippingPages.push_back(&leaf);
}

// The leaf carries the old page away, and the new one is live beneath it.
void CharacterSelectBook::BeginTurningForward(Leaf& leaf) {
    // The old pictures and arrows must be on the leaf before the loader shows the new characters
    // and the static page is changed.
    FreezePictures(leaf);
    leaf.SetPageArrowRenderersAs(*staticPage);
    SetPageNumberFreezeFrame(leaf, false);

    _characterLoader->OnPageFlipStart();
    _characterLoader->DisplayCurrentPageCharacters();
    if (_transitionBookSelectionMode == BookSelectionMode::Saved) {
        staticPage->SetPageModes(SetPageMaterialMode::SavedMaterial, SetPageMaterialMode::SavedMaterial);
        staticPage->SetPageMaterials(true, false);
    }
    SetPageNumberFreezeFrame(*staticPage, true);
    SetPageArrowRendererStates(*staticPage);
    ShowCharactersInBook(true);
    // Asks the loader, as _currentBookSelectionMode keeps the old section until the last leaf is
    // down.
    SetEmptySlots(_characterLoader->bookSelectionMode() == BookSelectionMode::Saved);
    SetNextPreviousButtonStates();
}

// The old page stays behind, frozen, and the leaf brings the new one.
void CharacterSelectBook::BeginTurningBack(Leaf& leaf) {
    // The page being left is the static one when no leaf is in flight, or else the leaf that rose
    // last.
    if (_currentFlippingPages.empty()) {
        FreezePictures(*staticPage);
    } else {
        FreezePictures(*_currentFlippingPages.back());
    }
    SetPageNumberFreezeFrame(leaf, true);
    SetPageArrowRendererStates(leaf);

    _characterLoader->OnPageFlipStart();
    ForceSpawnCameraRender();
    ShowCharactersInBook(false);
    _characterLoader->DisplayCurrentPageCharacters();
    leaf.SetRenderTextures(_characterPictureManager->GetCharacterInBookRenderTexture(), GetIsShowingInBook());
    staticPageBack->SetMaterialPageMode(leaf.frontPageMaterialMode, true);
}

void CharacterSelectBook::SetPageMaterialModesAnimated(Leaf& leaf) const {
    using enum SetPageMaterialMode;
    // Saved pages follow the pre-made ones, so the leaf between the sections has base content in
    // front and saved content behind, whichever way it turns.
    if (IsChangingSection()) return leaf.SetPageModes(BaseContentMaterial, SavedMaterial);
    const bool preMade = _currentBookSelectionMode == BookSelectionMode::PreMadeContent;
    const SetPageMaterialMode mode = preMade ? BaseContentMaterial : SavedMaterial;
    leaf.SetPageModes(mode, mode);
}

void CharacterSelectBook::FreezePictures(CharacterSelectBookPage& page) const {
    page.SetFreezeFrameTextures(_characterPictureManager->GetCharacterInBookRenderTexture(), GetIsShowingInBook());
}

void CharacterSelectBook::ForceSpawnCameraRender() const {
    for (const CharacterPicture* picture : _characterPictureManager->GetCharacterPictureInBook()) {
        picture->characterSpawn->characterCamera.camera->Render();
    }
}

// Leaves that go the same way take equally long, so they land in the order in which they rose.
void CharacterSelectBook::StepTurns() {
    while (!_currentFlippingPages.empty() && !_currentFlippingPages.front()->IsAnimating()) {
        // Called before the erase, so that OnSinglePageEnd still counts this leaf in the list.
        OnSinglePageEnd(*_currentFlippingPages.front());
        _currentFlippingPages.erase(_currentFlippingPages.begin());
    }
    if (IsTurning() && _currentFlippingPages.empty()) OnFlipPageAllEnd();
}

void CharacterSelectBook::OnSinglePageEnd(Leaf& leaf) {
    if (_flipPageState == FlipPageState::Next) {
        staticPageBack->SetMaterialPageMode(leaf.backPageMaterialMode, true);
    } else {
        // With two leaves on their way back, the first lands at size 2 and leaves its frozen
        // pictures on the static page. The second lands at size 1 and skips this, as
        // OnFlipPageAllEnd then shows the characters themselves.
        if (_currentFlippingPages.size() > 1) {
            staticPage->SetFreezeFrameTextures(leaf.GetFreezeFrameTextures(), leaf.GetIsShowing());
        }
        staticPage->SetPageModeAs(leaf);
        staticPage->SetPageMaterials(true, false);
        staticPage->SetPageNumberTextureAs(leaf);
        staticPage->SetPageArrowRenderersAs(leaf);
        staticPageBack->SetMaterialPageMode(leaf.frontPageMaterialMode, true);
        // The first leaf to land brings the next-page button back, though others are still on their way.
        SetNextPreviousButtonStates();
    }
    leaf.SetEnabledPageRenderers(false);
}

void CharacterSelectBook::OnFlipPageAllEnd() {
    // Comes first, because SetEmptySlots below reads the current mode: after a turn to Saved it is
    // already Saved, with None left in transition.
    if (IsChangingSection()) {
        _currentBookSelectionMode = std::exchange(_transitionBookSelectionMode, BookSelectionMode::None);
    }
    staticPage->SetEnablePicturesRenderers(false);
    ShowCharactersInBook(true);
    SetEmptySlots(_currentBookSelectionMode == BookSelectionMode::Saved);
    _flipPageState = FlipPageState::None;
    _characterLoader->OnPageFlipEnd();
    SetNextPreviousButtonStates();
}
