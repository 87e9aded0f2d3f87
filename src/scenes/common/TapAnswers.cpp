/*
 * Makes drawings answer a finger, by giving them colliders measured from their ink and a TapAnswer
 * that names the motion, sound or stars to play. AnswerTaps serves props that move,
 * ScatterStarsUnderTaps pictures that do not. AddCarrier puts a node above a layer to take the
 * tap's motion, and CoverProps places a collider that stops fingers.
 */
#include "scenes/common/TapAnswers.h"

#include <optional>
#include <string>

#include "core/Layers.h"
#include "core/sound/SoundDefinitions.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "render/widgets/TapAnswer.h"

namespace {

// Small fingers aim roughly.
constexpr float kHitMargin = 1.15f;
// As flat as the drawing, so that whatever stands just before it is nearer.
constexpr float kHitDepth = 0.002f;
constexpr float kCoverDepth = 0.01f;

// The ink of `layer` and all below it, moved by `offset` into the prop's space.
void GatherInk(const Node& layer, const Vec3& offset, std::optional<Bounds>& ink) {
    if (const auto* renderer = layer.Get<SpriteRenderer>(); renderer && renderer->sprite) {
        Bounds area = renderer->sprite->LocalBounds();
        area.center += offset;
        if (ink) area.Include(*ink);
        ink = area;
    }
    // Only positions are added up, so a turned or scaled node would put the ink in the wrong
    // place.
    for (const Node* child : layer.Children())
        GatherInk(*child, offset + child->LocalPosition(), ink);
}

}  // namespace

TapAnswer& AnswerTaps(Node& prop, const TapLook& look) {
    std::optional<Bounds> ink;
    GatherInk(prop, {}, ink);
    // Siblings share the prop's parent, so the difference of positions leads into the prop's
    // space: 0.5 against 0.2 gives 0.3.
    for (const Node* sibling : look.alsoInked)
        GatherInk(*sibling, sibling->LocalPosition() - prop.LocalPosition(), ink);

    auto& answer = prop.Add<TapAnswer>();
    answer.inked = look.alsoInked;
    // A list that is not empty has to name the prop too; without siblings it stays empty.
    if (!answer.inked.empty()) answer.inked.push_back(&prop);
    // At least one sprite must have been found, or value() throws.
    answer.target = &prop.Add<BoxCollider>(Vec3(Vec2(ink.value().Size()) * kHitMargin, kHitDepth),
                                           ink->center - kForward * look.setBack);
    const auto* drawing = prop.Get<SpriteRenderer>();
    answer.onInkAlone = drawing && drawing->sprite && !drawing->sprite->inkMask.empty();
    // "clips/props#Hop" gives the file "clips/props" and the clip "Hop". Without a '#', both are
    // the whole text.
    const size_t hash = look.clip.find('#');
    Node& moving = look.moving ? *look.moving : prop;
    answer.motion = &moving.Add<ClipPlayer>(look.clip.substr(0, hash));
    answer.clip = look.clip.substr(hash + 1);
    answer.sound = SAEffect::Load(look.sound);
    return answer;
}

TapAnswer& ScatterStarsUnderTaps(Node& picture, const Rect& area, std::string_view stars, std::string_view sound,
                                 int sortOrder) {
    auto& answer = picture.Add<TapAnswer>();
    answer.target = &picture.Add<BoxCollider>(Vec3(area.Size(), kHitDepth), Vec3(area.Center(), 0.0f));
    answer.sound = SAEffect::Load(sound);
    auto& burst = picture.AddChild("Stars").Add<ParticleSystem>();
    burst.Configure(stars);
    burst.sortOrder = sortOrder;
    answer.sparkles = &burst;
    return answer;
}

Node& AddCarrier(Node& layer) {
    Node& parent = *Ref(layer.Parent());
    // Read before the carrier joins the siblings, so that it can take the layer's place among
    // them.
    const int place = layer.SiblingIndex();
    Node& carrier = parent.AddChild(layer.name + " carrier", layer.LocalPosition());
    carrier.SetLocalRotation(layer.LocalRotation());
    carrier.SetLocalScale(layer.LocalScale());
    carrier.SetSiblingIndex(place);
    // The carrier has the whole pose now. The layer is reset below it, or the pose would count
    // twice.
    layer.SetParent(&carrier, Node::Keep::LocalPose);
    layer.SetLocalPosition({});
    layer.SetLocalRotation({});
    layer.SetLocalScale(Vec3(1.0f));
    return carrier;
}

void CoverProps(Node& drawing, float setBack) {
    // Measures the drawing's own sprite alone, without its children and without a margin for
    // fingers.
    const Bounds ink = Ref(drawing.Get<SpriteRenderer>())->sprite->LocalBounds();
    Node& cover = drawing.AddChild("cover");
    cover.layer = Layers::Cover;
    cover.Add<BoxCollider>(Vec3(Vec2(ink.Size()), kCoverDepth), ink.center - kForward * setBack);
}

void AnswerTapsOfAll(Node& drawing, std::span<const PropAnswer> props, bool carried) {
    for (const PropAnswer& prop : props) {
        Node& layer = drawing.Require(prop.path);
        // A carrier changes nothing about the hit area, which is measured from the layer itself.
        AnswerTaps(layer, {prop.clip, prop.sound, carried ? &AddCarrier(layer) : nullptr});
    }
}
