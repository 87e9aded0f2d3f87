#pragma once

#include "engine/Forward.h"
#include "engine/scene/Template.h"

class GameBootstrapper;
class LockFilterManager;
class RenderTextureFactory;
namespace VoskPlatform {
class AndroidProductInfo;
}

// The bootstrapper with its device filters, from content/device/filters.json.
Template<GameBootstrapper> BootstrapperTemplate();
// The filters of that file. What an entry leaves out keeps its filter's default. Throws JsonError.
void ReadDeviceFilters(LockFilterManager& filters, const Json& json);
// The presets and device filters of the off-screen pictures, from that file's "renderTextures". A preset samples
// bilinearly unless its "filterMode" is "point". Throws JsonError.
void ReadRenderTextures(RenderTextureFactory& factory, const Json& json);

// Offers the product record and the game info, from content/product/product.json, as resources.
void RegisterProduct();
// The record of that file. A key that has a default may be left out, and a setting of no known type is kept as
// Unknown, which nothing registers. Throws JsonError.
void ReadProduct(VoskPlatform::AndroidProductInfo& product, const Json& json);

void BuildIntroScene();
void BuildLoaderScene();
