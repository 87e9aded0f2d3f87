#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

// A fixed number of copies of a template, each made when it is first asked for. T derives from PoolableBehaviour<T>.
// The copies point back at the pool, so it cannot be moved.
template <class T>
class ObjectPool : public Tracked {
public:
    struct ObjectPoolSlot {
        bool available = true;
        float usedTime = Time::Now();
        Ref<T> obj;
    };

    ObjectPool(Template<T> original, int size, Node* parking, bool automaticallyFreeOldestObject)
        : prefab(std::move(original)),
          poolTransform(parking),
          _objects(size_t(size)),
          _automaticallyFreeOldestObject(automaticallyFreeOldestObject) {}
    ObjectPool(const ObjectPool&) = delete;

    // An inactive copy. When all are out: null, or for a recycling pool the one taken longest ago, just as it is.
    T* Get() {
        auto slot = std::ranges::find(_objects, true, &ObjectPoolSlot::available);
        if (slot == _objects.end() && _automaticallyFreeOldestObject) {
            slot = std::ranges::min_element(_objects, {}, &ObjectPoolSlot::usedTime);
        }
        if (slot == _objects.end()) return nullptr;

        slot->available = false;
        slot->usedTime = Time::Now();
        if (!slot->obj) Fill(*slot);
        return slot->obj;
    }

    void Free(T* obj) {
        const auto slot = std::ranges::find(_objects, obj, [](const ObjectPoolSlot& s) { return s.obj.Get(); });
        if (!obj || slot == _objects.end()) return;
        slot->available = true;
        slot->usedTime = Time::Now();
        obj->GetNode().SetParent(poolTransform);
        obj->GetNode().SetActive(false);
    }

    Template<T> prefab;
    Ref<Node> poolTransform;

private:
    static constexpr Vec3 kOutOfSight{-666.0f, -666.0f, -666.0f};

    void Fill(ObjectPoolSlot& slot) {
        T& made = prefab.Instantiate();
        made.GetNode().SetActive(false);
        made.GetNode().SetPosition(kOutOfSight);
        made.GetNode().SetParent(poolTransform);
        made.pool = this;
        made.slot = &slot;
        slot.obj = &made;
    }

    std::vector<ObjectPoolSlot> _objects;
    bool _automaticallyFreeOldestObject;
};

template <class T>
class PoolableBehaviour : public Component {
public:
    virtual void Free() {
        if (pool) pool->Free(static_cast<T*>(this));
    }

    Ref<ObjectPool<T>> pool;
    typename ObjectPool<T>::ObjectPoolSlot* slot = nullptr;
};
