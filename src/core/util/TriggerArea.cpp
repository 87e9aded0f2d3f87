/*
 * Finds the colliders that overlap the node's own at each fixed step and compares them with the
 * previous step's list, sending exits first, then an enter or a stay for each one inside.
 */
#include "core/util/TriggerArea.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

namespace {

bool Holds(const std::vector<Ref<Collider>>& list, const Collider* collider) {
    return std::ranges::count(list, collider, &Ref<Collider>::Get) > 0;
}

}  // namespace

void TriggerArea::OnFixedStep() {
    // _inside already holds the new list when the delegates run.
    const std::vector<Ref<Collider>> before = std::exchange(_inside, FindOverlaps());
    for (Collider* other : before) {
        // An entry that has become null gets no exit.
        if (other && !Holds(_inside, other)) onTriggerExit(*other);
    }
    for (Collider* other : _inside) {
        (Holds(before, other) ? onTriggerStay : onTriggerEnter)(*other);
    }
}

std::vector<Ref<Collider>> TriggerArea::FindOverlaps() const {
    std::vector<Ref<Collider>> found;
    const Collider* volume = GetNode().Get<Collider>();
    // Without a live collider the area counts as empty, so whatever was inside leaves.
    if (!volume || !volume->IsLive()) return found;

    const Bounds own = volume->WorldBounds();
    for (Collider* other : Node::AllInScene<Collider>()) {
        if (other == volume || !other->IsLive() || !own.Intersects(other->WorldBounds())) continue;
        // The boxes overlap; now the point of the other box nearest to this centre must also lie
        // in the volume, within 1e-4.
        const Vec3 nearest = other->WorldBounds().ClosestPoint(own.center);
        if (Distance(volume->ClosestPoint(nearest), nearest) < 1e-4f) found.emplace_back(other);
    }
    return found;
}
