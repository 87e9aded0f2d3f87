#pragma once

#include "engine/Forward.h"
#include "engine/scene/Template.h"

class GameBootstrapper;
class RenderTextureFactory;

// The bootstrapper with its device filters, from content/device/filters.json.
Template<GameBootstrapper> BootstrapperTemplate();
// The presets and device filters of the off-screen pictures, from that file's "renderTextures". A preset samples
// bilinearly unless its "filterMode" is "point". Throws JsonError.
void ReadRenderTextures(RenderTextureFactory& factory, const Json& json);

// Offers the product record and the game info, from content/product/product.json, as resources.
void RegisterProduct();

void BuildIntroScene();
void BuildLoaderScene();
