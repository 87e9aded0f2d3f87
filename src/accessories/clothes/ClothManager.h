#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Template.h"

class ClothAccessory;
class DraggableCloth;
struct ReferenceBlueprint;

// Finds garments by name and makes their floppy meshes. The salon and the main menu have one each.
class ClothManager : public Component {
public:
    static ClothManager* Instance();

    void Init(Node& root) { _trans = &root; }
    // Without a parent it goes under the scene's root.
    DraggableCloth& GetClothFromClothAccessory(ClothAccessory& cloth, Node* parent) const;
    [[nodiscard]] std::shared_ptr<ReferenceBlueprint> GetClothBlueprintFromName(std::string_view clothName) const;
    [[nodiscard]] std::shared_ptr<Material> CopyClothMaterial(const Material& mat) const;

    std::shared_ptr<ReferenceBlueprint> defaultCloth;  // worn in place of a garment that is not known
    Template<DraggableCloth> draggableClothPrefab;
    Vec4 innertiaScale{1.0f};
    Vec3 chestOffset{0.0f, 0.5f, 0.5f};  // from the character's root to where a dropped garment flies

private:
    Node* _trans = nullptr;
};
