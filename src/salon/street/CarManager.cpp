/*
 * Shares a pool of cars among the lanes. OnStart fills it with inactive cars; a lane takes one
 * when its pause is over, moves it each frame, and gives it back at the end of the trip.
 */
#include "salon/street/CarManager.h"

#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "salon/street/Car.h"

namespace {

constexpr Vec3 kCarPark{0.0f, -42.0f, 0.0f};
constexpr float kShortestPause = 5.0f;
constexpr float kLongestFirstPause = 8.0f;
constexpr float kLongestPause = 10.0f;

}  // namespace

void CarLane::Start(CarManager& carManager) {
    _carManager = &carManager;
    _spawnNextCarTime = Time::Now() + Random::Range(kShortestPause, kLongestFirstPause);
    carScaleTransform->SetActive(false);
}

void CarLane::Update() {
    if (_car && _car->UpdateCar()) {
        _carManager->FreeCar(*std::exchange(_car, nullptr));
        _spawnNextCarTime = Time::Now() + Random::Range(kShortestPause, kLongestPause);
    }
    if (_car || Time::Now() < _spawnNextCarTime) return;
    _car = &_carManager->GetCar();
    _car->StartCar(*this, *_carManager);
}

void CarManager::OnStart() {
    for (CarLane& lane : carLanes) {
        for (int i = 0; i < carsPerLane; ++i) {
            FreeCar(carPrefab.Instantiate(kCarPark, Quat(), &GetNode()));
        }
        lane.Start(*this);
    }
}

void CarManager::OnFrame() {
    for (CarLane& lane : carLanes) {
        lane.Update();
    }
}

Car& CarManager::GetCar() {
    // An empty pool throws. A lane holds one car at most, so one car per lane is enough.
    Car& car = *_carPool.at(0);
    _carPool.pop_front();
    return car;
}

void CarManager::FreeCar(Car& car) {
    car.GetNode().SetActive(false);
    // Returned cars join the back, so the one that has rested longest goes next.
    _carPool.push_back(&car);
}
