#include "render/widgets/TapAnswer.h"

#include "core/Layers.h"
#include "core/sound/AudioManager.h"
#include "core/touch/SimplyTouch.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"

namespace {

constexpr float kTouchRayLength = 100.0f;
// What takes a finger before a prop behind it: icons and tools, worn things, the magnifier, the character, and the
// scenery that hides the prop.
constexpr LayerMask kInFront = LayerBit(Layers::ToolIcon) | LayerBit(Layers::Accessory) | LayerBit(Layers::Magnifier) |
                               LayerBit(Layers::Character) | LayerBit(Layers::Cover);
// Props of one drawing lie this close: the one drawn later is in front.
constexpr float kSameDepth = 0.001f;

// Whether a camera that draws over the props, such as that of the back button, the dots or the shelf, has a button
// under the finger.
bool OnInterface(const STTouch& touch) {
    const Camera* main = Ref(SimplyTouch::Instance())->MainCamera;
    for (const Camera* camera : Camera::Live()) {
        if (camera->target || camera->order <= main->order) continue;
        if (Collider::RaycastScene(touch.ToRay(camera), kTouchRayLength, camera->layers)) return true;
    }
    return false;
}

// The chain of nodes from the top of the scene down to `node`.
std::vector<const Node*> Lineage(const Node& node) {
    std::vector<const Node*> chain;
    for (const Node* step = &node; step; step = step->Parent())
        chain.insert(chain.begin(), step);
    return chain;
}

// Whether `node` comes after `other` in their drawing, and so is drawn over it. A layer carried by another comes after
// it.
bool DrawnAfter(const Node& node, const Node& other) {
    const std::vector<const Node*> mine = Lineage(node);
    const std::vector<const Node*> theirs = Lineage(other);
    for (size_t depth = 1; depth < std::min(mine.size(), theirs.size()); ++depth) {
        if (mine[depth] != theirs[depth]) return mine[depth]->SiblingIndex() > theirs[depth]->SiblingIndex();
    }
    return mine.size() > theirs.size();
}

// Whether the ray meets the layer's drawing on its ink, as the sprite tells it.
bool MeetsInk(const SpriteRenderer& layer, const Ray& ray) {
    const Sprite* sprite = layer.sprite.get();
    if (!sprite) return false;
    const Node& node = layer.GetNode();
    const Vec3 from = node.PointToLocal(ray.origin);
    const Vec3 along = node.VectorToLocal(ray.direction);
    if (along.z == 0.0f) return false;
    const Vec3 point = from - along * (from.z / along.z);
    const Rect& area = sprite->area;
    return sprite->TouchesInk(1.0f - (point.x - area.x) / area.width, 1.0f - (point.y - area.y) / area.height);
}

}  // namespace

void TapAnswer::OnStart() {
    if (SimplyTouch* router = SimplyTouch::Instance())
        router->AddTouchDelegate({this, &TapAnswer::OnTouch}, STTouchPriority::lowestPriority);
}

void TapAnswer::OnDestroy() {
    if (SimplyTouch* router = SimplyTouch::Instance()) router->RemoveTouchDelegate({this, &TapAnswer::OnTouch});
}

void TapAnswer::OnTouch(TouchList& touches) {
    if (!target || !IsLive()) return;
    for (const STTouch* touch : touches) {
        if (touch->State != STTouchState::Press) continue;
        const Ray ray = touch->ToRay();
        const std::optional<RayHit> hit = target->Raycast(ray, kTouchRayLength);
        if (!hit || Collider::RaycastScene(ray, hit->distance, kInFront) || (onInkAlone && !InkUnder(ray))) continue;
        if (!BehindAnotherProp(ray, hit->distance) && !OnInterface(*touch)) return Answer(*touch, hit->point);
    }
}

bool TapAnswer::BehindAnotherProp(const Ray& ray, float distance) const {
    std::optional<bool> mine;
    for (const RayHit& other : Collider::RaycastAll(ray)) {
        const Node& prop = other.collider->GetNode();
        const auto* answer = prop.Get<TapAnswer>();
        if (&prop == &GetNode() || !answer || answer->target != other.collider.Get() || !answer->IsLive()) continue;
        if (!mine) mine = InkUnder(ray);
        const bool theirs = answer->InkUnder(ray);
        if (theirs != *mine) {
            if (theirs) return true;
            continue;
        }
        if (other.distance < distance - kSameDepth ||
            (other.distance <= distance + kSameDepth && DrawnAfter(prop, GetNode())))
            return true;
    }
    return false;
}

bool TapAnswer::InkUnder(const Ray& ray) const {
    const std::vector<const Node*> own = inked.empty() ? std::vector<const Node*>{&GetNode()} : inked;
    for (const Node* layer : own) {
        for (const SpriteRenderer* drawing : layer->AllInChildren<SpriteRenderer>()) {
            if (MeetsInk(*drawing, ray)) return true;
        }
    }
    return false;
}

void TapAnswer::Answer(const STTouch& touch, const Vec3& where) const {
    if (motion) motion->Restart(clip);
    if (sparkles) {
        sparkles->GetNode().SetPosition(where);
        sparkles->Play();
    }
    AudioManager::PlayEffect(sound, AudioManager::GetPan(touch.Position.x));
}
