/*
 * Turns raw fingers into press, drag, release and click calls. A finger that begins on a graphic
 * gets a contact, which settles its canvas and handlers until it lifts, vanishes or the canvas
 * stops listening. Each dispatch follows the existing contacts before it begins new ones, so a new
 * finger isn't followed in the frame it went down.
 */
#include "engine/ui/Pointer.h"

#include "engine/app/Screen.h"
#include "engine/base/Guarded.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selection.h"

namespace Ui {
namespace {

constexpr float kDragThresholdInches = 0.06f;

// A finger that went down on a canvas.
struct Contact {
    Pointer pointer;
    Ref<Canvas> canvas;
    Ref<PointerHandler> pressed;
    Ref<PointerHandler> dragged;
    bool dragging = false;
};

std::map<int, Contact> contacts;

PointerHandler* HandlerAbove(const Graphic* graphic, bool (PointerHandler::*takes)() const) {
    for (const Node* node = graphic ? &graphic->GetNode() : nullptr; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            if (handler && handler->IsLive() && (handler->*takes)()) return handler;
        }
        // The canvas's own node is still searched, but nothing above it. So a press in a
        // dropdown's list doesn't reach the dropdown that the list hangs below.
        if (node->Get<Canvas>()) break;
    }
    return nullptr;
}

void Send(PointerHandler* handler, void (PointerHandler::*event)(const Pointer&), const Pointer& pointer) {
    if (handler) Guarded("The screen UI", [&] { (handler->*event)(pointer); });
}

void Begin(const Finger& finger) {
    // Comes before the press is sent: a touch on nothing clears the selection, and a control that
    // is pressed can then select itself.
    Select(nullptr);
    const Graphic* hit = Canvas::Pick(finger.position);
    if (!hit) return;
    Contact& contact = contacts[finger.id] = {.pointer = {finger.id, finger.position, {}, finger.position},
                                              .canvas = hit->GetNode().GetInParents<Canvas>(),
                                              .pressed = HandlerAbove(hit, &PointerHandler::TakesPresses),
                                              .dragged = HandlerAbove(hit, &PointerHandler::TakesDrags)};
    Send(contact.pressed, &PointerHandler::OnPress, contact.pointer);
}

void Move(Contact& contact) {
    Pointer& pointer = contact.pointer;
    if (!contact.dragged) return;
    if (!contact.dragging) {
        const Vec2 travelled = pointer.position - pointer.pressPosition;
        // The threshold is a physical distance, so it feels alike on any screen: at 160 dots per
        // inch it is 9.6 pixels.
        if (Length(travelled) < kDragThresholdInches * Screen::Dpi()) return;
        contact.dragging = true;
        pointer.delta = travelled;
        // When a scroll view takes the finger from a button, the button is released and forgotten,
        // so End sends it neither a second release nor a click. A slider that takes both keeps its
        // press.
        if (contact.pressed.Get() != contact.dragged.Get()) {
            Send(std::exchange(contact.pressed, nullptr), &PointerHandler::OnRelease, pointer);
        }
        Send(contact.dragged, &PointerHandler::OnBeginDrag, pointer);
    }
    Send(contact.dragged, &PointerHandler::OnDrag, pointer);
}

void End(const Contact& contact, bool mayClick) {
    const Pointer& pointer = contact.pointer;
    Send(contact.pressed, &PointerHandler::OnRelease, pointer);
    // Picks again where the finger lifted, so sliding off a button cancels its click. Both sides
    // can be null after a drag took over, and Send then does nothing.
    if (mayClick && HandlerAbove(Canvas::Pick(pointer.position), &PointerHandler::TakesPresses) == contact.pressed) {
        Send(contact.pressed, &PointerHandler::OnClick, pointer);
    }
    if (contact.dragging) Send(contact.dragged, &PointerHandler::OnEndDrag, pointer);
}

// False when the contact is over.
bool Follow(Contact& contact, std::span<const Finger> fingers) {
    const auto finger = std::ranges::find(fingers, contact.pointer.id, &Finger::id);
    const Canvas* canvas = contact.canvas;
    const bool listening = canvas && canvas->IsLive() && (canvas->readsRawInput || !Input::Captured());
    // A finger that begins anew under a known id ends the old contact without a click;
    // DispatchPointers then starts a fresh one.
    if (!listening || finger == fingers.end() || finger->phase == FingerPhase::Began) {
        End(contact, false);
        return false;
    }
    contact.pointer.position = finger->position;
    contact.pointer.delta = finger->delta;
    if (finger->delta != Vec2()) Move(contact);
    if (finger->Lifted()) End(contact, finger->phase == FingerPhase::Ended);
    return !finger->Lifted();
}

}  // namespace

void DispatchPointers() {
    const std::span<const Finger> fingers = Input::RawFingers();
    for (auto entry = contacts.begin(); entry != contacts.end();) {
        entry = Follow(entry->second, fingers) ? std::next(entry) : contacts.erase(entry);
    }
    for (const Finger& finger : fingers) {
        if (finger.phase == FingerPhase::Began) Begin(finger);
    }
}

}  // namespace Ui
