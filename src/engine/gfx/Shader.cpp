/*
 * Turns GLSL text into GL programs, one for each list of keywords, and fills their uniforms before
 * a draw. Load or Unlit supplies the text; Use looks the program up by keywords, has Compile build
 * it the first time, makes it current, and sets its active uniforms from the sources. Compile puts
 * the shared declarations before the text, compiles it once per stage, and records the uniforms
 * that GL reports. Programs stay in _programs until the shader is destroyed.
 */
#include "engine/gfx/Shader.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/gfx/Gl.h"
#include "engine/gfx/Properties.h"
#include "engine/gfx/Texture.h"

namespace {

// Stands before the shader's own text but after the version line and the defines, since it tests
// VERTEX itself. The closing #line makes the line numbers in compile errors count from the
// shader's own text.
constexpr std::string_view kCommon = R"(
precision highp float;
precision highp int;
precision highp sampler2D;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat4 uMvp;
uniform float uTime;
uniform vec2 uTargetSize;
uniform vec3 uCameraPosition;
#ifdef VERTEX
#define varying out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv0;
layout(location = 3) in vec2 aUv1;
layout(location = 4) in vec2 aUv2;
layout(location = 5) in vec3 aNormal;
invariant gl_Position;
#else
#define varying in
out vec4 fragColor;
// Textures use one mipmap level at a time. This keeps to the finer of the two nearest, which is the sharp one.
#define SharpTexture(picture, uv) texture(picture, uv, -0.45)
#endif
#line 1
)";

constexpr std::string_view kUnlit = R"(
varying vec2 vUv;
varying vec4 vColor;
#ifdef VERTEX
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
uniform vec4 _Tint;
void main() {
    vUv = aUv0 * _MainTex_ST.xy + _MainTex_ST.zw;
    vColor = aColor * _Color * _Tint;
    gl_Position = uMvp * vec4(aPosition, 1.0);
}
#else
uniform sampler2D _MainTex;
uniform float _Cutoff;
void main() {
    fragColor = SharpTexture(_MainTex, vUv) * vColor;
#ifdef ALPHA_TEST
    if (fragColor.a < _Cutoff) discard;
#endif
}
#endif
)";

std::string ReadWithIncludes(std::string_view name, int depth) {
    constexpr std::string_view kDirective = "#include \"";
    constexpr int kDeepestInclude = 8;
    // The file first asked for has depth 0, so includes may nest eight deep, and a ninth level
    // throws. A cycle ends here instead of recursing without end.
    if (depth > kDeepestInclude) throw AssetError(fmt::format("The shader {} includes itself", name));

    std::string text = Assets::Read(name, ".glsl");
    // The search resumes where the pasted text begins; its own includes are already expanded, so
    // the next hit lies beyond it.
    for (size_t at = text.find(kDirective); at != text.npos; at = text.find(kDirective, at)) {
        const size_t start = at + kDirective.size();
        const size_t end = text.find('"', start);
        text.replace(at, end + 1 - at, ReadWithIncludes(text.substr(start, end - start), depth + 1));
    }
    return text;
}

std::string FirstLineOfLog(GLuint object, decltype(glGetShaderInfoLog) getLog) {
    char text[512] = {};
    getLog(object, sizeof text, nullptr, text);
    return {text, std::strcspn(text, "\n")};
}

// Gives the compiler's complaint, or nothing.
std::string AttachStage(GLuint program, GLenum stage, const std::string& text) {
    const GLuint shader = glCreateShader(stage);
    const char* source = text.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    const std::string complaint = compiled ? "" : FirstLineOfLog(shader, glGetShaderInfoLog);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion, and goes when the program does.
    glDeleteShader(shader);
    return complaint;
}

// A value as the floats that it is made of.
std::span<const float> FloatsOf(const Properties::Value* value) {
    // The span views the value where it lies, so it holds only while the Properties stay
    // unchanged. A null value matches none of these types and gives an empty span.
    if (const auto* number = std::get_if<float>(value)) return {number, 1};
    if (const auto* vector = std::get_if<Vec4>(value)) return {&vector->x, 4};
    if (const auto* matrix = std::get_if<Mat4>(value)) return {&(*matrix)[0].x, 16};
    if (const auto* numbers = std::get_if<std::vector<float>>(value)) return *numbers;
    if (const auto* vectors = std::get_if<std::vector<Vec4>>(value)) {
        return {reinterpret_cast<const float*>(vectors->data()), vectors->size() * 4};
    }
    return {};
}

void SetNumbers(GLint location, GLenum type, int count, std::span<const float> given) {
    constexpr size_t kMostPerElement = 16;
    static std::vector<float> padded;
    padded.assign(given.begin(), given.end());
    // Zeros make up what is missing, so GL can read count elements whatever was given: for a vec4
    // array of 3 and no value the buffer has 48 zeros, of which GL reads 12. A float given to a
    // vec3 becomes (value, 0, 0).
    padded.resize(std::max(given.size(), size_t(count) * kMostPerElement));
    switch (type) {
        case GL_FLOAT: return glUniform1fv(location, count, padded.data());
        case GL_FLOAT_VEC2: return glUniform2fv(location, count, padded.data());
        case GL_FLOAT_VEC3: return glUniform3fv(location, count, padded.data());
        case GL_FLOAT_VEC4: return glUniform4fv(location, count, padded.data());
        case GL_FLOAT_MAT4: return glUniformMatrix4fv(location, count, GL_FALSE, padded.data());
        default: return glUniform1i(location, int(padded[0]));
    }
}

