/*
 * Changes the backdrop by sending one frame out while the next in a ring comes in. Load makes the
 * front frame leave, moves the index on, wrapping from 9 to 0, and gives the new front its mesh,
 * material and handle. A leaving frame unloads itself in OnFrame once its clip has ended. Setup
 * must run first, since the other calls use the front frame unchecked.
 */
#include "salon/photo/BackgroundMeshPool.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/gfx/MeshRenderer.h"

namespace {

constexpr const char* kFrameEnter = "frameEnter";
constexpr const char* kFrameLeave = "frameLeave";
constexpr float kLeaveFade = 0.3f;

}  // namespace

void BackgroundInfo::Unload() {
    // Mesh and material go before the handle that keeps them loaded.
    material.reset();
    mesh.reset();
    handle.Release();
}

void BackgroundMeshInfo::Enter(BackgroundInfo info) {
    // After ten loads the ring is back at this frame, which may still hold a backdrop or be
    // leaving.
    _backgroundInfo.Unload();
    _backgroundInfo = std::move(info);
    _autoDisable = false;

    GetNode().SetActive(true);
    backgroundRenderer->mesh = _backgroundInfo.mesh;
    backgroundRenderer->material = _backgroundInfo.material;
    animation->Restart(kFrameEnter);
    animation->Sample();
}

void BackgroundMeshInfo::Leave() {
    animation->CrossFade(kFrameLeave, kLeaveFade);
    _autoDisable = true;
}

void BackgroundMeshInfo::Show() {
    if (!animation->IsPlaying()) animation->Play(kFrameEnter);
}

void BackgroundMeshInfo::Hide() {
    // Unlike Leave this does not set _autoDisable, so the backdrop stays loaded for Show.
    animation->Play(kFrameLeave);
}

void BackgroundMeshInfo::Unload() {
    backgroundRenderer->mesh.reset();
    backgroundRenderer->material.reset();
    GetNode().SetActive(false);
    _backgroundInfo.Unload();
}

void BackgroundMeshInfo::OnFrame() {
    if (!_autoDisable || animation->IsPlaying()) return;
    _autoDisable = false;
    Unload();
}

void BackgroundMeshPool::Setup() {
    for (BackgroundMeshInfo*& frame : _backgroundGUIMeshPool) {
        frame = &backgroundPrefab.Instantiate(&GetNode());
        frame->GetNode().SetActive(false);
    }
}

void BackgroundMeshPool::Load(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                              AssetHandle<ItemPrototype> handle) {
    Front().Leave();
    _backgroundIndex = (_backgroundIndex + 1) % _backgroundGUIMeshPool.size();
    Front().Enter({std::move(material), std::move(mesh), std::move(handle)});
}
