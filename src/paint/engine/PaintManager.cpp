/*
 * Draws brush strokes on the face layers with cameras and blits. SetPaintTarget binds a layer's
 * textures to the materials; UpdateBrushStroke then renders the brushes and adds the picture to
 * the layer's brush or wipe texture, and MergeBrushStrokeWithTarget settles both into the target
 * texture and empties them. Opacity goes to a list of materials that show or merge the stroke,
 * while flow and mask go to the two materials that build it up. Setup must run first, as it makes
 * the material copies that these steps write to.
 */
#include "paint/engine/PaintManager.h"

#include "devtools/panel/DebugGUI.h"
#include "engine/base/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/math/Random.h"
#include "paint/BrushSettings.h"
#include "paint/brushes/PaintBrushes.h"
#include "render/textures/RenderTextureExtensions.h"
#include "render/textures/TextureBlitter.h"
#include "services/photos/ImageSaver.h"

namespace {

// Bound to something else in each material: the running stroke when painting, the running erase
// when wiping, and the settled layer when merging.
const Name kDestinationTexture = "_DestinationTex";
const Name kWhipeTexture = "_WhipeTex";
const Name kMaskTexture = "_MaskTex";
const Name kMaskFilter = "_MaskFilter";
const Name kMaskStrength = "_MaskStrength";
const Name kFlow = "_Flow";
const Name kOpacity = "_Opacity";
const Name kWipeOpacity = "_WipeOpacity";

// In the order of the indices that MergeKeywordIndex returns; a change here needs the same change
// there.
const std::array<Name, 5> kColorMergeKeywords{"MERGE_NONE", "MERGE_NORMAL", "MERGE_MAX_ALPHA", "MERGE_NO_ALPHA",
                                              "MERGE_ONLY_ALPHA"};
const Name kDisableNiceColorMerge = "DISABLE_NICE_COLOR_MERGE";
const Name kLiveMakeup = "LIVE_MAKEUP";
const Name kLiveStubble = "LIVE_STUBBLE";

constexpr float kBackgroundDistance = 9.0f;
constexpr float kMaskThreshold = 0.5f;

// Draw, Erase and DrawAndErase share the normal merge; a mode without a case of its own, such as
// None, gives 0, MERGE_NONE.
size_t MergeKeywordIndex(PaintDrawMode mode) {
    switch (mode) {
        case PaintDrawMode::Draw:
        case PaintDrawMode::Erase:
        case PaintDrawMode::DrawAndErase: return 1;
        case PaintDrawMode::MaxAlpha: return 2;
        case PaintDrawMode::NoAlpha: return 3;
        case PaintDrawMode::AlphaOnly: return 4;
        default: return 0;
    }
}

void SetUpCamera(Camera& camera, LayerMask layers, const std::shared_ptr<RenderTexture>& target) {
    camera.layers = layers;
    camera.target = target;
    // Left disabled because UpdateBrushStroke calls Render itself for each picture that it needs.
    camera.SetEnabled(false);
}

}  // namespace

void PaintManager::Setup() {
    InitSubComponent(maskManager);

    const Node& eye = paintCamera->GetNode();
    const float halfDepth = Lerp(paintCamera->nearPlane, paintCamera->farPlane, 0.5f);
    // The lower left corner of the camera's square view, halfway between the clip planes. With an
    // orthographicSize of 5 and planes at 1 and 9, it lies 5 left, 5 down and 5 ahead of the
    // camera.
    _paintStartPos =
        eye.Position() - (eye.Right() + eye.Up()) * paintCamera->orthographicSize + eye.Forward() * halfDepth;

    // Copies, so that the textures, keywords and values set while painting stay out of the
    // materials that were assigned.
    _brushPaintMaterialInstance = brushPaintMaterial->Copy();
    _whipePaintMaterialInstance = whipePaintMaterial->Copy();
    _brushMergeMaterialInstance = brushMergeMaterial->Copy();
    _clearTextureMaterialInstance = clearTextureMaterial->Copy();
    _copyTextureMaterialInstance = copyTextureMaterial->Copy();
    // Needs the copy made above. The merge thereby gets the same opacity as the materials that
    // show the running stroke.
    AddToMakeupMaterials(_brushMergeMaterialInstance);

    SetUpCamera(*paintCamera, paintLayer, paintBrushTexture);
    SetUpCamera(*eraseCamera, eraseLayer, eraseBrushTexture);
    ClearTexture(*paintBrushTexture);
    ClearTexture(*eraseBrushTexture);
    paintBrushes->SetUpBrushes();
    eraseBrushes->SetUpBrushes();

    if (DebugGUI* debug = DebugGUI::Instance()) {
        debug->Button("Switch Merge Mode", {this, [this] {
                                                SetBrushColorMergePerformanceMode(!_disableNiceColorMerge);
                                                Log::Info("Disable Nice ColorMerge: {}", _disableNiceColorMerge);
                                            }});
    }
}

