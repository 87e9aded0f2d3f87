/*
 * Writes the picked lash colour to a list of materials and to the placer when it changes. Setup
 * has to note the materials' own colours before the first Tick overwrites them, and Unsetup puts
 * them back by index, so the list must keep its order meanwhile.
 */
#include "accessories/lashes/EyelashMaterialSetter.h"

#include "accessories/lashes/ToolGUIEyelashPlacer.h"
#include "core/game/Game.h"
#include "engine/gfx/Material.h"

void EyelashMaterialSetter::Setup() {
    for (MaterialSetter& setter : materialSetters) {
        // A name of nothing but spaces and tabs counts as not set.
        if (setter.colorPropertyName.find_first_not_of(" \t") == std::string::npos) setter.colorPropertyName = "_Color";
        _initColors.push_back(setter.material->GetColor(setter.colorPropertyName));
    }
}

void EyelashMaterialSetter::Tick() {
    const Color color = Game::Instance()->colorManager->GetActiveGradient(colorPicker)->Evaluate(0.0f);
    if (color == std::exchange(_prevColor, color)) return;
    eyelashPlacer->SetActiveEyelashColor(color);
    for (const MaterialSetter& setter : materialSetters) {
        setter.material->SetColor(setter.colorPropertyName, color);
    }
}

void EyelashMaterialSetter::Unsetup() {
    for (size_t i = 0; i < _initColors.size(); ++i) {
        materialSetters[i].material->SetColor(materialSetters[i].colorPropertyName, _initColors[i]);
    }
}
