#pragma once

#include <array>

#include "engine/assets/AssetRef.h"
#include "engine/scene/Template.h"

class ItemPrototype;

// A backdrop, with the handle that keeps it loaded.
struct BackgroundInfo {
    [[nodiscard]] bool haveValue() const { return mesh != nullptr; }
    void Unload();

    std::shared_ptr<Material> material;
    std::shared_ptr<Mesh> mesh;
    AssetHandle<ItemPrototype> handle;
};

// A frame that brings one backdrop in, and lets go of it once it has left.
class BackgroundMeshInfo : public Component {
public:
    void Enter(BackgroundInfo info);
    void Leave();
    void Show();
    void Hide();
    void Unload();

    MeshRenderer* backgroundRenderer = nullptr;
    ClipPlayer* animation = nullptr;  // "frameEnter" and "frameLeave"

protected:
    void OnFrame() override;

private:
    BackgroundInfo _backgroundInfo;
    bool _autoDisable = false;
};

// The studio's frames, which take turns so that a backdrop can come in while earlier ones are still leaving.
class BackgroundMeshPool : public Component {
public:
    void Setup();
    void Load(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, AssetHandle<ItemPrototype> handle);
    void Show() { Front().Show(); }
    void Hide() { Front().Hide(); }

    Template<BackgroundMeshInfo> backgroundPrefab;

private:
    [[nodiscard]] BackgroundMeshInfo& Front() const { return *_backgroundGUIMeshPool[_backgroundIndex]; }

    std::array<BackgroundMeshInfo*, 10> _backgroundGUIMeshPool{};
    size_t _backgroundIndex = 0;
};
