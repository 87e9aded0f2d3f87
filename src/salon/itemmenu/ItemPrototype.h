#pragma once

#include "engine/scene/Template.h"

// A loaded item: its template, and one dormant copy whose components say how the item looks and behaves.
// Shared by pointer; main thread only.
class ItemPrototype {
public:
    explicit ItemPrototype(Template<Node> itemTemplate);
    ItemPrototype(const ItemPrototype&) = delete;
    ~ItemPrototype();

    // A component of the dormant copy, or null. It gets no callbacks, so only its content fields mean anything.
    template <class T>
    [[nodiscard]] T* Get() const {
        return _copy ? _copy->Get<T>() : nullptr;
    }
    [[nodiscard]] const Template<Node>& GetTemplate() const { return _template; }

private:
    Template<Node> _template;
    Ref<Node> _holder;
    Ref<Node> _copy;
};
