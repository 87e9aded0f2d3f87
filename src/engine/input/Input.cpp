/*
 * Collects reports as they arrive and turns them into one steady picture per frame. Press, Move,
 * Lift, SetKey and the back functions only queue; BeginFrame applies the queue to the contacts and
 * keys and publishes the lists that the readers return until the next one. There are two views:
 * the raw one has everything, while the game's leaves out what is captured.
 */
#include "engine/input/Input.h"

#include <set>
#include <vector>

namespace Input {
namespace {

struct Report {
    FingerPhase phase;
    int64_t key;
    Vec2 position;
};

struct Contact {
    int64_t key;
    Finger finger;
    // Decided when the finger lands and only ever switched off, so one that began under a capture
    // stays hidden from the game after the capture ends.
    bool shownToGame;
};

struct State {
    std::vector<Report> reports;
    std::vector<Contact> contacts;
    std::vector<Finger> forGame;
    std::vector<Finger> raw;
    std::vector<std::pair<Key, bool>> keyReports;
    std::set<Key> keysHeld;
    std::set<Key> keysPressed;
    bool backWaiting = false;
    bool back = false;
    bool backReleaseWaiting = false;
    bool backReleased = false;
    bool backForGame = false;
    bool captured = false;
} state;

// Kept outside `state`, so that Reset does not upset the count of Capture objects that are still
// alive.
int captures = 0;

// Ids are reused: with 0 and 2 on the screen, the next finger gets 1.
int LowestFreeId() {
    int id = 0;
    while (std::ranges::any_of(state.contacts, [id](const Contact& contact) { return contact.finger.id == id; })) {
        ++id;
    }
    return id;
}

// False when the finger has had its phase for this frame, and the report must wait.
bool Apply(const Report& report) {
    const auto contact = std::ranges::find(state.contacts, report.key, &Contact::key);
    if (contact == state.contacts.end()) {
        if (report.phase == FingerPhase::Began) {
            state.contacts.push_back({report.key, {LowestFreeId(), report.position}, !Captured()});
        }
        // A move or lift of an unknown finger is used up without effect.
        return true;
    }
    Finger& finger = contact->finger;
    // A new press under the same key also waits here, until BeginFrame has removed the lifted
    // contact.
    if (finger.phase == FingerPhase::Began || finger.Lifted()) return false;
    // A lift after a move in the same frame waits too, so that a slow frame does not swallow the end of a stroke.
    if (report.phase == FingerPhase::Ended && finger.phase == FingerPhase::Moved) return false;
    if (report.phase == FingerPhase::Ended) {
        // A lift carries no position, so the finger ends where it last was.
        finger.phase = FingerPhase::Ended;
    } else if (report.position != finger.position) {
        finger.phase = FingerPhase::Moved;
        // Several moves in one frame add up: from x 0 to 3 and then to 5 gives a delta of 5.
        finger.delta += report.position - finger.position;
        finger.position = report.position;
    }
    return true;
}

// A key that goes down and up within a frame counts as pressed but not as held. A repeated down of
// a held key is no new press.
void ApplyKeys() {
    state.keysPressed.clear();
    for (const auto& [key, down] : std::exchange(state.keyReports, {})) {
        if (!down) {
            state.keysHeld.erase(key);
        } else if (state.keysHeld.insert(key).second) {
            state.keysPressed.insert(key);
        }
    }
}

void Publish() {
    state.raw.clear();
    state.forGame.clear();
    for (Contact& contact : state.contacts) {
        state.raw.push_back(contact.finger);
        if (!contact.shownToGame) continue;
        state.forGame.push_back(contact.finger);
        if (!Captured()) continue;
        // The game sees one Cancelled, so that it can drop its gesture, and then nothing more of
        // this finger. Only the copy is changed; the raw finger goes on.
        state.forGame.back().phase = FingerPhase::Cancelled;
        contact.shownToGame = false;
    }
    state.back = std::exchange(state.backWaiting, false);
    // A release that arrives along with its press is held back a frame, so the two are never seen
    // together.
    state.backReleased = !state.back && std::exchange(state.backReleaseWaiting, false);
    state.backForGame = state.back && !Captured();
}

}  // namespace

std::span<const Finger> Fingers() {
    return state.forGame;
}

bool BackPressed() {
    return state.backForGame;
}

bool KeyPressed(Key key) {
    return state.keysPressed.contains(key);
}

bool KeyHeld(Key key) {
    return state.keysHeld.contains(key);
}

void SetCaptured(bool captured) {
    state.captured = captured;
}

Capture::Capture() {
    ++captures;
}

Capture::~Capture() {
    --captures;
}

bool Captured() {
    return state.captured || captures > 0;
}

std::span<const Finger> RawFingers() {
    return state.raw;
}

bool RawBackPressed() {
    return state.back;
}

bool RawBackReleased() {
    return state.backReleased;
}

void Press(int64_t key, Vec2 position) {
    state.reports.push_back({FingerPhase::Began, key, position});
}

void Move(int64_t key, Vec2 position) {
    state.reports.push_back({FingerPhase::Moved, key, position});
}

void Lift(int64_t key) {
    state.reports.push_back({FingerPhase::Ended, key, {}});
}

void PressBack() {
    state.backWaiting = true;
}

void ReleaseBack() {
    state.backReleaseWaiting = true;
}

void SetKey(Key key, bool down) {
    state.keyReports.emplace_back(key, down);
}

void BeginFrame() {
    // Lifted fingers were shown for one frame and go now, which frees their ids before new presses
    // are applied.
    std::erase_if(state.contacts, [](const Contact& contact) { return contact.finger.Lifted(); });
    for (Contact& contact : state.contacts) {
        contact.finger.phase = FingerPhase::Still;
        contact.finger.delta = {};
    }
    // Once one of a finger's reports waits, the rest of them wait behind it, so that they keep their order.
    std::vector<int64_t> waiting;
    // Takes the queue out first, as waiting reports are put back into it. A press, a move and a
    // lift that arrive together show as Began, Moved and Ended in three successive frames.
    for (const Report& report : std::exchange(state.reports, {})) {
        if (std::ranges::find(waiting, report.key) == waiting.end() && Apply(report)) continue;
        state.reports.push_back(report);
        waiting.push_back(report.key);
    }
    ApplyKeys();
    Publish();
}

void Reset() {
    state = {};
}

}  // namespace Input
