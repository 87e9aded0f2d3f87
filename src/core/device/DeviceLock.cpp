/*
 * Switches nodes on or off at creation, by what their device filters answer.
 */
#include "core/device/DeviceLock.h"

#include "core/device/DeviceLockFilter.h"
#include "engine/scene/Node.h"

void DeviceLock::OnCreate() {
    if (!DeviceLockFilter::Hits(LockFilter)) GetNode().SetActive(false);
}

void DeviceLockFilterSwitchObjects::OnCreate() {
    bool replaced = false;
    for (const auto& [node, filter] : lockFilters) {
        const bool takesOver = !replaced && DeviceLockFilter::Hits(filter);
        node->SetActive(takesOver);
        if (!takesOver) continue;
        // The base gives its name away and keeps an empty one, so the two never share it.
        node->name = std::exchange(baseTransform->name, {});
        baseTransform->SetActive(false);
        replaced = true;
    }
}
