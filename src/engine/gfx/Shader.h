#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Name.h"

class Properties;

// GLSL ES 3.00 for both stages in one text, told apart by `#ifdef VERTEX` and `#ifdef FRAGMENT`.
// `#include "shaders/name"` pastes another file, and a material's keywords are defined as macros.
//
// Declared already: for the vertex stage aPosition, aColor, aUv0,
// aUv1, aUv2 and aNormal; for the fragment stage fragColor; for both uModel, uViewProjection, uMvp, uTime (seconds),
// uTargetSize (pixels) and uCameraPosition. `varying` is an output of one stage and an input of the other.
class Shader {
public:
    Shader(std::string name, std::string source);
    Shader(const Shader&) = delete;
    ~Shader();

    // "shaders/hair". Throws AssetError.
    static std::shared_ptr<Shader> Load(std::string_view name);
    // The engine's own: "_MainTex" (moved by "_MainTex_ST": scale xy, offset zw) times "_Color", "_Tint" and the
    // vertex colour. With the keyword ALPHA_TEST it discards what is clearer than "_Cutoff".
    static const std::shared_ptr<Shader>& Unlit();

    [[nodiscard]] const std::string& GetName() const { return _name; }
    // Whether the text mentions it at all.
    [[nodiscard]] bool Declares(Name property) const;

    // Makes the program for these sorted keywords current and fills its uniforms from the first of `sources` that has
    // each. False when it does not compile, which is logged once.
    bool Use(const std::vector<Name>& keywords, std::initializer_list<const Properties*> sources);

private:
    struct Uniform {
        Name name;
        int location;
        unsigned type;
        int count;
    };
    struct Program {
        unsigned handle = 0;
        std::vector<Uniform> uniforms;
    };

    [[nodiscard]] Program Compile(const std::vector<Name>& keywords) const;

    std::string _name;
    std::string _source;
    std::map<std::vector<Name>, Program> _programs;
};
