/*
 * Fills the face paint table with five brush icons and a colour grid on a magnified MakeUpStation,
 * then delivers it in a parcel. The icons differ only in art and recipe; the wipe is one of them,
 * with a recipe of its own.
 */
#include "paint/MakeUpStation.h"
#include "scenes/paint/PaintIcons.h"
#include "scenes/salon/Parcel.h"
#include "scenes/salon/StationKit.h"
#include "scenes/salon/stations/Stations.h"

namespace {

// After the braids'.
constexpr int kParcelPriority = 0;

}  // namespace

void FillFacePaint(StationKit& kit) {
    kit.MakeStation<MakeUpStation>().useMagnifier = true;
    AddBrushIcon(kit, "art/tools/paint-brush-thick", "recipes/face-paint#ThickBrush", ColorPicker::FacePaint);
    AddBrushIcon(kit, "art/tools/paint-brush-thin", "recipes/face-paint#ThinBrush", ColorPicker::FacePaint);
    AddBrushIcon(kit, "art/tools/paint-sponge", "recipes/face-paint#Sponge", ColorPicker::FacePaint);
    AddBrushIcon(kit, "art/tools/paint-brush-mirror", "recipes/face-paint#MirrorBrush", ColorPicker::FacePaint);
    AddBrushIcon(kit, "art/tools/face-wipe", "recipes/face-paint#FacePaintWipe", ColorPicker::FacePaint);
    // The picker kind here must match the one given to the brushes above, as that is what they
    // have in common.
    AddGridPicker(kit, ToolType::Makeup, ColorPicker::FacePaint, "palettes/face-paint", 1.05f);
    DeliverInParcel(kit, kParcelPriority);
}
