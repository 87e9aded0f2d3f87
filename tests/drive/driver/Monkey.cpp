/*
 * Plays at random with three independent fingers, each either idle or in the middle of a Gesture.
 * Play gives every finger its turn and then steps the game once. It talks to Input directly,
 * because the driver's Down, Move and Up each spend a frame, which would keep fingers from acting
 * together. The order of the random draws matters: changing it changes what a given seed plays.
 */
#include "drive/driver/Monkey.h"

#include "core/game/Game.h"
#include "drive/driver/Driver.h"
#include "drive/driver/GameView.h"
#include "engine/app/Screen.h"
#include "engine/input/Input.h"

namespace {

// The fingers are 2000 to 2002, apart from the 1000 that the driver taps with.
constexpr int kFirstKey = 2000;
// The chance, in each frame, that an idle finger comes down.
constexpr std::array kEagerness{0.1f, 0.006f, 0.002f};
// At 60 frames a second, about one press in 83 s.
constexpr float kBackKeyChance = 0.0002f;
constexpr float kDotsHeight = 0.945f;

Vec2 ToPixels(Vec2 place) {
    // Jitter may carry a place past the edge, so it is clamped, and scaled to the last pixel: in a
    // window 540 wide, 1.01 gives 539.
    return Vec2(Clamp01(place.x), 1.0f - Clamp01(place.y)) * (Screen::Size() - 1.0f);
}

}  // namespace

void Monkey::Play(float seconds) {
    for (int frames = RoundToInt(seconds * 60.0f); frames > 0; --frames) {
        for (int finger = 0; finger < int(_gestures.size()); ++finger) {
            MoveFinger(finger);
        }
        // In the menu the back key would quit.
        if (Chance(kBackKeyChance) && Game::Instance() && !Game::Instance()->changingScene()) {
            Input::PressBack();
            Input::ReleaseBack();
        }
        _driver.Step();
    }
    for (int finger = 0; finger < int(_gestures.size()); ++finger) {
        Input::Lift(kFirstKey + finger);
    }
    _gestures = {};
    _driver.Step(2);
}

void Monkey::MoveFinger(int finger) {
    std::optional<Gesture>& gesture = _gestures[size_t(finger)];
    if (!gesture) {
        if (Chance(kEagerness[size_t(finger)])) Begin(finger);
        return;
    }
    // Even a gesture drawn with 0 frames is lifted only at the finger's next turn, so the game
    // sees it down for one frame.
    if (--gesture->framesLeft < 0) {
        Input::Lift(kFirstKey + finger);
        gesture.reset();
        return;
    }
    if (gesture->speed == 0.0f) return;
    // Begin sets the goal to the starting point, so a drag picks its first real goal here.
    if (gesture->at == gesture->goal) gesture->goal = PickPlace();
    gesture->at = MoveTowards(gesture->at, gesture->goal, gesture->speed);
    Input::Move(kFirstKey + finger, ToPixels(gesture->at));
}

void Monkey::Begin(int finger) {
    const Vec2 place = PickPlace();
    const bool tap = Chance(0.5f);
    // Half of all gestures are taps, 7.5% holds and the remaining 42.5% drags.
    const bool hold = !tap && Chance(0.15f);
    const float speed = tap || hold ? 0.0f : Between(0.003f, 0.06f);
    const int frames = int(tap ? Between(0.0f, 8.0f) : Between(5.0f, hold ? 200.0f : 120.0f));
    _gestures[size_t(finger)] = {place, place, speed, frames};
    Input::Press(kFirstKey + finger, ToPixels(place));
}

Vec2 Monkey::PickPlace() {
    GameView::Places places = GameView::FindPlaces();
    // Visits should last long enough for things to happen in them.
    if (Chance(0.9f)) places.erase("back");
    if (Chance(0.06f)) return {Between(0.05f, 0.95f), kDotsHeight};
    // The empty map must be caught here, or the modulo below would divide by zero.
    if (places.empty() || Chance(0.3f)) return {Between(0.0f, 1.0f), Between(0.0f, 1.0f)};
    const Vec2 place = std::next(places.begin(), long(_random() % places.size()))->second;
    return place + Vec2{Between(-0.015f, 0.015f), Between(-0.015f, 0.015f)};
}

float Monkey::Between(float low, float high) {
    return std::uniform_real_distribution(low, high)(_random);
}
