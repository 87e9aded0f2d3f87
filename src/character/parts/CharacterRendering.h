#pragma once

#include <memory>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/gfx/Material.h"

class Character;
struct CharacterColorMap;
struct MakeUpMaskBundle;

// A character's own copies of its materials, and what goes into them: skin tone, face layers and stencil values.
class CharacterRendering : public Tracked {
public:
    // Renderers that share one skin material.
    struct SkinRender {
        std::vector<Renderer*> renderers;
        bool useMakeUp = false;
        bool useStubble = false;
        bool useShadow = false;
        std::shared_ptr<Material> materialOrig{};
        std::shared_ptr<Material> materialInstance{};  // from Init on
    };

    void Init(Character& character);

    // Throws std::out_of_range, and changes nothing, when there is no such map.
    void SetColorMapping(int index);
    [[nodiscard]] int GetColorMapIndex() const { return _colorMapIndex; }
    void UpdateColorMappings();

    void SetStartMakeUpTexture(std::shared_ptr<Texture> texture);
    void SetStartStubbleTexture(std::shared_ptr<Texture> texture);
    [[nodiscard]] const std::shared_ptr<Texture>& GetStartMakeUpTexture() const { return startMakeUpTexture; }
    [[nodiscard]] const std::shared_ptr<Texture>& GetStartStubbleTexture() const { return startStubbleTexture; }
    void UnloadMakeupAndStubbleTextures();
    [[nodiscard]] std::vector<SkinRender>& GetSkinRenderers() { return skinRenders; }

    void SetShadowMaterials(int shadowStencilId, int noShadowStencilId, int shadowReadMask, bool clothesReceiveShadow);
    static void SetStencilParameters(Material& material, int id, int readMask, Compare compare, StencilOp passOp);
    // Does nothing outside the salon.
    void SetStencilForCloth(Material& material) const;

    void ToggleSkinColor();
    void ToggleIrisColor();
    void ToggleTeethType();

    std::shared_ptr<CharacterColorMap> activeSkinColorMap;
    std::vector<std::shared_ptr<CharacterColorMap>> skinColorMaps;  // the order is save format
    std::shared_ptr<Texture> startMakeUpTexture;
    std::shared_ptr<Texture> startStubbleTexture;
    AssetRef<MakeUpMaskBundle> maskBundleReference;
    std::vector<SkinRender> skinRenders;
    std::shared_ptr<Sprite> makeupColorPaletteSprite;

private:
    // Gives all of them one copy of the first one's material. Those that are null are skipped.
    std::shared_ptr<Material> ShareCopy(const std::vector<Renderer*>& renderers);
    void CopyFaceMaterials();
    void CopySkinMaterial(SkinRender& skin);
    void RegisterDebugButtons();
    void ColorEyes() const;

    Character* _character = nullptr;
    std::shared_ptr<Material> _eyeWhiteMaterialInstance;
    std::shared_ptr<Material> _eyePupilMaterialInstance;
    std::shared_ptr<Material> _eyeIrisMaterialInstance;
    std::shared_ptr<Material> _eyeScleraShadowInstance;
    std::shared_ptr<Material> _eyeLashMaterialInstance;
    std::shared_ptr<Material> _characterVertexColorMaterialInstance;
    std::shared_ptr<Material> _characterDefaultBodyMaterial;
    std::vector<std::shared_ptr<Material>> _characterMaterials;
    int _colorMapIndex = 0;

    int _shadowStencilID = 0;
    int _noShadowStencilID = 0;
    int _shadowReadMask = 0;
    bool _clothesRecieveShadow = false;
    Compare _stencilCompare = Compare::Always;
};