void PaintManager::Unsetup() {
    paintBrushTexture.reset();
    eraseBrushTexture.reset();
    paintTargetManager.Unsetup();
}

// An unknown target is ignored. Both stroke textures are emptied too, since the rest of an old
// stroke would otherwise be merged into the new picture. The current layer is not changed.
void PaintManager::SetUpTarget(PaintTarget target, const std::shared_ptr<Texture>& startTexture) {
    const PaintTargetBudle* bundle = paintTargetManager.GetPaintBundle(target);
    if (!bundle) return;
    if (startTexture) {
        BlitTextures(startTexture, *bundle->targetTexture, *_copyTextureMaterialInstance);
    } else {
        ClearTexture(*bundle->targetTexture);
    }
    ClearTexture(*bundle->brushTexture);
    ClearTexture(*bundle->whipeTexture);
}

// Must be called before drawing on another layer, as the blits write to the current layer but read
// it through these bindings. For an unknown target the current layer becomes null, null textures
// are bound, and UpdateBrushStroke and the merge do nothing.
void PaintManager::SetPaintTarget(PaintTarget target) {
    paintTargetManager.SetTargetBundle(target);
    _brushPaintMaterialInstance->SetTexture(kDestinationTexture, paintTargetManager.currentBrushTexture());
    _whipePaintMaterialInstance->SetTexture(kDestinationTexture, paintTargetManager.currentWhipeTexture());
    _brushMergeMaterialInstance->SetTexture(kWhipeTexture, paintTargetManager.currentWhipeTexture());
    _brushMergeMaterialInstance->SetTexture(kDestinationTexture, paintTargetManager.currentTargetTexture());
}

// DrawAndErase takes its brush from paintBrushes, though UpdateBrushStroke renders both cameras
// for it.
PaintBrushBase* PaintManager::GetPaintBrush(const BrushSettings& settings) const {
    if (settings.drawMode == PaintDrawMode::None) return nullptr;
    const PaintBrushes* brushes = settings.drawMode == PaintDrawMode::Erase ? eraseBrushes : paintBrushes;
    return brushes->GetPaintBrush(settings.paintBrushType);
}

// Kept as well as applied, so that AddToMakeupMaterials can give a material that joins later the
// same value.
void PaintManager::SetBrushOpacity(float opacity) {
    _brushOpacity = opacity;
    for (const std::shared_ptr<Material>& material : _paintMaterials) {
        material->SetFloat(kOpacity, opacity);
    }
}

void PaintManager::SetWipeOpacity(float opacity) {
    _wipeOpacity = opacity;
    for (const std::shared_ptr<Material>& material : _paintMaterials) {
        material->SetFloat(kWipeOpacity, opacity);
    }
}

// The flow is shared by painting and erasing, so a caller with two strokes open has to set it
// again before it renders either.
void PaintManager::SetBrushFlow(float flow) {
    _brushPaintMaterialInstance->SetFloat(kFlow, flow);
    _whipePaintMaterialInstance->SetFloat(kFlow, flow);
}

void PaintManager::SetBrushOpacityAndFlow(float opacity, float flow) {
    SetBrushOpacity(opacity);
    SetBrushFlow(flow);
}

// Turns one keyword on and the others off: MaxAlpha gives index 2, so MERGE_MAX_ALPHA is on and
// the other four are off.
void PaintManager::SetBrushColorMergeMode(PaintDrawMode mode) {
    for (size_t i = 0; i < kColorMergeKeywords.size(); ++i) {
        SetMergeKeyword(kColorMergeKeywords[i], i == MergeKeywordIndex(mode));
    }
}

void PaintManager::SetBrushColorMergePerformanceMode(bool disableNiceColorMerge) {
    _disableNiceColorMerge = disableNiceColorMerge;
    SetMergeKeyword(kDisableNiceColorMerge, disableNiceColorMerge);
}

void PaintManager::SetMergeKeyword(Name keyword, bool enabled) {
    // Set apart from the loop because this material is not in _paintMaterials. The wipe material
    // gets no merge keyword.
    _brushPaintMaterialInstance->SetKeyword(keyword, enabled);
    for (const std::shared_ptr<Material>& material : _paintMaterials) {
        material->SetKeyword(keyword, enabled);
    }
}

