#pragma once

#include <deque>
#include <vector>

#include "core/update/SingleBehaviour.h"
#include "engine/math/Curve.h"
#include "engine/scene/Template.h"

class BezierSpline;
class Car;
class CarManager;

// Sends one car at a time along its path, with a pause between them.
class CarLane {
public:
    void Start(CarManager& carManager);
    void Update();

    std::vector<BezierSpline*> curves;  // the first is the path
    Node* carScaleTransform = nullptr;  // its cars take this node's local scale

private:
    CarManager* _carManager = nullptr;
    Car* _car = nullptr;
    float _spawnNextCarTime = 0.0f;
};

// The traffic outside the window.
class CarManager : public SingleBehaviour<CarManager> {
public:
    Car& GetCar();
    void FreeCar(Car& car);

    std::vector<CarLane> carLanes;
    Template<Car> carPrefab;
    int carsPerLane = 2;
    std::vector<Curve> carVelocityCurves;  // each repeats over the seconds of a trip

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    std::deque<Car*> _carPool;
};
