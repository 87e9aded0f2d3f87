/*
 * Turns the accessories a character wears into records and builds them again from those records.
 * Saving walks the holder in its own order, and loading relies on that order when it has to cut
 * the list. Loading clears the holder, trims the list, requests the instances, waits for them and
 * then places them one by one. The holder is used by reference across that wait, so it must
 * outlive the task.
 */
#include "character/record/SerializedCharacterAccessories.h"

#include "accessories/Accessory.h"
#include "accessories/AccessoryManager.h"
#include "character/parts/CharacterAccessories.h"
#include "character/record/CharacterDataExtender.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "hair/strand/Hair.h"

namespace {

// Waits for every one of them. If one fails, the others are freed and its failure is thrown.
Task<std::vector<Ref<Accessory>>> InstantiateAll(std::vector<SerializedAccessory> saved) {
    // An empty list passes even without a manager, since the loop below then never uses the
    // pointer.
    AccessoryManager* manager = AccessoryManager::Instance();
    if (!manager && !saved.empty()) throw CharacterDataError("The scene has no accessories");

    std::vector<Task<Ref<Accessory>>> pending;
    for (const SerializedAccessory& info : saved) {
        pending.push_back(manager->InstantiateAccessory(info.accessoryName, nullptr));
    }

    std::vector<Ref<Accessory>> instances;
    std::exception_ptr failure;
    // Awaiting in the order of the requests keeps each instance at the index of its record. When
    // several fail, the last failure overwrites the earlier ones and is the one thrown.
    for (const Task<Ref<Accessory>>& task : pending) {
        try {
            const Ref<Accessory> instance = co_await task;
            instances.push_back(instance);
        } catch (const std::exception&) {
            failure = std::current_exception();
        }
    }
    if (!failure) co_return instances;

    for (Accessory* instance : instances) {
        if (instance) instance->FreeAccessory();
    }
    std::rethrow_exception(failure);
}

// A character never holds more, so a record that lists more is damaged; placing them all would push the oldest off.
void KeepTheNewest(std::vector<SerializedAccessory>& saved) {
    constexpr int kMost = CharacterAccessories::maxAccessories;
    if (std::ssize(saved) <= kMost) return;
    Log::Warning("A record lists {} accessories, so the oldest {} are left out", saved.size(),
                 std::ssize(saved) - kMost);
    // If the most were 10 and 12 were listed, the first 2 would go and indices 2 to 11 would stay.
    saved.erase(saved.begin(), saved.end() - kMost);
}

// Takes the list by value, so the coroutine has its own copy to trim and to read after the wait.
// Trimming comes before instantiating, which keeps both lists the same length.
Task<> Recreate(CharacterAccessories& holder, std::vector<SerializedAccessory> saved) {
    holder.DestroyExistingAccessories();
    KeepTheNewest(saved);
    const auto instantiating = InstantiateAll(saved);
    const std::vector<Ref<Accessory>> instances = co_await instantiating;
    for (size_t i = 0; i < saved.size(); ++i) {
        holder.AddLoadedAccessory(saved[i], instances[i]);
    }
}

}  // namespace

void SerializedAccessory::Save(Accessory& accessory, CharacterAccessories& holder) {
    const Node& node = accessory.GetNode();
    accessoryName = accessory.GetAccessoryName();
    // On a strand the angle is the accessory's own; otherwise it is the node's local z rotation,
    // and the id comes from the node's parent.
    if (const Hair* strand = accessory.hairObjectToFollow) {
        hairObjectToFollowID = strand->hairId;
        transformToFollowID = kNone;
        angle = accessory.angle;
    } else {
        hairObjectToFollowID = kNone;
        transformToFollowID = holder.AttachmentTransformToID(node.Parent());
        angle = node.LocalEuler().z;
    }
    positionOffset = accessory.positionOffset;
    pointIndex = accessory.pointIndex;
    scale = node.LocalScale().x;
}

void SerializedCharacterAccessories::Save(CharacterAccessories& holder) {
    accessories.clear();
    for (Accessory* accessory : holder.accessories()) {
        if (accessory) accessories.emplace_back(*accessory, holder);
    }
}

Task<> SerializedCharacterAccessories::Load(CharacterAccessories& holder) const {
    return Recreate(holder, accessories);
}
