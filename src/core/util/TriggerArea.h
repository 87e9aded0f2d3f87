#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

// Tells, at every fixed step, of the other colliders that come into its node's collider, stay in it and leave it.
// The others count as their bounding boxes.
class TriggerArea : public Component {
public:
    Delegate<Collider&> onTriggerEnter, onTriggerExit, onTriggerStay;

protected:
    void OnFixedStep() override;

private:
    [[nodiscard]] std::vector<Ref<Collider>> FindOverlaps() const;

    std::vector<Ref<Collider>> _inside;
};
