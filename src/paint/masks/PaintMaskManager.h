#pragma once

#include "core/update/SubComponent.h"
#include "engine/assets/AssetRef.h"
#include "paint/masks/MakeUpMaskBundle.h"

class Character;
enum class CharacterId;

// Holds the mask set of the character in the chair. Until it has loaded, everything paints unmasked.
class PaintMaskManager : public SubComponent {
public:
    void Unsetup() override { Unload(); }

    // Fails when the set cannot be loaded.
    Task<> LoadMaskBundle(Character& character);
    void Unload();

    [[nodiscard]] const MakeUpMaskArea* GetMaskArea(PaintMaskAreaType type) const;
    [[nodiscard]] const MakeUpMaskArea* FetchMakeupMasks(PaintMaskAreaType type) const { return GetMaskArea(type); }
    [[nodiscard]] const std::shared_ptr<MakeUpMaskBundle>& GetLoadedMaskBundle() const { return _loadedMaskBundle; }

private:
    CharacterId _loadedBundleCharacterId{};
    std::shared_ptr<MakeUpMaskBundle> _loadedMaskBundle;
    AssetHandle<MakeUpMaskBundle> _handle;
};
