#pragma once

#include <memory>
#include <span>

#include "core/update/MasterBehaviour.h"
#include "engine/math/Gradient.h"
#include "paint/engine/PaintingSubManager.h"

class CharacterColliderManager;
class STTouch;

// The one door through which tools paint on the face. Draw once a frame while a finger works: the stroke stays apart
// from its layer until it ends. One painting and one erasing stroke can be open together. Main thread only.
//
// A recipe must outlive its stroke. A null gradient paints red. After the last draw the stroke stays open for
// `coolDown` seconds; with a negative one it ends in the first frame without a draw.
class PaintingManager : public MasterBehaviour {
public:
    static const Gradient defaultGradient;
    static const Gradient defaultWhiteGradient;

    void Setup() override;

    // True when the brush moved far enough to leave paint.
    bool MakeDraw(const STTouch& touch, const BrushSettings& settings, const Gradient* gradient, bool tapp,
                  bool useMask, bool updateMask, float coolDown);
    bool MakeDraw(Vec2 textureCoord, const BrushSettings& settings, const Gradient* gradient, bool tapp, bool useMask,
                  bool updateMask, float coolDown);
    // A dot at each point, merged within the frame. The colours count only when there is one for each point.
    bool MakeDraw(std::span<const Vec2> textureCoords, const BrushSettings& settings, const Gradient* gradient,
                  std::span<const Color32> colors);
    // Ends both strokes, which merges them into their layer.
    void StopDraw();

    // Holds until the stroke ends, for draws with `useMask` and without `updateMask`.
    void SetMask(const BrushSettings& settings, PaintMaskAreaType area);
    [[nodiscard]] PaintMaskAreaType GetMask(const BrushSettings& settings);
    [[nodiscard]] bool CheckPaintMask(const STTouch& touch, PaintMaskAreaType area, PaintMaskSpace space);
    // Null for a recipe that does not draw.
    [[nodiscard]] PaintingSubManager* GetSubManager(const BrushSettings& settings);

    PaintManager* paintManager = nullptr;
    CharacterColliderManager* characterColliderManager = nullptr;
    std::unique_ptr<PaintingSubManager> paintingManager;
    std::unique_ptr<PaintingSubManager> erasingManager;

protected:
    void OnCreate() override;

private:
    // The recipe's manager, once the other one has let go of any other layer.
    PaintingSubManager* PrepareSubManager(const BrushSettings& settings);
};
