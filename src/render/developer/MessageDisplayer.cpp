/*
 * Keeps a short list of timed messages and draws it in immediate mode at the bottom of the screen.
 * DisplayMessage adds or rewrites entries, the RemoveExpired coroutine takes out old ones, and
 * OnGUI draws what is left.
 */
#include "render/developer/MessageDisplayer.h"

#include "engine/app/Screen.h"
#include "engine/base/Time.h"
#include "engine/immediate/Immediate.h"
#include "engine/immediate/ImmediateLayer.h"
#include "engine/scene/Node.h"
#include "engine/task/Wait.h"

namespace {

// Adding the clock's comparatively tiny value to the largest float leaves it unchanged, so a
// message shown for this long neither expires nor gives way in MakeRoom.
constexpr float kNever = std::numeric_limits<float>::max();
constexpr float kMargin = 5.0f;
// The plate reaches far past the right and bottom edges of the screen, so that only its top edge shows.
constexpr float kPlateWidths = 1.7f;
constexpr float kPlateHeights = 14.0f;

}  // namespace

void MessageDisplayer::Init() {
    // OnCreate calls this too, so a second call does nothing.
    if (std::exchange(inited, true)) return;
    if (_instance) return GetNode().Destroy();
    _instance = this;
    GetNode().KeepAcrossScenes();
    GetNode().Add<ImmediateLayer>(Delegate<>(this, &MessageDisplayer::OnGUI));
    StartChecker();
}

// A known id gets new text and a new end time but keeps its place in the list. Any other id, such
// as the default -1, adds a message under the next counter value, so callers must keep the
// returned id.
int MessageDisplayer::DisplayMessage(std::string message, float time, int id) {
    MakeRoom(id);
    auto entry = std::ranges::find(activeMessages, id, &Message::id);
    if (entry == activeMessages.end()) {
        // Messages that never expire give way only when nothing else can.
        if (!activeMessages.empty() && int(activeMessages.size()) >= maxNumberOfMessages) {
            // The check for an empty list matters with a maximum of 0, where erasing begin() would
            // be undefined.
            activeMessages.erase(activeMessages.begin());
        }
        entry = activeMessages.insert(activeMessages.end(), {.id = messageCounter++});
    }
    entry->message = std::move(message);
    entry->endTime = float(Time::Real()) + time;
    return entry->id;
}

// Removes the oldest messages that can expire until one more fits: 10 entries with a maximum of 10
// become 9. It gives up when only lasting messages and the kept one remain.
void MessageDisplayer::MakeRoom(int keptId) {
    while (int(activeMessages.size()) >= maxNumberOfMessages) {
        const auto oldest = std::ranges::find_if(
            activeMessages, [keptId](const Message& entry) { return entry.endTime < kNever && entry.id != keptId; });
        if (oldest == activeMessages.end()) return;
        activeMessages.erase(oldest);
    }
}

void MessageDisplayer::Show(bool show) {
    GetNode().SetActive(show);
}

void MessageDisplayer::Toggle() {
    Show(!GetNode().ActiveSelf());
}

void MessageDisplayer::StartChecker() {
    // Both Init and OnEnable come here; the check keeps a second loop from starting beside a
    // running one.
    if (checkerCoroutine.Done()) checkerCoroutine = RemoveExpired();
}

void MessageDisplayer::StopChecker() {
    checkerCoroutine.Cancel();
}

Task<> MessageDisplayer::RemoveExpired() {
    while (true) {
        std::erase_if(activeMessages, [](const Message& entry) { return entry.endTime < Time::Real(); });
        // A message can outstay its time by about one interval: with looks at 10.0 s and 10.5 s,
        // one that ends at 10.1 s goes at 10.5 s.
        co_await Wait::RealSeconds(frequency);
    }
}

void MessageDisplayer::OnGUI() const {
    if (activeMessages.empty()) return;
    const Vec2 screen = Screen::Size();
    // One spare line stays free below the text. Three messages of height 20 take 80, so on a
    // screen 1000 high they start at 920, 940 and 960.
    const float height = startRect.height * float(activeMessages.size() + 1);
    Rect line{0.0f, screen.y - height, screen.x, height};
    Immediate::Box({-kMargin, line.y - kMargin, kPlateWidths * screen.x, kPlateHeights * height + kMargin});
    for (const Message& entry : activeMessages) {
        Immediate::Label(line, entry.message);
        line.y += startRect.height;
    }
}
