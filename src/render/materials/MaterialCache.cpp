/*
 * Keeps pairs of an original material and its copy in a list searched from the front, so that
 * writes go to the copies and not to the originals. CacheRenderers fills the list through Get, and
 * the setters run through ForEachMaterial and reach just the copies made so far.
 */
#include "render/materials/MaterialCache.h"

#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "engine/scene/Node.h"

// Compares with originals only: a copy passed in counts as a new original and is copied again.
std::shared_ptr<Material> MaterialCache::Get(const std::shared_ptr<Material>& sharedMaterial) {
    const auto found = std::ranges::find(_materials, sharedMaterial, &MaterialCacheEntry::sharedMaterial);
    if (found != _materials.end()) return found->materialInstance;
    _materials.push_back({sharedMaterial, sharedMaterial->Copy()});
    return _materials.back().materialInstance;
}

std::shared_ptr<Material> MaterialCache::GetShared(const std::shared_ptr<Material>& cachedMaterial) const {
    const auto found = std::ranges::find(_materials, cachedMaterial, &MaterialCacheEntry::materialInstance);
    return found == _materials.end() ? nullptr : found->sharedMaterial;
}

void MaterialCache::CacheRenderers(const Node& transform) {
    for (Renderer* renderer : transform.AllInChildren<Renderer>()) {
        // Renderers that shared a material go on sharing its one copy. Get dereferences its
        // argument, so an empty slot is given the default material first.
        renderer->material = Get(renderer->material ? renderer->material : Material::Default());
    }
}

// `action` must not call Get for a new material, as growing the list would invalidate this loop.
void MaterialCache::ForEachMaterial(const std::function<void(Material&)>& action) const {
    for (const MaterialCacheEntry& entry : _materials) {
        action(*entry.materialInstance);
    }
}

void MaterialCache::SetInt(Name property, int value) const {
    // A float holds whole numbers exactly up to 16777216; 16777217 would become 16777216.
    SetFloat(property, float(value));
}

void MaterialCache::SetFloat(Name property, float value) const {
    ForEachMaterial([&](Material& material) { material.SetFloat(property, value); });
}

void MaterialCache::SetVector(Name property, const Vec4& value) const {
    ForEachMaterial([&](Material& material) { material.SetVector(property, value); });
}

void MaterialCache::SetColor(Name property, const Color& value) const {
    SetVector(property, value.ToVec4());
}

void MaterialCache::SetTexture(Name property, const std::shared_ptr<Texture>& value) const {
    ForEachMaterial([&](Material& material) { material.SetTexture(property, value); });
}

float MaterialCache::GetFloat(Name property) const {
    for (const MaterialCacheEntry& entry : _materials) {
        if (entry.materialInstance->HasProperty(property)) return entry.materialInstance->GetFloat(property);
    }
    return 0.0f;
}

std::shared_ptr<Material> MaterialDB::GetMaterial(int id) const {
    const auto found = std::ranges::find_if(_entries, [id](const auto& entry) { return entry.first == id; });
    return found == _entries.end() ? nullptr : found->second;
}
