/*
 * Turns JSON into materials and keeps their keywords and passes consistent as they are edited.
 * FromJson picks the shader first, then sets keywords and properties, and last reads the passes:
 * the top-level keys form a common pass, which each entry of "passes" starts from and overrides.
 * Two rules hold the rest together: the keywords stay sorted without duplicates, because lookup is
 * a binary search, and a loaded material has at least one pass, because Queue() reads the first.
 */
#include "engine/gfx/Material.h"

#include "engine/assets/Assets.h"
#include "engine/base/Json.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture.h"

namespace {

Compare ReadCompare(const Json& json, Compare fallback) {
    using enum Compare;
    return json.OneOf<Compare>({{"never", Never},
                                {"less", Less},
                                {"equal", Equal},
                                {"lessEqual", LessEqual},
                                {"greater", Greater},
                                {"notEqual", NotEqual},
                                {"greaterEqual", GreaterEqual},
                                {"always", Always}},
                               fallback);
}

// Gives an int, not the enum, because a StencilValue holds a plain number and ReadStencilValue
// takes its reader as a function pointer of this shape.
int ReadStencilOp(const Json& json) {
    using enum StencilOp;
    return int(json.OneOf<StencilOp>({{"keep", Keep},
                                      {"zero", Zero},
                                      {"replace", Replace},
                                      {"increment", Increment},
                                      {"decrement", Decrement},
                                      {"invert", Invert}}));
}

// A value that names a property keeps its old number for when that property is not set.
void ReadStencilValue(const Json& json, RenderPass::StencilValue& value, int (*readFixed)(const Json&)) {
    // Null leaves the value alone, so a pass keeps what the common pass set.
    if (json.IsNull()) return;
    // The leading underscore is what tells a property name from a word such as "replace".
    if (json.IsString() && json.String().starts_with('_')) {
        value.property = json.String();
    } else {
        // Assigning the whole struct also resets the property, so a fixed value in a pass
        // overrides a property named in the common one. A number is taken as the enum's own value:
        // "compare": 3 means Equal, as Never is 1.
        value = {json.IsNumber() ? json.Int() : readFixed(json)};
    }
}

// `pass` comes in by value holding the inherited settings, and each is its own fallback.
RenderPass ReadPass(const Json& json, RenderPass pass) {
    pass.queue = json["queue"].Int(pass.queue);
    pass.blend = json["blend"].OneOf<Blend>({{"off", Blend::Off},
                                             {"alpha", Blend::Alpha},
                                             {"premultiplied", Blend::Premultiplied},
                                             {"additive", Blend::Additive},
                                             {"multiply", Blend::Multiply}},
                                            pass.blend);
    pass.cull = json["cull"].OneOf<Cull>({{"off", Cull::Off}, {"back", Cull::Back}, {"front", Cull::Front}}, pass.cull);
    pass.depthTest = ReadCompare(json["depthTest"], pass.depthTest);
    pass.depthWrite = json["depthWrite"].Bool(pass.depthWrite);
    pass.colorWrite = json["colorWrite"].Bool(pass.colorWrite);
    pass.alphaToCoverage = json["alphaToCoverage"].Bool(pass.alphaToCoverage);
    pass.reversed = json["reversed"].Bool(pass.reversed);
    // Not inherited, unlike the keys above: a keyword beside "passes" does not carry over to the
    // entries.
    pass.keyword = json["keyword"].String("");

    const Json stencil = json["stencil"];
    const auto number = [](const Json& value) { return value.Int(); };
    ReadStencilValue(stencil["reference"], pass.stencil.reference, number);
    ReadStencilValue(stencil["readMask"], pass.stencil.readMask, number);
    ReadStencilValue(stencil["writeMask"], pass.stencil.writeMask, number);
    ReadStencilValue(stencil["compare"], pass.stencil.compare,
                     [](const Json& value) { return int(ReadCompare(value, Compare::Always)); });
    ReadStencilValue(stencil["pass"], pass.stencil.pass, ReadStencilOp);
    return pass;
}

// The form of the JSON value decides the type: 0.5 is a float, [0, 1] a vector, "#ffffff" a
// colour, and other strings are names of textures to load.
void ReadProperty(Material& material, Name name, const Json& value) {
    if (value.IsNumber()) return material.SetFloat(name, value.Float());
    if (value.IsArray()) return material.SetVector(name, value.AsVec4());
    if (value.String().starts_with('#')) return material.SetColor(name, value.AsColor());
    material.SetTexture(name, Texture::Load(value.String()));
}

}  // namespace

Material::Material() : Material(Shader::Unlit()) {}

Material::Material(std::shared_ptr<Shader> materialShader) : shader(std::move(materialShader)) {}

std::shared_ptr<Material> Material::Load(std::string_view name) {
    // The lambda holds only a view of the name, so the characters must still exist when it runs.
    return Assets::Shared<Material>(name, [name] {
        const auto material = FromJson(Json::Load(name));
        material->name = name;
        return material;
    });
}

std::shared_ptr<Material> Material::FromJson(const Json& json) {
    const auto material =
        std::make_shared<Material>(json.Has("shader") ? Shader::Load(json["shader"].String()) : Shader::Unlit());
    for (const Json& keyword : json["keywords"].Items()) {
        // SetKeyword sorts and removes duplicates, so the order in the file does not matter.
        material->SetKeyword(keyword.String(), true);
    }
    for (const auto& [name, value] : json["properties"].Members()) {
        ReadProperty(*material, name, value);
    }
    const RenderPass common = ReadPass(json, {});
    // A new material already has one default pass, which would otherwise be drawn before those
    // listed.
    material->passes.clear();
    for (const Json& pass : json["passes"].Items()) {
        // With "queue": 2000 on top and passes [{}, {"queue": 2450}], the queues become 2000 and
        // 2450.
        material->passes.push_back(ReadPass(pass, common));
    }
    if (material->passes.empty()) material->passes.push_back(common);
    return material;
}

std::shared_ptr<Material> Material::Showing(std::shared_ptr<Texture> texture) {
    const auto material = std::make_shared<Material>();
    material->SetMainTexture(std::move(texture));
    return material;
}

const std::shared_ptr<Material>& Material::Default() {
    // One instance for all callers, so a change to it shows wherever it is used.
    static const auto material = std::make_shared<Material>();
    return material;
}

bool Material::HasProperty(Name property) const {
    return shader->Declares(property);
}

void Material::SetKeyword(Name keyword, bool enabled) {
    // Erasing first keeps a keyword that is enabled twice from being listed twice, and is all that
    // disabling needs.
    std::erase(_keywords, keyword);
    if (enabled) _keywords.insert(std::ranges::lower_bound(_keywords, keyword), keyword);
}

bool Material::HasKeyword(Name keyword) const {
    return std::ranges::binary_search(_keywords, keyword);
}

void Material::SetQueue(int queue) {
    // Taken before the loop, which changes the first pass that Queue() reads. Passes at 2000 and
    // 2450 set to 3000 shift by 1000, to 3000 and 3450.
    const int shift = queue - Queue();
    for (RenderPass& pass : passes) {
        pass.queue += shift;
    }
}

Color Material::MainColor() const {
    return Find("_Color") ? GetColor("_Color") : kWhite;
}

void Material::SetMainColor(const Color& color) {
    SetColor("_Color", color);
}

std::shared_ptr<Texture> Material::MainTexture() const {
    return GetTexture("_MainTex");
}

void Material::SetMainTexture(std::shared_ptr<Texture> texture) {
    SetTexture("_MainTex", std::move(texture));
}
