/*
 * Hands a slot the prototype of its entry, either by loading it from the catalogue or from one
 * that is already there. Catalogue loads queue through WaitUntilFreeFrame, whose frame mark is
 * shared by all such entries.
 */
#include "salon/itemmenu/GenericMenuSystemObjectWrapper.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "salon/itemmenu/Catalogue.h"
#include "salon/itemmenu/GenericMenuSystemObject.h"

bool GenericMenuSystemObjectReferenceBlueprintWrapper::hasTutorial() const {
    return referenceBlueprint->HaveTutorial();
}

void GenericMenuSystemObjectReferenceBlueprintWrapper::MarkAsUsed() {
    if (hasTutorial()) referenceBlueprint->MarkUsed();
}

Task<Ref<GenericMenuSystemObject>> GenericMenuSystemObjectReferenceBlueprintWrapper::GetGenericMenuSystemObject() {
    if (!_handle.Valid() || !_handle.Loaded().Done()) {
        co_await WaitUntilFreeFrame();
        // Tested again because another call may have started the load during the wait.
        if (!_handle.Valid()) _handle = referenceBlueprint->reference.LoadAsync();
    }
    const AssetHandle<ItemPrototype> handle = _handle;
    co_await handle.Loaded();

    if (const auto item = handle.Get()) co_return item->Get<GenericMenuSystemObject>();
    // Logged when the handle is valid but gives no item; an invalid one returns null quietly.
    if (handle.Valid()) Log::Error("Loaded GMS object does not exists? {}", referenceBlueprint->name);
    co_return nullptr;
}

Task<> GenericMenuSystemObjectReferenceBlueprintWrapper::WaitUntilFreeFrame() {
    // Three entries asking in frame 10 start in frames 10, 11 and 12: each waiter checks again, as
    // another may have taken the new frame.
    while (_lastUsedFrame == Time::Frame()) {
        co_await Wait::NextFrame();
    }
    _lastUsedFrame = Time::Frame();
}

GenericMenuSystemObjectSyncWrapper::GenericMenuSystemObjectSyncWrapper(GenericMenuSystemObject* prototype)
    : genericMenuSystemObject(prototype) {}

bool GenericMenuSystemObjectSyncWrapper::poolable() const {
    return genericMenuSystemObject->poolable;
}

Task<Ref<GenericMenuSystemObject>> GenericMenuSystemObjectSyncWrapper::GetGenericMenuSystemObject() {
    co_return genericMenuSystemObject;
}
