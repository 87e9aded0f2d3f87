#pragma once

#include <memory>
#include <vector>

#include "core/update/SubComponent.h"
#include "engine/scene/Component.h"

class DeviceLockFilter;

// Switches its node off unless the filter hits.
class DeviceLock : public Component {
public:
    std::shared_ptr<DeviceLockFilter> LockFilter;

protected:
    void OnCreate() override;
};

// Shows, in place of the base and under its name, the first node whose filter hits.
class DeviceLockFilterSwitchObjects : public Component {
public:
    struct DeviceLockFilterInfo {
        Node* transform = nullptr;
        std::shared_ptr<DeviceLockFilter> deviceLockFilter;
    };

    Node* baseTransform = nullptr;
    std::vector<DeviceLockFilterInfo> lockFilters;

protected:
    void OnCreate() override;
};

// The filters that only the salon has.
class DeviceLockFilterManager : public SubComponent {
public:
    std::shared_ptr<DeviceLockFilter> hairSway;
};
