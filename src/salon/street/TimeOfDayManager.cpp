/*
 * Tints and fills the street for the hour, lays weather over it, and undoes this in Unsetup. Setup
 * saves the materials' colours before changing them, then places the look and after it the
 * weather, whose tint builds on the look's. Date, weather and darkness are static and so outlive a
 * single component.
 */
#include "salon/street/TimeOfDayManager.h"

#include "core/game/Game.h"
#include "engine/app/App.h"
#include "engine/assets/Resources.h"
#include "engine/base/Time.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/math/Random.h"
#include "salon/set/BackgroundManager.h"

namespace {

constexpr double kWeatherSeconds = 30.0;

void Remove(Ref<Node>& placed) {
    // Emptying the reference first makes a second call do nothing.
    if (Node* node = std::exchange(placed, nullptr)) node->Destroy();
}

void Restore(std::shared_ptr<Material>& material, const Color& color) {
    if (material) std::exchange(material, nullptr)->SetMainColor(color);
}

}  // namespace

void TimeOfDayManager::Setup(Node& parent) {
    if (!enableTimeOfDay) return;
    App::ForgetAtEnd(&TimeOfDayManager::ForgetRun);
    const BackgroundManager& backdrop = *Game::Instance()->backgroundManager;
    _backgroundMaterial = backdrop.tintMaterial;
    _skyMaterial = backdrop.skyTintMaterial;
    _backgroundMaterialOriginalColor = _backgroundMaterial->MainColor();
    _skyMaterialOriginalColor = _skyMaterial->MainColor();
    darkDayTime = false;

    const Time::LocalDate now = Time::Local();
    // A date set beforehand is kept. Unsetup clears it, so it serves one visit.
    if (_hour == -1) _hour = now.hour;
    if (_day == -1) _day = now.day;
    if (_month == -1) _month = now.month;

    if (!timeOfDays.empty()) PlaceLook(parent);
    if (Time::Real() - lastWeatherUpdateTime >= kWeatherSeconds) DrawWeather();
    if (currentWeather) PlaceWeather(parent);
}

void TimeOfDayManager::PlaceLook(Node& parent) {
    // Finds the first later start and steps back one. With starts at 6, 12 and 20, hour 14 gives
    // 12, while hour 3 has nothing before it and wraps to 20. This relies on the list being
    // sorted.
    const auto next = std::ranges::find_if(timeOfDays, [](const auto& look) { return look.startTime > float(_hour); });
    const TimeOfDayContent& current = next == timeOfDays.begin() ? timeOfDays.back() : *std::prev(next);
    const auto look = Resources<TimeOfDayDescriptor>::Load(resourcesFolderName + current.name);
    if (!look) return;

    _timeOfDayInstance = &look->scenery.Instantiate(Vec3(), Quat(), &parent);
    BackgroundManager& backdrop = *Game::Instance()->backgroundManager;
    backdrop.skyMeshFilter->sprite = look->backgroundMesh;
    if (backdrop.sun) backdrop.sun->SetActive(look->daySun);
    _backgroundMaterial->SetMainColor(look->tintColor);
    // Either the look or the weather can make it dark, and neither can undo the other.
    darkDayTime |= look->dark;
}

void TimeOfDayManager::DrawWeather() {
    // Stamped even if no weather has any weight, so an empty result also lasts the 30 seconds.
    lastWeatherUpdateTime = Time::Real();
    const auto weightOf = [](const WeatherContent& weather) {
        return std::max(weather.GetProbability(_month, _day), 0.0f);
    };
    float total = 0.0f;
    for (const WeatherContent& weather : weathers) {
        total += weightOf(weather);
    }

    const float lot = Random::Range(0.0f, total);
    float sum = 0.0f;
    currentWeather.reset();
    for (const WeatherContent& weather : weathers) {
        sum += weightOf(weather);
        // With weights 0, 3 and 1, a lot of 3.5 passes the sums 0 and 3 and takes the third. The
        // first test keeps a lot of 0 from choosing a weather without weight.
        if (sum <= 0.0f || sum < lot) continue;
        currentWeather = weather;
        return;
    }
}

void TimeOfDayManager::PlaceWeather(Node& parent) {
    const auto weather = Resources<WeatherDescriptor>::Load(resourcesFolderName + currentWeather->name);
    if (!weather) return;

    _weatherInstance = &weather->scenery.Instantiate(Vec3(), Quat(), &parent);
    _backgroundMaterial->SetMainColor(_backgroundMaterial->MainColor() * weather->tintColor);
    _skyMaterial->SetMainColor(weather->tintColor);
    darkDayTime |= weather->dark;
}

void TimeOfDayManager::Unsetup() {
    if (!enableTimeOfDay) return;
    _hour = _day = _month = -1;
    Restore(_backgroundMaterial, _backgroundMaterialOriginalColor);
    Restore(_skyMaterial, _skyMaterialOriginalColor);
    Remove(_timeOfDayInstance);
    Remove(_weatherInstance);
    if (Node* sun = Game::Instance()->backgroundManager->sun) sun->SetActive(true);
}

void TimeOfDayManager::ForgetRun() {
    darkDayTime = false;
    currentWeather.reset();
    _hour = _day = _month = -1;
    lastWeatherUpdateTime = -kInfinity;
}

void TimeOfDayManager::OnPause(bool /*paused*/) {
    // Minus infinity makes any elapsed time long enough. Pausing and resuming both set it.
    lastWeatherUpdateTime = -kInfinity;
}
