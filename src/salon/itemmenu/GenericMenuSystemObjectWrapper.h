#pragma once

#include <memory>

#include "engine/assets/AssetRef.h"

class GenericMenuSystemObject;
class ItemPrototype;
struct ReferenceBlueprint;

// One entry of the item menu, as a tool icon supplies it. Shared by pointer.
class IGenericMenuSystemObjectWrapper : public Tracked {
public:
    virtual ~IGenericMenuSystemObjectWrapper() = default;

    // Whether it is marked as new.
    [[nodiscard]] virtual bool hasTutorial() const = 0;
    [[nodiscard]] virtual bool poolable() const = 0;
    [[nodiscard]] virtual bool useLoadInAnimation() const = 0;
    // The prototype whose look a slot copies, or null.
    virtual Task<Ref<GenericMenuSystemObject>> GetGenericMenuSystemObject() = 0;
    virtual void Unload() = 0;
    virtual void MarkAsUsed() = 0;

    int contextId = 0;  // the icon's own number for it
};

// An entry of the catalogue, loaded while it is in view.
class GenericMenuSystemObjectReferenceBlueprintWrapper : public IGenericMenuSystemObjectWrapper {
public:
    explicit GenericMenuSystemObjectReferenceBlueprintWrapper(std::shared_ptr<ReferenceBlueprint> blueprint)
        : referenceBlueprint(std::move(blueprint)) {}

    [[nodiscard]] bool hasTutorial() const override;
    [[nodiscard]] bool poolable() const override { return true; }
    [[nodiscard]] bool useLoadInAnimation() const override { return true; }
    // Over all entries, at most one load starts in a frame.
    Task<Ref<GenericMenuSystemObject>> GetGenericMenuSystemObject() override;
    void Unload() override { _handle.Release(); }
    void MarkAsUsed() override;

    std::shared_ptr<ReferenceBlueprint> referenceBlueprint;

private:
    Task<> WaitUntilFreeFrame();

    static inline int _lastUsedFrame = -1;
    AssetHandle<ItemPrototype> _handle;
};

// An entry whose prototype exists already.
class GenericMenuSystemObjectSyncWrapper : public IGenericMenuSystemObjectWrapper {
public:
    explicit GenericMenuSystemObjectSyncWrapper(GenericMenuSystemObject* prototype);

    [[nodiscard]] bool hasTutorial() const override { return _hasTutorial; }
    void SetHasTutorial(bool value) { _hasTutorial = value; }
    [[nodiscard]] bool poolable() const override;
    [[nodiscard]] bool useLoadInAnimation() const override { return false; }
    Task<Ref<GenericMenuSystemObject>> GetGenericMenuSystemObject() override;
    void Unload() override {}
    void MarkAsUsed() override {}

    Ref<GenericMenuSystemObject> genericMenuSystemObject;

private:
    bool _hasTutorial = false;
};
