/*
 * Puts meshes, sprites and materials on the renderers of a slot. Each SetGMSReference shows a
 * shared material through ShowMaterial, and the longer forms then write the push value into that
 * shared material. SetMaterialFloat instead goes through WritePrivate, which gives the renderer
 * its own copy on the first write. A new look drops that copy, so fades start afresh from the new
 * material.
 */
#include "salon/itemmenu/GenericMenuSystemObjectReferences.h"

#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/SpriteRenderer.h"

void GenericMenuSystemLook::ShowMaterial(Renderer* on, std::shared_ptr<Material> shown) {
    material = std::move(shown);
    // Without this the next fade would write into a copy of the previous material, which is no
    // longer on the renderer.
    _materialInstance.reset();
    if (on) on->material = material;
}

// Changes the material itself, so whatever else uses it sees the value too. Works without a
// renderer.
void GenericMenuSystemLook::WriteShared(Name property, float value) const {
    if (material) material->SetFloat(property, value);
}

void GenericMenuSystemLook::WritePrivate(Renderer* on, const char* copySuffix, Name property, float value) {
    if (!material || !on) return;
    // The first write swaps in the copy and later ones reuse it. Writing to the shared material
    // would fade the other slots that show it.
    if (!_materialInstance) {
        on->material = _materialInstance = material->Copy();
        _materialInstance->name += copySuffix;
    }
    _materialInstance->SetFloat(property, value);
}

void GenericMenuSystemObjectReferences::SetGMSReference(const GenericMenuSystemObjectReferences& other, Name pushZId,
                                                        float pushZ) {
    const MeshRenderer* source = other.renderer;
    // The prototype's customMesh and material win over its renderer's. With neither an override
    // nor a renderer the result is null, which clears the look.
    SetGMSReference(other.customMesh || !source ? other.customMesh : source->mesh,
                    other.material || !source ? other.material : source->material, pushZId, pushZ);
}

void GenericMenuSystemObjectReferences::SetGMSReference(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> shown,
                                                        Name pushZId, float pushZ) {
    SetGMSReference(std::move(mesh), std::move(shown));
    // Has to follow the call above, since WriteShared writes to the material which that call
    // stores.
    WriteShared(pushZId, pushZ);
}

void GenericMenuSystemObjectReferences::SetGMSReference(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> shown) {
    // Kept even without a renderer, so a drop shadow can take its mesh from here.
    customMesh = std::move(mesh);
    if (renderer) renderer->mesh = customMesh;
    ShowMaterial(renderer, std::move(shown));
}

void GenericMenuSystemObjectReferences::SetMaterialFloat(Name id, float value) {
    WritePrivate(renderer, "_temp", id, value);
}

void GeneriMenuSystemObjectSpriteReferences::SetGMSReference(const GeneriMenuSystemObjectSpriteReferences& other,
                                                             Name pushZId, float pushZ) {
    const SpriteRenderer* source = other.spriteRenderer;
    // The sprite comes from the renderer alone, so without one there is nothing to show, even if a
    // material is set.
    if (!source) return Reset();
    SetGMSReference(source->sprite, other.material ? other.material : source->material, pushZId, pushZ);
}

void GeneriMenuSystemObjectSpriteReferences::SetGMSReference(std::shared_ptr<Sprite> sprite,
                                                             std::shared_ptr<Material> shown, Name pushZId,
                                                             float pushZ) {
    SetGMSReference(std::move(sprite), std::move(shown));
    WriteShared(pushZId, pushZ);
}

void GeneriMenuSystemObjectSpriteReferences::SetGMSReference(std::shared_ptr<Sprite> sprite,
                                                             std::shared_ptr<Material> shown) {
    if (spriteRenderer) spriteRenderer->sprite = std::move(sprite);
    ShowMaterial(spriteRenderer, std::move(shown));
}

void GeneriMenuSystemObjectSpriteReferences::SetMaterialFloat(Name id, float value) {
    WritePrivate(spriteRenderer, "_TEMP", id, value);
}

void GenericMenuSystemObjectMeshShadow::SetGMSReference(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> shown,
                                                        Name pushZId, float pushZ) {
    SetGMSReference(std::move(mesh), std::move(shown));
    WriteShared(pushZId, pushZ);
}

void GenericMenuSystemObjectMeshShadow::SetGMSReference(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> shown) {
    ShowMaterial(renderer, std::move(shown));
    if (!renderer) return;
    renderer->mesh = std::move(mesh);
    // Tests the member because shown has been moved from. This also turns the renderer back on
    // after a finished fade has turned it off.
    renderer->SetEnabled(material != nullptr);
}

void GenericMenuSystemObjectMeshShadow::SetMaterialFloat(Name id, float value) {
    WritePrivate(renderer, "_TEMP", id, value);
}
