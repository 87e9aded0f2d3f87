/*
 * Drives what the leaves of the book show: pictures, page number, arrows and paper materials.
 * Material changes pass through a waiting set, which is applied at once or at the leaf's next
 * tick. The leaf in the air adds a timed flip to this, the still right-hand page adds a fade for
 * its next arrow, and the left-hand page is a simpler thing with one material. The derived Tick
 * methods call the base one first, as the waiting materials depend on it.
 */
#include "mainmenu/pages/CharacterSelectBookPage.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/base/Time.h"
#include "engine/gfx/Renderer.h"
#include "mainmenu/MainMenuManager.h"
#include "mainmenu/book/CharacterSelectBook.h"

namespace {

const PageMaterials& MaterialsOf(SetPageMaterialMode mode, bool usePushZ) {
    return MainMenuManager::Instance()->characterSelectBook->GetPageMaterials(mode, usePushZ);
}

}  // namespace

void CharacterSelectBookPage::SetEnabledPageRenderers(bool enabled) {
    SetEnablePicturesRenderers(enabled);
    pageFrontMeshRenderer->SetEnabled(enabled);
    pageBackMeshRenderer->SetEnabled(enabled);
    pageNumberRenderer.SetEnabled(enabled);
    if (!enabled) pageArrowRenderers.SetEnabled(false);
}

void CharacterSelectBookPage::SetEnablePicturesRenderers(bool enable) {
    for (int i = 0; i < kPicturesPerPage; ++i) {
        // A slot without a character stays hidden even when the page as a whole is switched on.
        characterRenderers[i].SetEnabled(enable && _isShowing[i]);
    }
}

void CharacterSelectBookPage::SetFreezeFrameTextures(const PageTextures& sourceTextures,
                                                     const PerPicture<bool>& isShowing) {
    for (int i = 0; i < kPicturesPerPage; ++i) {
        characterRenderers[i].SetFreezeFrameTexture(sourceTextures[i]);
    }
    // This has to be stored before the renderers are switched on, since that call reads it to
    // choose which slots appear.
    _isShowing = isShowing;
    SetEnablePicturesRenderers(true);
}

void CharacterSelectBookPage::SetRenderTextures(const PageTextures& textures, const PerPicture<bool>& isShowing) {
    for (int i = 0; i < kPicturesPerPage; ++i) {
        characterRenderers[i].SetRenderTexture(textures[i]);
    }
    _isShowing = isShowing;
    SetEnablePicturesRenderers(true);
}

PageTextures CharacterSelectBookPage::GetFreezeFrameTextures() const {
    PageTextures textures;
    std::ranges::transform(characterRenderers, textures.begin(), &PageRenderTexture::GetFreezeFrameTexture);
    return textures;
}

// Picks a material for each part by that part's own mode. A mode of None adds nothing for its
// part, so the renderer keeps its material, or takes one that was already waiting from an earlier
// call.
void CharacterSelectBookPage::SetPageMaterials(bool setImmediate, bool usePushZ) {
    constexpr auto kNone = SetPageMaterialMode::None;
    if (frontPageMaterialMode != kNone) _waiting.front = MaterialsOf(frontPageMaterialMode, usePushZ).front;
    if (backPageMaterialMode != kNone) _waiting.back = MaterialsOf(backPageMaterialMode, usePushZ).back;
    if (arrowMaterialMode != kNone) _waiting.arrow = MaterialsOf(arrowMaterialMode, usePushZ).arrow;
    if (setImmediate) ApplyWaitingMaterials();
}

void CharacterSelectBookPage::ApplyWaitingMaterials() {
    if (_waiting.front) pageFrontMeshRenderer->material = _waiting.front;
    if (_waiting.back) pageBackMeshRenderer->material = _waiting.back;
    if (_waiting.arrow) pageArrowRenderers.SetMaterial(_waiting.arrow);
    // Emptied so that later ticks do not put the same materials on again over a newer one.
    _waiting = {};
}

void CharacterSelectBookPage::SetPageModes(SetPageMaterialMode front, SetPageMaterialMode back) {
    frontPageMaterialMode = arrowMaterialMode = front;
    backPageMaterialMode = back;
}

