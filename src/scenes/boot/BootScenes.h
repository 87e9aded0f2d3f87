#pragma once

#include "engine/scene/Template.h"

class GameBootstrapper;

// The bootstrapper with its device filters, from content/device/filters.json.
Template<GameBootstrapper> BootstrapperTemplate();

void BuildIntroScene();
void BuildLoaderScene();
