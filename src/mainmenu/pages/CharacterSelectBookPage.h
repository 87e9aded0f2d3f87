#pragma once

#include "core/update/MasterBehaviour.h"
#include "engine/base/Name.h"
#include "mainmenu/book/BookTypes.h"
#include "mainmenu/pages/PageRenderers.h"

// A leaf of the book, with all that is printed on it. The live polaroids never bend: a leaf shows pictures of them.
class CharacterSelectBookPage : public MasterBehaviour {
public:
    void Tick() override { ApplyWaitingMaterials(); }

    // Switching on leaves the arrows as they are.
    void SetEnabledPageRenderers(bool enabled);
    void SetEnablePicturesRenderers(bool enable);
    void SetFreezeFrameTextures(const PageTextures& sourceTextures, const PerPicture<bool>& isShowing);
    void SetRenderTextures(const PageTextures& textures, const PerPicture<bool>& isShowing);
    [[nodiscard]] PageTextures GetFreezeFrameTextures() const;
    [[nodiscard]] const PerPicture<bool>& GetIsShowing() const { return _isShowing; }

    // Takes the materials of its modes, now or at its next tick.
    virtual void SetPageMaterials(bool setImmediate, bool usePushZ);
    // The arrows follow the front.
    void SetPageModes(SetPageMaterialMode front, SetPageMaterialMode back);
    void SetPageModeAs(const CharacterSelectBookPage& other);
    void SetPageNumberTextureAs(const CharacterSelectBookPage& other);
    void SetPageArrowRenderersAs(const CharacterSelectBookPage& other) const;

    PerPicture<FlipPageCharacterRenderer> characterRenderers;
    Renderer* pageFrontMeshRenderer = nullptr;
    Renderer* pageBackMeshRenderer = nullptr;
    PageRenderTexture pageNumberRenderer;
    PageArrowRenderers pageArrowRenderers;
    SetPageMaterialMode frontPageMaterialMode = SetPageMaterialMode::None;
    SetPageMaterialMode backPageMaterialMode = SetPageMaterialMode::None;
    SetPageMaterialMode arrowMaterialMode = SetPageMaterialMode::None;

private:
    void ApplyWaitingMaterials();

    PerPicture<bool> _isShowing{};
    PageMaterials _waiting;
};

// A leaf in the air.
class CharacterSelectBookPageAnimated : public CharacterSelectBookPage {
public:
    void Tick() override;
    void SetPageMaterials(bool setImmediate, bool /*usePushZ*/) override {
        CharacterSelectBookPage::SetPageMaterials(setImmediate, true);
    }

    void Play(Name animationName, float timeStarted, float timeEnds, FlipPageState state);
    [[nodiscard]] bool IsAnimating() const { return _flipPageState != FlipPageState::None; }

    ClipPlayer* flipPageAnimation = nullptr;

private:
    FlipPageState _flipPageState = FlipPageState::None;
    float _timeFlipStarted = 0.0f;
    float _timeFlipEnds = 0.0f;
};

// The right-hand page, on which the polaroids lie.
class CharacterSelectBookPageStatic : public CharacterSelectBookPage {
public:
    void Setup() override { SetEnablePicturesRenderers(false); }
    void Tick() override;

    // Does nothing when the arrow is so already.
    void NextArrowFadeStart(bool show);
    [[nodiscard]] bool NextArrowIsFading() const { return _isFadingNextArrow; }
    // Leaves the arrow as the fade would have.
    void NextArrowFadeAbort();

    float fadeTime = 0.5f;

private:
    void NextArrowFadeUpdate();

    bool _isFadingNextArrow = false;
    bool _showNextArrow = true;
    float _nextArrowFadeTime = 0.0f;  // 0..1
};

// The left-hand page, on which turned leaves come to rest.
class CharacterSelectBookPageBack : public MasterBehaviour {
public:
    void SetPageMaterial() const;
    void SetMaterialPageMode(SetPageMaterialMode mode, bool setMaterialImmediate);

    Renderer* pageRenderer = nullptr;
    SetPageMaterialMode pageMaterialMode = SetPageMaterialMode::BaseContentMaterial;
};
