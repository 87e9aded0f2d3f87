/*
 * Fills the make-up table with five brush icons on a magnified MakeUpStation and adds the make-up
 * palette. Lipstick, shadow, blush, liner and wipe differ only in art and recipe, and they share
 * one picker kind.
 */
#include "paint/MakeUpStation.h"
#include "scenes/paint/PaintIcons.h"
#include "scenes/salon/StationKit.h"
#include "scenes/salon/stations/Stations.h"

void FillMakeUp(StationKit& kit) {
    kit.MakeStation<MakeUpStation>().useMagnifier = true;
    AddBrushIcon(kit, "art/tools/lipstick", "recipes/make-up#Lipstick", ColorPicker::Makeup);
    AddBrushIcon(kit, "art/tools/eye-shadow", "recipes/make-up#EyeShadow", ColorPicker::Makeup);
    AddBrushIcon(kit, "art/tools/blush", "recipes/make-up#Blush", ColorPicker::Makeup);
    AddBrushIcon(kit, "art/tools/liner", "recipes/make-up#EyeLiner", ColorPicker::Makeup);
    AddBrushIcon(kit, "art/tools/wipe", "recipes/make-up#MakeUpWipe", ColorPicker::Makeup);
    AddMakeUpPalette(kit);
}
