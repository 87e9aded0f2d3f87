#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/Properties.h"

enum class Blend { Off, Alpha, Premultiplied, Additive, Multiply };
enum class Cull { Off, Back, Front };
enum class Compare { Never = 1, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
enum class StencilOp { Keep, Zero, Replace, Increment, Decrement, Invert };

// Lower queues draw first. Up to kLastOpaque near things come first; above it, far things.
namespace RenderQueue {
inline constexpr int kBackground = 1000;
inline constexpr int kOpaque = 2000;
inline constexpr int kAlphaTest = 2450;
inline constexpr int kLastOpaque = 2500;
inline constexpr int kTransparent = 3000;
inline constexpr int kOverlay = 4000;
}  // namespace RenderQueue

// How one drawing of a mesh meets what is there already. The defaults suit flat, soft-edged art.
struct RenderPass {
    // A number that is fixed, or read from a material property so that the game can set it by name.
    struct StencilValue {
        int fixed = 0;
        Name property{};
    };
    struct Stencil {
        StencilValue reference{0};
        StencilValue readMask{255};
        StencilValue writeMask{255};
        StencilValue compare{int(Compare::Always)};
        StencilValue pass{int(StencilOp::Keep)};
    };

    int queue = RenderQueue::kTransparent;
    Blend blend = Blend::Alpha;
    Cull cull = Cull::Off;
    Compare depthTest = Compare::LessEqual;
    bool depthWrite = false;
    bool colorWrite = true;
    bool alphaToCoverage = false;
    // Draws the mesh's triangles last to first. An opaque pass over triangles laid out far to near, for a blended pass
    // that follows, then meets the nearest first, and the depth test spares the shading of what they hide.
    bool reversed = false;
    Stencil stencil;
    Name keyword;  // defined for this pass only
};

// A shader with its values and passes. Shared by pointer: change a Copy unless all its users should change.
//
// In JSON, all optional:
//   "shader": "shaders/skin" (else the unlit one), "keywords": [...],
//   "properties": {"_Cutoff": 0.5, "_Color": "#ffffff", "_Offset": [0, 1], "_MainTex": "art/effects/drop"},
//   "queue": 3000, "blend": "off|alpha|premultiplied|additive|multiply", "cull": "off|back|front",
//   "depthTest": "never|less|equal|lessEqual|greater|notEqual|greaterEqual|always",
//   "depthWrite", "colorWrite", "alphaToCoverage", "reversed": bools,
//   "stencil": {"reference", "readMask", "writeMask", "compare", "pass": "keep|zero|replace|..."}, where each may be
//     the name of a property instead, such as "_StencilID",
//   "passes": [{any of the keys from "queue" on, and "keyword"}, ...] to draw more than once.
class Material : public Properties {
public:
    // With the unlit shader.
    Material();
    explicit Material(std::shared_ptr<Shader> materialShader);

    // "materials/hair", or one member of a file, "materials/paint#merge". Throws AssetError.
    static std::shared_ptr<Material> Load(std::string_view name);
    static std::shared_ptr<Material> FromJson(const Json& json);
    // A new unlit, blended material that shows this texture.
    static std::shared_ptr<Material> Showing(std::shared_ptr<Texture> texture);
    // What sprites, trails and particles use unless given another.
    static const std::shared_ptr<Material>& Default();

    [[nodiscard]] std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    [[nodiscard]] bool HasProperty(Name property) const;
    void SetKeyword(Name keyword, bool enabled);
    [[nodiscard]] bool HasKeyword(Name keyword) const;
    [[nodiscard]] const std::vector<Name>& Keywords() const { return _keywords; }

    // The first pass's. Setting it moves the other passes along.
    [[nodiscard]] int Queue() const { return passes.front().queue; }
    void SetQueue(int queue);

    // "_Color" and "_MainTex".
    [[nodiscard]] Color MainColor() const;
    void SetMainColor(const Color& color);
    [[nodiscard]] std::shared_ptr<Texture> MainTexture() const;
    void SetMainTexture(std::shared_ptr<Texture> texture);

    std::string name;
    std::shared_ptr<Shader> shader;
    std::vector<RenderPass> passes{1};

private:
    std::vector<Name> _keywords;  // sorted
};
