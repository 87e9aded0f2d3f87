#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/update/MasterBehaviour.h"

class GenericMenuSystemObject;
class IGenericMenuSystemObjectWrapper;

using GenericMenuSystemEntries = std::vector<std::shared_ptr<IGenericMenuSystemObjectWrapper>>;

// The sheet behind one section of the item menu.
class GenericMenuSystemSectionBackground : public MasterBehaviour {
public:
    // In the world: top left, top right, bottom right, bottom left.
    void SetPosWithCorners(const std::array<Vec3, 4>& corners);
    void SetMaterial(std::shared_ptr<Material> material);
    void SetActive(bool active, std::shared_ptr<Material> material);

    std::array<Node*, 4> backgroundCorners{};
    Renderer* renderer = nullptr;
    Vec2 backgroundPadding{0.05f};
};

// A run of entries that starts on a fresh line, as a tool icon supplies it.
class GenericMenuSystemSection {
public:
    GenericMenuSystemSection() = default;
    explicit GenericMenuSystemSection(GenericMenuSystemEntries entries) : sectionObjects(std::move(entries)) {}

    [[nodiscard]] bool UsesBackground() const { return sectionMaterial || background; }

    GenericMenuSystemEntries sectionObjects;
    std::shared_ptr<Material> sectionMaterial;
    int slotsPerItem = 1;
    Ref<GenericMenuSystemSectionBackground> background;
};

// What the menu has taken from its pools to show one section.
struct GenericMenuSystemSectionInstance {
    std::vector<GenericMenuSystemObject*> sectionObjects;
    std::shared_ptr<Material> sectionMaterial;
    int slotsPerItem = 1;
    GenericMenuSystemSectionBackground* background = nullptr;
};