// At most one of the two keywords is on; for None or another layer both are off. The early return
// saves work, as UpdateBrushStroke calls this for each picture.
void PaintManager::SetLiveTarget(PaintTarget target) {
    if (target == _liveTarget) return;
    _liveTarget = target;
    for (const std::shared_ptr<Material>& material : _paintMaterials) {
        material->SetKeyword(kLiveMakeup, target == PaintTarget::Makeup);
        material->SetKeyword(kLiveStubble, target == PaintTarget::Stubble);
    }
}

// A material stays in the list for the life of the manager, and adding it twice lists it twice.
void PaintManager::AddToMakeupMaterials(std::shared_ptr<Material> material) {
    material->SetFloat(kOpacity, _brushOpacity);
    material->SetFloat(kWipeOpacity, _wipeOpacity);
    _paintMaterials.push_back(std::move(material));
}

// DrawAndErase takes both branches, so one call renders both cameras and adds to both stroke
// textures. The layer goes live last, when its textures already hold the new picture.
void PaintManager::UpdateBrushStroke(PaintDrawMode mode) {
    const PaintTargetBudle* layer = paintTargetManager.currentTarget;
    if (mode == PaintDrawMode::None || !layer) return;
    if (mode != PaintDrawMode::Erase) {
        paintCamera->Render();
        BlitTextures(paintBrushTexture, *layer->brushTexture, *_brushPaintMaterialInstance);
    }
    if (mode == PaintDrawMode::Erase || mode == PaintDrawMode::DrawAndErase) {
        eraseCamera->Render();
        BlitTextures(eraseBrushTexture, *layer->whipeTexture, *_whipePaintMaterialInstance);
    }
    SetLiveTarget(layer->target);
}

// One blit settles paint and erase together, as the merge material reads the wipe texture that
// SetPaintTarget bound. Both textures are then cleared, or the next merge would apply them again.
// Another stroke that is open on the same layer is therefore settled here too.
void PaintManager::MergeBrushStrokeWithTarget() {
    const PaintTargetBudle* layer = paintTargetManager.currentTarget;
    if (!layer) return;
    SetLiveTarget(PaintTarget::None);
    BlitTextures(layer->brushTexture, *layer->targetTexture, *_brushMergeMaterialInstance);
    ClearBrushTextures();
}

void PaintManager::ClearBrushTextures() {
    const PaintTargetBudle* layer = paintTargetManager.currentTarget;
    if (!layer) return;
    ClearTexture(*layer->brushTexture);
    ClearTexture(*layer->whipeTexture);
}

void PaintManager::ClearTexture(RenderTexture& texture) {
    texture.Clear(kClear);
}

void PaintManager::FillPaintTarget(const Color& color) {
    if (const auto texture = paintTargetManager.currentTargetTexture()) FillTexture(*texture, color);
}

// Fills the running erase, not the layer: the result is shown live and reaches the target texture
// at the next merge. ClearBrushTextures before that drops it.
void PaintManager::FillPaintWhipe(const Color& color) {
    const PaintTargetBudle* layer = paintTargetManager.currentTarget;
    if (!layer) return;
    FillTexture(*layer->whipeTexture, color);
    SetLiveTarget(layer->target);
}

void PaintManager::FillTexture(RenderTexture& texture, const Color& color) {
    _clearTextureMaterialInstance->SetMainColor(color);
    Graphics::Blit(Texture::White(), texture, _clearTextureMaterialInstance.get());
}

void PaintManager::BlitTextures(const std::shared_ptr<Texture>& source, RenderTexture& destination,
                                const Material& material) {
    // SafeBlit rather than Graphics::Blit, because the paint and merge materials read the texture
    // that is being written, as kDestinationTexture.
    TextureBlitter::SafeBlit(source, destination, &material, true);
}

Vec3 PaintManager::GetDrawPosition(Vec2 textureCoord) const {
    // Moves along world x and y, so it relies on a paint camera that is not turned or rolled. With
    // an orthographicSize of 5 the view is 10 wide, and (0.5, 0.5) lies 5 right and 5 up from the
    // corner, in the middle of the view.
    return _paintStartPos + Vec3(textureCoord, 0.0f) * (2.0f * paintCamera->orthographicSize);
}

// The inverse of GetDrawPosition. Depth is dropped, and a position outside the view gives values
// below 0 or above 1.
Vec2 PaintManager::GetTextureCoordinate(const Vec3& position) const {
    return Vec2(position - _paintStartPos) / (2.0f * paintCamera->orthographicSize);
}

Vec3 PaintManager::GetBackgroundPos() const {
    return paintCamera->GetNode().Position() + kForward * kBackgroundDistance;
}

