#pragma once

#include <optional>
#include <vector>

#include "engine/gfx/Renderer.h"
#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"
#include "engine/scene/Template.h"

// How a system makes and moves its particles. A Vec2 is a range to draw from. The JSON keys are these names, with
// "texture" or "material" for the look, and "children": a list of further systems, each with "position" and "euler".
struct ParticleSettings {
    enum class Shape { Point, Circle, Cone, Box };  // Circle flies outwards in xy; Cone and Box along +z
    struct Burst {
        float time;
        int count;
    };

    float duration = 1.0f;
    bool loop = false;
    bool playOnEnable = false;
    bool worldSpace = true;  // otherwise particles move, turn and scale with the node
    int maxParticles = 200;

    float rate = 0.0f;          // a second, while playing
    float ratePerMetre = 0.0f;  // that the node moves, while playing
    std::vector<Burst> bursts;  // [[time, count], ...]

    Shape shape = Shape::Point;  // "point", "circle", "cone" or "box"
    float radius = 0.0f;
    float coneAngle = 25.0f;
    Vec3 boxSize;

    Vec2 lifetime{1.0f};
    Vec2 speed;
    Vec2 size{0.1f};
    Vec2 rotation;  // clockwise on screen
    Vec2 spin;      // degrees a second
    Color color = kWhite;
    std::vector<Color> palette;  // when given, one of these multiplies `color`
    Vec3 velocity;               // added to each particle's, in world axes

    float gravity = 0.0f;  // metres a second squared, downwards
    float drag = 0.0f;
    float floor = -kInfinity;  // the world height where a particle ends, as if it fell behind something
    Curve sizeOverLife = Curve::Constant(1.0f);
    Gradient colorOverLife;

    float aspect = 1.0f;         // height over width
    bool alignToMotion = false;  // the picture's top points the way it flies
    Int2 sheet{1, 1};            // columns and rows of pictures; each particle takes one at random

    static ParticleSettings FromJson(const Json& json);
};

struct Particle {
    Vec3 position;  // in the world, or in the node's space
    Vec3 velocity;
    float size = 0.0f;
    float rotation = 0.0f;
    float spin = 0.0f;
    float age = 0.0f;
    float lifetime = 0.0f;
    Color32 color;
    int picture = 0;
    Vec4 custom;  // reaches the shader as aUv1 (xy) and aUv2 (zw)
};

// What to give an emitted particle in place of the settings' own.
struct EmitOverrides {
    std::optional<Vec3> position;
    std::optional<Vec3> velocity;
    std::optional<float> size;
    std::optional<float> rotation;
    std::optional<float> lifetime;
    std::optional<Color32> color;
};

// Quads that face the camera. The node's scale scales their size and the shape they come from.
class ParticleSystem : public Renderer {
public:
    ParticleSystem();

    // Sets this system up, and adds its children, from "particles/hair#drip". Throws AssetError or JsonError.
    void Configure(std::string_view name);
    void Configure(const char* name) { Configure(std::string_view(name)); }
    void Configure(const std::string& name) { Configure(std::string_view(name)); }
    void Configure(const Json& json);
    static Template<ParticleSystem> TemplateOf(std::string name);

    // These four take the systems on the nodes below along. Play starts from the beginning; Stop only ends emission.
    void Play();
    void Stop();
    void Clear();
    // True until it has stopped emitting and its last particle has died.
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsEmitting() const { return _emitting; }

    // From this system alone, playing or not. They show in the very next render.
    void Emit(int count, const EmitOverrides& with = {});
    // Moves this system alone on by hand.
    void Simulate(float deltaTime);

    [[nodiscard]] Bounds WorldBounds() override;

    ParticleSettings settings;
    std::vector<Particle> particles;  // oldest first; free to read and change

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    [[nodiscard]] CallOrder Order() const override { return CallOrder::Last; }
    Drawable Prepare(const Camera& camera) override;

private:
    void Begin();
    void EmitOverTime(float deltaTime);
    [[nodiscard]] Particle NewParticle() const;
    [[nodiscard]] float SizeScale() const;

    std::shared_ptr<Mesh> _mesh;
    bool _emitting = false;
    bool _played = false;
    float _time = 0.0f;
    float _owed = 0.0f;  // the fraction of a particle that the rates have earned
    Vec3 _lastPosition;
};
