/*
 * Registers a template under ParentalLock::kResourceName whose builder puts a swipe recognizer and
 * the lock on one node and links the two.
 */
#include "engine/assets/Resources.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/Template.h"
#include "scenes/gates/Gates.h"
#include "services/gates/ParentalLock.h"

namespace {

constexpr float kTexelsPerPixel = 4.0f;  // the picture is drawn for the large size

ParentalLock& BuildSwipeGate(Node& node) {
    auto& recognizer = node.Add<SwipeRecognizer>();
    auto& gate = node.Add<ParentalLock>();
    gate.recognizer = &recognizer;
    gate.background = Texture::Load("art/ui/parental-lock");
    // The size follows the texture, so the picture has to be loaded first: 2048 texels of width
    // give 512.
    gate.backgroundSize = Vec2(gate.background->Width(), gate.background->Height()) / kTexelsPerPixel;
    return gate;
}

}  // namespace

void RegisterSwipeGate() {
    Resources<Template<ParentalLock>>::Register(ParentalLock::kResourceName, [] {
        return std::make_shared<Template<ParentalLock>>(ParentalLock::kResourceName, BuildSwipeGate);
    });
}
