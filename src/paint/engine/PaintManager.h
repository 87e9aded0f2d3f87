#pragma once

#include <memory>
#include <span>
#include <vector>

#include "core/update/MasterBehaviour.h"
#include "engine/base/Name.h"
#include "engine/math/Color.h"
#include "engine/scene/Node.h"
#include "paint/engine/PaintTargetManager.h"
#include "paint/masks/PaintMaskManager.h"

class PaintBrushBase;
class PaintBrushes;
struct BrushSettings;

// The drawing side of face painting. Brushes stand in front of a camera whose square view is the face texture; each
// picture that it takes is added to the running stroke, and the stroke is merged into its layer at the end.
class PaintManager : public MasterBehaviour {
public:
    void Setup() override;
    void Unsetup() override;

    // Starts a layer from this picture, or empty.
    void SetUpTarget(PaintTarget target, const std::shared_ptr<Texture>& startTexture);
    void ClearTarget(PaintTarget target) { SetUpTarget(target, nullptr); }
    void SetPaintTarget(PaintTarget target);
    [[nodiscard]] PaintBrushBase* GetPaintBrush(const BrushSettings& settings) const;

    // Of the painting stroke; that of the erasing one is apart, as both are shown and merged at once.
    void SetBrushOpacity(float opacity);
    void SetWipeOpacity(float opacity);
    void SetBrushFlow(float flow);
    void SetBrushOpacityAndFlow(float opacity, float flow);
    void SetBrushColorMergeMode(PaintDrawMode mode);
    void SetBrushColorMergePerformanceMode(bool disableNiceColorMerge);
    // The material then follows the stroke's opacity and merge mode.
    void AddToMakeupMaterials(std::shared_ptr<Material> material);

    void UpdateBrushStroke(PaintDrawMode mode);
    void MergeBrushStrokeWithTarget();
    void ClearBrushTextures();
    void ClearTexture(RenderTexture& texture);
    void FillPaintTarget(const Color& color);
    void FillPaintWhipe(const Color& color);
    // The material may read `destination`.
    static void BlitTextures(const std::shared_ptr<Texture>& source, RenderTexture& destination,
                             const Material& material);

    [[nodiscard]] Vec3 GetDrawPosition(Vec2 textureCoord) const;
    [[nodiscard]] Vec2 GetTextureCoordinate(const Vec3& position) const;
    [[nodiscard]] Vec3 GetBackgroundPos() const;

    // Reads the settled layer back, into a texture that is kept for it or into the given one.
    std::shared_ptr<Texture> GetTargetAsTexture(PaintTarget target);
    std::shared_ptr<Texture> GetTargetAsTexture(PaintTarget target, std::shared_ptr<Texture> into);
    void SaveTargetToAlbum(PaintTarget target);
    static void SaveToAlbum(RenderTexture& texture);

    // The area, if the coordinate is on it.
    [[nodiscard]] const MakeUpMaskArea* CheckPaintMask(Vec2 textureCoord, PaintMaskAreaType area,
                                                       PaintMaskSpace space) const;
    // Keeps `last` while the finger is near it, or else takes the first of `areas` that it is on.
    PaintMaskAreaType CheckAndSetPaintMask(Vec2 textureCoord, std::span<const PaintMaskAreaType> areas,
                                           PaintMaskAreaType last, bool firstTouch);
    void SetPaintMask(const std::shared_ptr<Texture>& paintArea, const Vec4& filter, float strength);
    // Does nothing for an area that the loaded set lacks.
    void SetPaintMask(PaintMaskAreaType area, float strength);
    void ClearPaintMask();
    // As ClearPaintMask, but binds the empty mask texture even if it is bound already.
    void ResetMaskFilter();

    Camera* paintCamera = nullptr;
    LayerMask paintLayer = 0;
    std::shared_ptr<RenderTexture> paintBrushTexture;
    Camera* eraseCamera = nullptr;
    LayerMask eraseLayer = 0;
    std::shared_ptr<RenderTexture> eraseBrushTexture;
    PaintTargetManager paintTargetManager;
    PaintBrushes* paintBrushes = nullptr;
    PaintBrushes* eraseBrushes = nullptr;
    std::shared_ptr<Material> brushPaintMaterial;
    std::shared_ptr<Material> whipePaintMaterial;
    std::shared_ptr<Material> brushMergeMaterial;
    std::shared_ptr<Material> clearTextureMaterial;
    std::shared_ptr<Material> copyTextureMaterial;
    std::unique_ptr<PaintMaskManager> maskManager = std::make_unique<PaintMaskManager>();

private:
    void FillTexture(RenderTexture& texture, const Color& color);
    void SetMergeKeyword(Name keyword, bool enabled);
    // Tells the skin which layer has a stroke to show, so that it reads no stroke textures otherwise.
    void SetLiveTarget(PaintTarget target);

    std::shared_ptr<Material> _brushPaintMaterialInstance;
    std::shared_ptr<Material> _whipePaintMaterialInstance;
    std::shared_ptr<Material> _brushMergeMaterialInstance;
    std::shared_ptr<Material> _clearTextureMaterialInstance;
    std::shared_ptr<Material> _copyTextureMaterialInstance;
    std::vector<std::shared_ptr<Material>> _paintMaterials;
    Vec3 _paintStartPos;
    // The mask bound now; its texture is bound again only when it changes.
    std::shared_ptr<Texture> _maskPaintArea;
    float _brushOpacity = 1.0f;
    float _wipeOpacity = 1.0f;
    bool _disableNiceColorMerge = false;
    PaintTarget _liveTarget = PaintTarget::None;
};
