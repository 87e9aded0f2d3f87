#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Forward.h"
#include "engine/base/Name.h"
#include "engine/math/Color.h"

// One private copy of each shared material that it is shown, so that they can be changed together.
class MaterialCache {
public:
    std::shared_ptr<Material> Get(const std::shared_ptr<Material>& sharedMaterial);
    // What this is the copy of, or null.
    [[nodiscard]] std::shared_ptr<Material> GetShared(const std::shared_ptr<Material>& cachedMaterial) const;
    // Puts the copies on every renderer on and below the node.
    void CacheRenderers(const Node& transform);
    void ForEachMaterial(const std::function<void(Material&)>& action) const;

    void SetInt(Name property, int value) const;
    void SetFloat(Name property, float value) const;
    void SetVector(Name property, const Vec4& value) const;
    void SetColor(Name property, const Color& value) const;
    void SetTexture(Name property, const std::shared_ptr<Texture>& value) const;
    // From the first copy that has it; otherwise 0.
    [[nodiscard]] float GetFloat(Name property) const;

    void Destroy() { _materials.clear(); }

private:
    struct MaterialCacheEntry {
        std::shared_ptr<Material> sharedMaterial;
        std::shared_ptr<Material> materialInstance;
    };

    std::vector<MaterialCacheEntry> _materials;
};

// Materials by number.
class MaterialDB {
public:
    explicit MaterialDB(size_t capacity) { _entries.reserve(capacity); }

    void Add(int id, std::shared_ptr<Material> material) { _entries.emplace_back(id, std::move(material)); }
    // The first that was added under it, or null.
    [[nodiscard]] std::shared_ptr<Material> GetMaterial(int id) const;
    void Unsetup() { _entries.clear(); }

private:
    std::vector<std::pair<int, std::shared_ptr<Material>>> _entries;
};
