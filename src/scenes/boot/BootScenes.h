#pragma once

#include "engine/scene/Template.h"

class GameBootstrapper;

// The bootstrapper with its device filters, from content/device/filters.json.
Template<GameBootstrapper> BootstrapperTemplate();

// Offers the product record and the game info, from content/product/product.json, as resources.
void RegisterProduct();

void BuildIntroScene();
void BuildLoaderScene();
