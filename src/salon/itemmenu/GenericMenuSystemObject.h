#pragma once

#include <memory>

#include "core/update/MasterBehaviour.h"
#include "engine/math/Curve.h"
#include "salon/itemmenu/GenericMenuSystemObjectReferences.h"

class IGenericMenuSystemObjectWrapper;
struct GenericMenuSystemSettings;

// Where an entry is in the menu.
struct GMSIndex {
    int section = 0;
    int position = 0;
};

// On an item, this is the prototype that says how the menu shows and handles it. In the menu it is a pooled slot, which
// copies a prototype's look onto its own renderers and never makes the item itself.
class GenericMenuSystemObject : public MasterBehaviour {
public:
    using Entry = std::shared_ptr<IGenericMenuSystemObjectWrapper>;
    using Settings = std::shared_ptr<GenericMenuSystemSettings>;

    void Initialize();
    void Tick() override;

    // Every frame of the layout: loads the item when it comes into view, and unloads it soon after it has left.
    virtual void OnOpenUpdate(bool show);
    // With the look that it has already.
    virtual void DisplayGMSObject(Settings settings);
    virtual void DisplayGMSObject(Entry wrapper, Settings settings);
    virtual void DisplayGMSObject(const GenericMenuSystemObject* prototype, const GenericMenuSystemSettings& settings,
                                  bool useloadInAnimation);
    virtual void CleanGMSObject(bool fullclean);
    virtual void SetLoadingShadow(const GenericMenuSystemSettings& settings);
    virtual void SetShadowPos(const GenericMenuSystemSettings& settings);
    virtual void MarkAsUsed();

    [[nodiscard]] Vec3 initScale() const { return Vec3(1.0f); }
    [[nodiscard]] bool hasTutorial() const;

    void OnReturnToPool();
    Task<> DisplayGMS();
    void UnloadGMS();
    void StateReset();
    // From 0, the placeholder alone, to 1, the item alone.
    void SetGMSLoadIn(float shown);
    void SetGMSObjectScale(float scaler, bool scaleShadow);
    void SetGMSObjectTransprancy(float opacity);
    void UpdateTutorialAndLoadInPos();
    void SetTutorialAndLoadInPos(const Vec3& worldOffset);

    Node* root = nullptr;
    GenericMenuSystemObjectReferences defaultMeshReferences;
    GenericMenuSystemObjectReferences transparentMeshReferences;
    GeneriMenuSystemObjectSpriteReferences spriteReferences;  // in place of the meshes, when a prototype has one
    GenericMenuSystemObjectMeshShadow meshShadow;
    GenericMenuSystemObjectMeshShadow loadingShadow;
    Node* tutorialIcon = nullptr;
    bool canDisplayTutorialIcon = true;
    int listPriority = 0;
    int contextId = -1;

    // A prototype's, which its slot takes over.
    float scaleMultiplier = 1.0f;
    Vec3 positionOffset;
    bool canBeDragged = true;
    bool canSelectOnHold = true;
    bool closeOnSelect = true;
    bool hideObjectOnCall = true;

    // A slot's, which the menu drives.
    bool poolable = true;
    GMSIndex gmsIndex;
    float selectAnimationTime = 0.0f;
    Vec2 dragOffset;
    bool isBeingDraggedOut = false;
    float appearAnimationTime = -1.0f;  // negative when idle

private:
    void CopySprite(const GenericMenuSystemObject& prototype);
    void CopyMeshes(const GenericMenuSystemObject& prototype, const GenericMenuSystemSettings& settings);
    void ShowPlaceholder(const GenericMenuSystemSettings& settings);
    void RefreshTutorialIcon();

    Entry _wrapper;
    Entry _currentLoadingWrapper;
    Settings _menuSystemSettings;
    bool _isShowing = false;
    float _isNotShowingTime = 0.0f;

    Curve _loadInCurve;
    float _loadInAnimationDuration = 0.2f;
    float _loadInAnimationTime = -1.0f;  // negative when idle
    float _loadInScaleMultiplier = 1.0f;
    Vec3 _initScale;
};
