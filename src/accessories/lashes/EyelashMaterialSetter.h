#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/update/MasterBehaviour.h"
#include "paint/color/ColorManager.h"

class ToolGUIEyelashPlacer;

// Keeps the false lashes in the colour that is chosen for lashes, and leaves their shared materials as it found them.
class EyelashMaterialSetter : public MasterBehaviour {
public:
    struct MaterialSetter {
        std::shared_ptr<Material> material;
        std::string colorPropertyName = "_Color";
    };

    void Setup() override;
    void Tick() override;
    void Unsetup() override;

    ColorPicker colorPicker = ColorPicker::EyeLashes;
    ToolGUIEyelashPlacer* eyelashPlacer = nullptr;
    std::vector<MaterialSetter> materialSetters;

private:
    std::vector<Color> _initColors;  // one for each setter
    Color _prevColor;
};
