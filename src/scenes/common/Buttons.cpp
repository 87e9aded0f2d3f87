/*
 * Builds world-space buttons from a drawing, a collider round its ink, and shared curves and
 * sounds. AddButtonNode makes the node, the caller adds the button class, and Dress fills in what
 * both kinds have in common before the curves of the one kind are loaded. Dressing adds a drawing
 * and a collider, so a button is dressed once.
 */
#include "scenes/common/Buttons.h"

#include "core/sound/SoundDefinitions.h"
#include "engine/gfx/Art.h"
#include "engine/gfx/Sprite.h"
#include "engine/physics/Collider.h"

namespace {

// Small fingers aim roughly.
constexpr float kHitMargin = 1.25f;
constexpr float kHitDepth = 0.05f;

BoxCollider& AddHitArea(Node& node, std::string_view art) {
    // Grows to the box round all the layers that have a picture, each moved to its pivot. Art
    // without any picture makes value() throw. Ink 0.2 m wide gives a collider 0.25 m wide.
    std::optional<Bounds> ink;
    const std::shared_ptr<Art> drawing = Art::Load(art);
    for (const Art::Layer& layer : drawing->layers) {
        if (!layer.sprite) continue;
        Bounds area = layer.sprite->LocalBounds();
        area.center += layer.pivot;
        if (ink) area.Include(*ink);
        ink = area;
    }
    return node.Add<BoxCollider>(Vec3(Vec2(ink.value().Size()) * kHitMargin, kHitDepth), ink->center);
}

Node& AddButtonNode(Node& parent, std::string_view art, const Vec3& localPosition) {
    // "ui/play" names the node "play". Without a slash, npos + 1 wraps round to 0 and the whole
    // name is kept.
    return parent.AddChild(std::string(art.substr(art.rfind('/') + 1)), localPosition);
}

void Dress(UiScalingButton& button, std::string_view art) {
    Node& node = button.GetNode();
    button.buttonTransform = &AddArt(node, art);
    // Sits on the button's node, not on the drawing below it, so scaling the drawing leaves the
    // hit area as it is.
    button.ccCollider = &AddHitArea(node, art);

    button.scaleInCurve = Curve::Load("curves/buttons#scaleIn");
    button.scaleOutCurve = Curve::Load("curves/buttons#scaleOut");
    button.appearCurve = Curve::Load("curves/buttons#appear");
    button.removeCurve = Curve::Load("curves/buttons#remove");
    button.inSound = SAEffect::Load("audio/ui#buttonIn");
    button.outSound = SAEffect::Load("audio/ui#buttonOut");
    button.pressSound = SAEffect::Load("audio/ui#buttonPress");
    button.appearSound = SAEffect::Load("audio/ui#buttonAppear");
}

}  // namespace

void DressCurveButton(UiAnimationCurveButton& button, std::string_view art) {
    Dress(button, art);
    button.removeByPressCurve = Curve::Load("curves/buttons#removeByPress");
    button.idlingCurve = Curve::Load("curves/buttons#idling");
}

UiAnimationCurveButton& AddCurveButton(Node& parent, std::string_view art, const Vec3& localPosition) {
    auto& button = AddButtonNode(parent, art, localPosition).Add<UiAnimationCurveButton>();
    DressCurveButton(button, art);
    return button;
}

UiAnimationCurveRotationButton& AddSpinningButton(Node& parent, std::string_view art, const Vec3& localPosition) {
    auto& button = AddButtonNode(parent, art, localPosition).Add<UiAnimationCurveRotationButton>();
    Dress(button, art);
    // Takes the place of the removeByPress and idling curves, which this kind does not get here.
    button.rotationCurve = Curve::Load("curves/buttons#rotation");
    button.rotationLoopSound = SALoop::Load("audio/ui#spinLoop");
    button.rotationLoopStopSound = SAEffect::Load("audio/ui#spinStop");
    return button;
}
