#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "engine/Forward.h"
#include "engine/base/Name.h"
#include "engine/math/Color.h"

// Values for a shader's uniforms, by name. A uniform takes its value from the renderer's overrides, else from the
// material, else from the globals; otherwise it is zero, and a texture is transparent ("_MainTex": white).
class Properties {
public:
    using Value = std::variant<float, Vec4, Mat4, std::vector<float>, std::vector<Vec4>, std::shared_ptr<Texture>>;

    // Those that every shader sees.
    static Properties& Globals();

    void SetFloat(Name name, float value) { Set(name, value); }
    void SetInt(Name name, int value) { Set(name, float(value)); }
    // Also for vec2 and vec3 uniforms.
    void SetVector(Name name, const Vec4& value) { Set(name, value); }
    void SetColor(Name name, const Color& value) { Set(name, value.ToVec4()); }
    void SetMatrix(Name name, const Mat4& value) { Set(name, value); }
    void SetFloats(Name name, std::vector<float> values) { Set(name, std::move(values)); }
    void SetVectors(Name name, std::vector<Vec4> values) { Set(name, std::move(values)); }
    void SetTexture(Name name, std::shared_ptr<Texture> texture) { Set(name, std::move(texture)); }
    void Unset(Name name);
    void Clear() { _values.clear(); }

    [[nodiscard]] float GetFloat(Name name) const;
    [[nodiscard]] Vec4 GetVector(Name name) const;
    [[nodiscard]] Color GetColor(Name name) const;
    [[nodiscard]] std::shared_ptr<Texture> GetTexture(Name name) const;
    [[nodiscard]] const Value* Find(Name name) const;

    void PrefetchTextures() const;

private:
    void Set(Name name, Value value);

    std::vector<std::pair<Name, Value>> _values;
};
