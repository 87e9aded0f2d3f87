#pragma once

#include <span>

#include "engine/math/Math.h"

enum class FingerPhase { Began, Moved, Still, Ended, Cancelled };

struct Finger {
    int id = 0;     // the lowest number that was free when it went down
    Vec2 position;  // pixels from the bottom left
    Vec2 delta;     // since the last frame
    FingerPhase phase = FingerPhase::Began;

    [[nodiscard]] bool Lifted() const { return phase == FingerPhase::Ended || phase == FingerPhase::Cancelled; }
};

// The keys that the developer tools use.
enum class Key { A, D, Q, S, W, Up, Down };

// This frame's fingers and keys. The mouse counts as a finger. A finger has one phase a frame, so a lift in the frame
// of its press, or of a move, waits for the next. Main thread only.
namespace Input {

std::span<const Finger> Fingers();
// True in the frame in which the back key (Escape) went down.
bool BackPressed();
// True in the frame in which it went down.
bool KeyPressed(Key key);
bool KeyHeld(Key key);

// While an overlay has captured the input, the game sees its fingers cancelled and then nothing; the overlay reads
// the Raw forms.
void SetCaptured(bool captured);
// Keeps the input captured for as long as it exists, whatever other overlays do.
class Capture {
public:
    Capture();
    Capture(const Capture&) = delete;
    ~Capture();
};
bool Captured();
std::span<const Finger> RawFingers();
bool RawBackPressed();
// True in the frame in which the back key came up. Only the gates need it, and the game never sees it.
bool RawBackReleased();

// For the window and the play driver: events that count from the next frame. `key` tells fingers apart.
void Press(int64_t key, Vec2 position);
void Move(int64_t key, Vec2 position);
void Lift(int64_t key);
void PressBack();
// Counts from the frame after its press when both come before one frame.
void ReleaseBack();
void SetKey(Key key, bool down);

// For the app.
void BeginFrame();
void Reset();

}  // namespace Input