void CharacterSelectBookPage::SetPageModeAs(const CharacterSelectBookPage& other) {
    // The arrow mode is not copied by itself: it becomes the other leaf's front mode.
    SetPageModes(other.frontPageMaterialMode, other.backPageMaterialMode);
}

void CharacterSelectBookPage::SetPageNumberTextureAs(const CharacterSelectBookPage& other) {
    pageNumberRenderer.SetFreezeFrameTexture(other.pageNumberRenderer.GetFreezeFrameTexture());
}

void CharacterSelectBookPage::SetPageArrowRenderersAs(const CharacterSelectBookPage& other) const {
    pageArrowRenderers.nextArrow.SetEnabled(other.pageArrowRenderers.nextArrow.IsEnabled());
    pageArrowRenderers.previousArrow.SetEnabled(other.pageArrowRenderers.previousArrow.IsEnabled());
}

// Starts the clip and shows the leaf. The times are points on the game clock, not durations, and a
// state other than None is what makes IsAnimating true.
void CharacterSelectBookPageAnimated::Play(Name animationName, float timeStarted, float timeEnds, FlipPageState state) {
    flipPageAnimation->Restart(animationName);
    SetEnabledPageRenderers(true);
    _timeFlipStarted = timeStarted;
    _timeFlipEnds = timeEnds;
    _flipPageState = state;
}

void CharacterSelectBookPageAnimated::Tick() {
    CharacterSelectBookPage::Tick();
    // The flip ends by the clock, not by the clip. Only the state is reset here; the renderers
    // stay on until someone switches them off.
    if (Time::Now() > _timeFlipStarted && Time::Now() >= _timeFlipEnds) _flipPageState = FlipPageState::None;
}

void CharacterSelectBookPageStatic::Tick() {
    CharacterSelectBookPage::Tick();
    if (_isFadingNextArrow) NextArrowFadeUpdate();
}

void CharacterSelectBookPageStatic::NextArrowFadeStart(bool show) {
    // A running fade is finished first, so that IsEnabled below tells where it was heading.
    // Otherwise an arrow halfway through fading out would still count as shown, and a request to
    // show it would be ignored.
    NextArrowFadeAbort();
    const PageArrowRenderer& arrow = pageArrowRenderers.nextArrow;
    if (arrow.IsEnabled() == show) return;
    _showNextArrow = show;
    _nextArrowFadeTime = 0.0f;
    _isFadingNextArrow = true;
    // Needed for fading out as well as in, as the arrow must stay visible until its alpha has run
    // down.
    arrow.SetEnabled(true);
    arrow.SetAlpha(show ? 0.0f : 1.0f);
}

void CharacterSelectBookPageStatic::NextArrowFadeUpdate() {
    // Progress is a share of fadeTime: at 0.5 seconds, a frame of 0.1 seconds adds 0.2.
    _nextArrowFadeTime += Time::Delta() / fadeTime;
    if (_nextArrowFadeTime >= 1.0f) return NextArrowFadeAbort();
    pageArrowRenderers.nextArrow.SetAlpha(_showNextArrow ? _nextArrowFadeTime : 1.0f - _nextArrowFadeTime);
}

void CharacterSelectBookPageStatic::NextArrowFadeAbort() {
    // Clears the flag and leaves early when no fade was running, so the arrow is not touched by a
    // stale target.
    if (!std::exchange(_isFadingNextArrow, false)) return;
    pageArrowRenderers.nextArrow.SetEnabled(_showNextArrow);
    // Full alpha is restored even on a hidden arrow, so that switching it on later without a fade
    // shows it solid.
    pageArrowRenderers.nextArrow.SetAlpha(1.0f);
}

void CharacterSelectBookPageBack::SetPageMaterial() const {
    pageRenderer->material = MaterialsOf(pageMaterialMode, false).back;
}

void CharacterSelectBookPageBack::SetMaterialPageMode(SetPageMaterialMode mode, bool setMaterialImmediate) {
    // Without the immediate flag just the mode changes, and the page keeps its old material until
    // SetPageMaterial is called.
    pageMaterialMode = mode;
    if (setMaterialImmediate) SetPageMaterial();
}
