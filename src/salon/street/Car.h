#pragma once

#include <vector>

#include "engine/math/Curve.h"
#include "engine/scene/Node.h"

class AnimatedWheels;
class CarLane;
class CarManager;
class SALoop;
class SASource;

// One car in the street. For each trip it takes a new body and pace.
class Car : public Component {
public:
    struct Model {
        std::shared_ptr<Sprite> body;
        std::shared_ptr<Sprite> lights;
        std::vector<Vec3> wheelPivots;  // on the body, one for each wheel
    };

    void StartCar(CarLane& lane, const CarManager& carManager);
    void RandomizeModel();
    // True once it has reached the end of its lane.
    bool UpdateCar();

    AnimatedWheels* wheels = nullptr;
    SpriteRenderer* meshFilter = nullptr;
    std::vector<Model> carMeshes;
    Node* chasisTransform = nullptr;
    std::vector<SpriteRenderer*> lightObjects;
    Curve bobbingCurve;
    float tyuvalue = 1.0f;  // bobbing cycles in a trip
    std::shared_ptr<SALoop> carSound;

protected:
    void OnCreate() override { _chasisLocalPos = chasisTransform->LocalPosition(); }

private:
    void RenewSound();

    CarLane* _laneToFollow = nullptr;
    const Curve* _velocityCurve = nullptr;
    float _startTime = 0.0f;     // seconds on the way
    float _positionTime = 0.0f;  // along the lane, 0..1
    float _speed = 0.0f;
    Vec3 _chasisLocalPos;
    SASource* _carSoundSource = nullptr;
};
