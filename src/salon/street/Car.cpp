/*
 * Drives a car along the first curve of its lane. StartCar must come first, since it sets the lane
 * and the velocity curve that UpdateCar reads; UpdateCar is then called until it returns true.
 * Progress runs from 0 to 1 and drives place, bobbing and pitch, while the elapsed seconds only
 * drive the velocity curve.
 */
#include "salon/street/Car.h"

#include "core/game/Game.h"
#include "core/sound/AudioManager.h"
#include "engine/app/Screen.h"
#include "engine/base/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/math/Random.h"
#include "render/scene/CameraManager.h"
#include "render/spline/BezierSpline.h"
#include "salon/street/AnimatedWheels.h"
#include "salon/street/CarManager.h"
#include "salon/street/TimeOfDayManager.h"

namespace {

constexpr float kLowestSpeed = 0.075f;
constexpr float kHighestSpeed = 0.2f;
constexpr float kSmallestBody = 0.9f;
constexpr float kLargestBody = 1.1f;
constexpr float kPitchAtRest = 0.9f;
constexpr float kPitchRiseOverTrip = 0.2f;

template <class T>
const T& AnyOf(const std::vector<T>& choices) {
    return choices.at(size_t(Random::Range(0, int(choices.size()))));
}

float Cycle(const Curve& curve, float time) {
    // Repeats the curve: with a duration of 4, time 9.5 reads 1.5. A curve without duration is
    // read at 0, which keeps fmod from returning NaN.
    return curve.Evaluate(curve.Duration() > 0.0f ? std::fmod(time, curve.Duration()) : 0.0f);
}

}  // namespace

void Car::StartCar(CarLane& lane, const CarManager& carManager) {
    for (SpriteRenderer* light : lightObjects) {
        light->GetNode().SetActive(TimeOfDayManager::darkDayTime);
    }
    _laneToFollow = &lane;
    _startTime = _positionTime = 0.0f;
    GetNode().SetActive(true);
    GetNode().SetLocalScale(lane.carScaleTransform->LocalScale());
    lane.curves.front()->UpdateSpline();

    _velocityCurve = &AnyOf(carManager.carVelocityCurves);
    _speed = Random::Range(kLowestSpeed, kHighestSpeed);
    RandomizeModel();
    // Puts the car at its new start at once, rather than where the last trip ended.
    UpdateCar();
}

void Car::RandomizeModel() {
    const Model& model = AnyOf(carMeshes);
    meshFilter->sprite = model.body;
    for (SpriteRenderer* light : lightObjects) {
        light->sprite = model.lights;
    }
    for (size_t i = 0; i < wheels->wheels.size(); ++i) {
        wheels->wheels[i].pivot->SetLocalPosition(model.wheelPivots.at(i));
    }
    chasisTransform->SetLocalPosition(_chasisLocalPos);
    chasisTransform->SetLocalScale(
        {Random::Range(kSmallestBody, kLargestBody), Random::Range(kSmallestBody, kLargestBody), 1.0f});
    // Comes last, because the pivots sit on the body that was just moved and scaled.
    wheels->SetWheelsToPivots();
}

bool Car::UpdateCar() {
    _startTime += Time::Delta();
    // With a speed of 0.1 and the curve at 1, a trip takes 10 seconds.
    _positionTime += Time::Delta() * _speed * Cycle(*_velocityCurve, _startTime);
    GetNode().SetPosition(_laneToFollow->curves.front()->GetPoint(_positionTime));
    chasisTransform->SetLocalPosition(_chasisLocalPos + kUp * Cycle(bobbingCurve, _positionTime * tyuvalue));
    RenewSound();
    return _positionTime >= 1.0f;
}

void Car::RenewSound() {
    const Game& game = *Game::Instance();
    const auto width = float(Screen::Width());
    const float x = game.cameraManager->mainCamera->WorldToScreen(GetNode().Position()).x;
    // On a width of 1000, loudness is 1 at x 500, 0.5 at either edge and 0 from 500 beyond them.
    const float loudness = 1.0f - std::abs(x / width - 0.5f);
    if (loudness <= 0.0f || game.changingScene()) return;

    // At a speed of 0.1 the pitch climbs from 0.8 to 1.0 over the trip.
    const float pitch = kPitchAtRest + _speed - kPitchRiseOverTrip * Clamp01(1.0f - _positionTime);
    const float pan = AudioManager::GetPan(Clamp(x, 0.0f, width));
    _carSoundSource = AudioManager::PlayLoop(carSound, _carSoundSource, pan, loudness, pitch);
}
