#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/AssetRef.h"
#include "paint/BrushSettings.h"
#include "paint/masks/MakeUpMaskBundle.h"

// One member of a file under content/recipes/, such as "recipes/make-up#Lipstick"; see docs/painting.md. Every caller
// gets the same object. Throws AssetError or JsonError.
std::shared_ptr<BrushSettings> LoadRecipe(std::string_view name);

// The mask set of model "a" to "d", for CharacterRendering::maskBundleReference.
AssetRef<MakeUpMaskBundle> MaskBundleOf(std::string_view model);

// The effect that a string such as "Lipstick" names. Throws JsonError.
MakeupParticleFXType MakeupEffectTypeOf(const Json& name);
