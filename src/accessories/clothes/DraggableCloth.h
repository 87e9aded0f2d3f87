#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "accessories/AccessoryTypes.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class ClothAccessory;

struct ClothTypeToMeshData {
    ClothType clothType = ClothType::Tshirt;
    std::vector<MeshRenderer*> meshRenderer;  // on inactive nodes; one is chosen at random
};

// The floppy mesh that a garment shows as until it is worn. It trails the garment, swings with its speed, and puffs up
// over the body. Its material hears of the spring bone's direction as "_InnertiaVector".
class DraggableCloth : public Component {
public:
    void Setup(ClothAccessory& accessory);

    std::vector<ClothTypeToMeshData> clothTypeToMeshData;  // the first also serves cuts that have none
    Node* jiggleBone = nullptr;                            // inactive at first

protected:
    void OnFrame() override;
    void OnLateFrame() override;
    // After the pile has posed its garment.
    [[nodiscard]] CallOrder Order() const override { return CallOrder::Last; }

private:
    void ChooseMesh(ClothType type);
    void Dangle();
    void Swing(const Vec3& velocity);
    [[nodiscard]] float StepPuff();

    Ref<ClothAccessory> _accessory;
    MeshRenderer* _clothRenderer = nullptr;
    std::shared_ptr<Material> _materialInstance;

    float _enableJiggleBoneTimer = 0.0f;
    float _scaleAnimationTime = 0.0f;
    std::optional<float> _animateRotationTime;  // when it was taken
    Quat _originalRotation;
    Vec3 _rotation = kForward;
};