std::shared_ptr<Texture> PaintManager::GetTargetAsTexture(PaintTarget target) {
    PaintTargetBudle* bundle = paintTargetManager.GetPaintBundle(target);
    if (!bundle) return nullptr;
    // Read before the assignment, after which the first read-back could no longer be told from
    // later ones.
    const bool isFirst = !bundle->sampleTexture;
    bundle->sampleTexture = GetTargetAsTexture(target, bundle->sampleTexture);
    if (isFirst) bundle->sampleTexture->name = fmt::format("sampleTexture_{}_target", ToString(target));
    return bundle->sampleTexture;
}

std::shared_ptr<Texture> PaintManager::GetTargetAsTexture(PaintTarget target, std::shared_ptr<Texture> into) {
    const PaintTargetBudle* bundle = paintTargetManager.GetPaintBundle(target);
    return bundle ? RenderTextureExtensions::ToTexture(*bundle->targetTexture, std::move(into)) : nullptr;
}

// Saves settled paint alone; a stroke that is still running is in the brush and wipe textures and
// so is left out.
void PaintManager::SaveTargetToAlbum(PaintTarget target) {
    const std::shared_ptr<Texture> layer = GetTargetAsTexture(target);
    if (!layer) return;
    Vosk::Camera::ImageSaver::SavePngToAlbum(layer->Pixels().EncodePng(),
                                             fmt::format("Vosk Snipvale - {} -  DEBUG", ToString(target)), {});
}

void PaintManager::SaveToAlbum(RenderTexture& texture) {
    Vosk::Camera::ImageSaver::SavePngToAlbum(
        RenderTextureExtensions::EncodeToPNG(texture), "Debug",
        fmt::format("{}_t{}_r{}", texture.name, Time::Frame(), Random::Range(0, 100)));
}

const MakeUpMaskArea* PaintManager::CheckPaintMask(Vec2 textureCoord, PaintMaskAreaType area,
                                                   PaintMaskSpace space) const {
    const MakeUpMaskArea* mask = maskManager->GetMaskArea(area);
    if (!mask) return nullptr;
    Texture& texture = space == PaintMaskSpace::InteractionArea ? *mask->interactionArea : *mask->paintArea;
    return mask->IsHit(texture.Pixels().Sample(textureCoord), kMaskThreshold) ? mask : nullptr;
}

// `last` is tried first, by its interaction area, so it wins over an area that stands earlier in
// the list. The others are tried in order, by interaction area on the first touch and by paint
// area later. If none is hit, the mask is cleared and None is returned.
PaintMaskAreaType PaintManager::CheckAndSetPaintMask(Vec2 textureCoord, std::span<const PaintMaskAreaType> areas,
                                                     PaintMaskAreaType last, bool firstTouch) {
    const PaintMaskSpace entry = firstTouch ? PaintMaskSpace::InteractionArea : PaintMaskSpace::PaintArea;
    const MakeUpMaskArea* found = CheckPaintMask(textureCoord, last, PaintMaskSpace::InteractionArea);
    for (const PaintMaskAreaType area : areas) {
        if (!found && area != last) found = CheckPaintMask(textureCoord, area, entry);
    }
    if (!found) {
        ClearPaintMask();
        return PaintMaskAreaType::None;
    }
    SetPaintMask(found->paintArea, found->GetMaskFilter(), 1.0f);
    return found->areaType;
}

// One mask serves painting and erasing, so both materials get it. Filter and strength are written
// even when the texture stays, as they can change without it.
void PaintManager::SetPaintMask(const std::shared_ptr<Texture>& paintArea, const Vec4& filter, float strength) {
    const bool newArea = paintArea != _maskPaintArea;
    _maskPaintArea = paintArea;
    for (Material* material : {_brushPaintMaterialInstance.get(), _whipePaintMaterialInstance.get()}) {
        if (newArea) material->SetTexture(kMaskTexture, paintArea);
        material->SetVector(kMaskFilter, filter);
        material->SetFloat(kMaskStrength, strength);
    }
}

// For a missing area the mask that was bound before stays, so a caller that wants none in that
// case calls ClearPaintMask first.
void PaintManager::SetPaintMask(PaintMaskAreaType area, float strength) {
    const MakeUpMaskArea* mask = maskManager->GetMaskArea(area);
    if (mask) SetPaintMask(mask->paintArea, mask->GetMaskFilter(), strength);
}

void PaintManager::ClearPaintMask() {
    SetPaintMask(nullptr, {}, 0.0f);
}

void PaintManager::ResetMaskFilter() {
    // Kept in step with the binding, so that the next SetPaintMask with a texture sees a new area
    // and binds it.
    _maskPaintArea = nullptr;
    for (Material* material : {_brushPaintMaterialInstance.get(), _whipePaintMaterialInstance.get()}) {
        material->SetTexture(kMaskTexture, nullptr);
        material->SetVector(kMaskFilter, {});
        material->SetFloat(kMaskStrength, 0.0f);
    }
}
