#pragma once

#include <memory>

#include "engine/Forward.h"
#include "engine/base/Name.h"

// One renderer of a menu slot or prototype, with the material that it shares until a fade needs a private copy.
// Each may be left without a renderer.
class GenericMenuSystemLook {
public:
    std::shared_ptr<Material> material;  // in a prototype: shown in the menu in place of the renderer's own

protected:
    void ShowMaterial(Renderer* on, std::shared_ptr<Material> shown);
    void WriteShared(Name property, float value) const;
    void WritePrivate(Renderer* on, const char* copySuffix, Name property, float value);

private:
    std::shared_ptr<Material> _materialInstance;
};

class GenericMenuSystemObjectReferences : public GenericMenuSystemLook {
public:
    void SetGMSReference(const GenericMenuSystemObjectReferences& other, Name pushZId, float pushZ);
    void SetGMSReference(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> shown, Name pushZId, float pushZ);
    void SetGMSReference(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> shown);
    void Reset() { SetGMSReference(nullptr, nullptr); }
    void SetMaterialFloat(Name id, float value);

    MeshRenderer* renderer = nullptr;
    std::shared_ptr<Mesh> customMesh;  // in place of the renderer's own
};

class GeneriMenuSystemObjectSpriteReferences : public GenericMenuSystemLook {
public:
    void SetGMSReference(const GeneriMenuSystemObjectSpriteReferences& other, Name pushZId, float pushZ);
    void SetGMSReference(std::shared_ptr<Sprite> sprite, std::shared_ptr<Material> shown, Name pushZId, float pushZ);
    void SetGMSReference(std::shared_ptr<Sprite> sprite, std::shared_ptr<Material> shown);
    void Reset() { SetGMSReference(nullptr, nullptr); }
    void SetMaterialFloat(Name id, float value);

    SpriteRenderer* spriteRenderer = nullptr;
};

// A drop shadow or a placeholder. It is drawn only while it has a material.
class GenericMenuSystemObjectMeshShadow : public GenericMenuSystemLook {
public:
    void SetGMSReference(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> shown, Name pushZId, float pushZ);
    void SetGMSReference(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> shown);
    void Reset() { SetGMSReference(nullptr, nullptr); }
    void SetMaterialFloat(Name id, float value);

    Node* transform = nullptr;
    MeshRenderer* renderer = nullptr;
};