void SetSampler(GLint location, int unit, Name name, const Properties::Value* value) {
    static const Name kMainTex = "_MainTex";
    const auto* given = std::get_if<std::shared_ptr<Texture>>(value);
    const auto& texture = given && *given ? *given : name == kMainTex ? Texture::White() : Texture::Transparent();
    // The unit is chosen before Handle is called, because a render texture may bind itself there
    // to build its mipmaps, which would otherwise replace another sampler's texture.
    glActiveTexture(GL_TEXTURE0 + GLenum(unit));
    glBindTexture(GL_TEXTURE_2D, texture->Handle());
    glUniform1i(location, unit);
}

}  // namespace

Shader::Shader(std::string name, std::string source) : _name(std::move(name)), _source(std::move(source)) {}

Shader::~Shader() {
    if (!Gl::Running()) return;
    for (const auto& [keywords, program] : _programs) {
        glDeleteProgram(program.handle);
    }
}

std::shared_ptr<Shader> Shader::Load(std::string_view name) {
    // Compiling is slow and shaders are few and small, so they stay from one scene to the next.
    static std::map<std::string, std::shared_ptr<Shader>> loaded;
    std::shared_ptr<Shader>& shader = loaded[std::string(name)];
    // If reading throws, the slot stays null and the next Load tries again.
    if (!shader) shader = std::make_shared<Shader>(std::string(name), ReadWithIncludes(name, 0));
    return shader;
}

const std::shared_ptr<Shader>& Shader::Unlit() {
    static const auto shader = std::make_shared<Shader>("unlit", std::string(kUnlit));
    return shader;
}

bool Shader::Declares(Name property) const {
    const std::string& word = property.Text();
    for (size_t at = _source.find(word); at != _source.npos; at = _source.find(word, at + 1)) {
        // A search for "_Color" skips "_ColorMask", because a letter follows the match. At the
        // very end of the text the index reaches the terminating null, which std::string allows.
        const auto next = uint8_t(_source[at + word.size()]);
        if (!std::isalnum(next) && next != '_') return true;
    }
    return false;
}

bool Shader::Use(const std::vector<Name>& keywords, std::initializer_list<const Properties*> sources) {
    auto found = _programs.find(keywords);
    // A failed program is stored too, with handle 0, so it is not compiled and logged again on
    // each draw. The key is the ordered list: the same keywords in another order would compile a
    // second program.
    if (found == _programs.end()) found = _programs.emplace(keywords, Compile(keywords)).first;
    const Program& program = found->second;
    if (!program.handle) return false;

    glUseProgram(program.handle);
    int unit = 0;
    for (const Uniform& uniform : program.uniforms) {
        const Properties::Value* value = nullptr;
        for (const Properties* source : sources) {
            // The first source that has the name wins, and null sources are passed over.
            if (source && !value) value = source->Find(uniform.name);
        }
        if (uniform.type == GL_SAMPLER_2D) {
            SetSampler(uniform.location, unit++, uniform.name, value);
        } else {
            // A program keeps its uniforms between draws, so one without a value is set to zeros
            // rather than left as the last draw had it.
            SetNumbers(uniform.location, uniform.type, uniform.count, FloatsOf(value));
        }
    }
    return true;
}

Shader::Program Shader::Compile(const std::vector<Name>& keywords) const {
    std::string defines;
    for (const Name keyword : keywords) {
        defines += fmt::format("#define {} 1\n", keyword.Text());
    }
    const auto textOf = [&](std::string_view stage) {
        return fmt::format("#version 300 es\n#define {} 1\n{}{}{}", stage, defines, kCommon, _source);
    };

    Program program{glCreateProgram()};
    std::string complaint = AttachStage(program.handle, GL_VERTEX_SHADER, textOf("VERTEX"));
    // The fragment stage is skipped after a failed vertex stage, and a compiler's complaint is
    // preferred to the linker's, which would only follow from it.
    if (complaint.empty()) complaint = AttachStage(program.handle, GL_FRAGMENT_SHADER, textOf("FRAGMENT"));
    GLint linked = 0;
    glLinkProgram(program.handle);
    glGetProgramiv(program.handle, GL_LINK_STATUS, &linked);
    if (!linked || !complaint.empty()) {
        if (complaint.empty()) complaint = FirstLineOfLog(program.handle, glGetProgramInfoLog);
        Log::Error("The shader {} does not compile: {}", _name, complaint);
        glDeleteProgram(program.handle);
        return {};
    }

    GLint uniformCount = 0;
    glGetProgramiv(program.handle, GL_ACTIVE_UNIFORMS, &uniformCount);
    for (GLint i = 0; i < uniformCount; ++i) {
        char name[128] = {};
        Uniform uniform{};
        glGetActiveUniform(program.handle, GLuint(i), sizeof name, nullptr, &uniform.count, &uniform.type, name);
        uniform.location = glGetUniformLocation(program.handle, name);
        // GL reports an array as "_Weights[0]", so the bracket is cut off to match the plain name
        // under which its values are set.
        uniform.name = std::string_view(name, std::strcspn(name, "["));
        program.uniforms.push_back(uniform);
    }
    return program;
}
