/*
 * Moves particles on the CPU and draws them as quads that face the camera. Configure fills the
 * settings and Begin starts emission. Each late frame runs Simulate, which moves, ages and removes
 * particles and then lets EmitOverTime add new ones through Emit; Prepare rebuilds the mesh from
 * what is alive. `_emitting` says whether rates and bursts run, while `_played` lasts until the
 * particles are gone too.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/base/Json.h"
#include "engine/base/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/Texture.h"
#include "engine/math/Random.h"

namespace {

// A range with equal ends takes no number from Random, so widening one shifts all later draws of a
// seeded run.
float Draw(Vec2 range) {
    return range.x == range.y ? range.x : Random::Range(range.x, range.y);
}

// Where a particle starts and which way it goes, in the system's own space.
std::pair<Vec3, Vec3> DrawFromShape(const ParticleSettings& settings) {
    switch (settings.shape) {
        case ParticleSettings::Shape::Point: return {{}, kForward};
        case ParticleSettings::Shape::Circle: {
            const Vec3 spot(Random::InsideUnitCircle(), 0.0f);
            return {spot * settings.radius, Normalized(spot)};
        }
        case ParticleSettings::Shape::Cone: {
            const Vec2 spot = Random::InsideUnitCircle();
            const float angle = settings.coneAngle * kDegToRad;
            // A spot on the rim leans by the full angle and one at the centre flies straight
            // ahead; halfway out, at 25 degrees, the lean is about 13. The lean comes from the
            // unscaled spot, so the cone opens even when `radius` is 0.
            return {{spot * settings.radius, 0.0f}, Normalized(Vec3(spot * std::sin(angle), std::cos(angle)))};
        }
        case ParticleSettings::Shape::Box: {
            const Vec3 spot{Random::Value(), Random::Value(), Random::Value()};
            return {(spot - 0.5f) * settings.boxSize, kForward};
        }
    }
    return {};
}

// The channels of all quads, kept between frames so that nothing is allocated.
struct Quads {
    std::vector<Vec3> positions;
    std::vector<Color32> colors;
    std::array<std::vector<Vec2>, Mesh::kUvSets> uvs;
    std::vector<int> triangles;

    void Clear() {
        positions.clear();
        colors.clear();
        triangles.clear();
        for (auto& set : uvs) {
            set.clear();
        }
    }

    // `right` and `up` span the whole quad, since the corners lie half of each from the centre.
    // The corners go bottom left, top left, top right, bottom right; a second quad starts at
    // vertex 4 and uses 4, 5, 6 and 4, 6, 7.
    void Add(const Vec3& center, const Vec3& right, const Vec3& up, const Rect& picture, Color32 color, Vec4 custom) {
        const int first = int(positions.size());
        for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            positions.push_back(center + right * (corner.x - 0.5f) + up * (corner.y - 0.5f));
            colors.push_back(color);
            uvs[0].push_back(picture.Min() + picture.Size() * corner);
            uvs[1].emplace_back(custom.x, custom.y);
            uvs[2].emplace_back(custom.z, custom.w);
        }
        triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }

    void CopyTo(Mesh& mesh) const {
        mesh.SetPositions(positions);
        mesh.SetColors(colors);
        for (int set = 0; set < Mesh::kUvSets; ++set) {
            mesh.SetUvs(set, uvs[size_t(set)]);
        }
        mesh.SetTriangles(triangles);
    }
};

// Pictures count from the top left.
Rect PictureInSheet(Int2 sheet, int picture) {
    const Vec2 size = 1.0f / Vec2(sheet);
    // Picture 5 of a 4 by 2 sheet is in column 1 of row 1, which gives x = 0.25 and y = 1 - 2 *
    // 0.5 = 0. Rows count downwards while the texture's y runs upwards, hence the subtraction.
    return {float(picture % sheet.x) * size.x, 1.0f - float(picture / sheet.x + 1) * size.y, size.x, size.y};
}

}  // namespace

ParticleSystem::ParticleSystem() : _mesh(std::make_shared<Mesh>()) {}

void ParticleSystem::Configure(std::string_view name) {
    Configure(Json::Load(name));
}

void ParticleSystem::Configure(const Json& json) {
    settings = ParticleSettings::FromJson(json);
    if (json.Has("material")) material = Material::Load(json["material"].String());
    if (json.Has("texture")) overrides.SetTexture("_MainTex", Texture::Load(json["texture"].String()));
    if (json.Has("euler")) GetNode().SetLocalEuler(json["euler"].AsVec3());
    sortOrder = json["sortOrder"].Int(sortOrder);
    for (const Json& child : json["children"].Items()) {
        Node& node = GetNode().AddChild(child["name"].String("particles"), child["position"].AsVec3({}));
        node.Add<ParticleSystem>().Configure(child);
    }
    // A system that is already live may have been enabled before these settings were read, so
    // `playOnEnable` is applied here as well as in OnEnable.
    if (IsLive() && settings.playOnEnable) Begin();
}

Template<ParticleSystem> ParticleSystem::TemplateOf(std::string name) {
    return {name, [name](Node& node) -> ParticleSystem& {
                auto& system = node.Add<ParticleSystem>();
                system.Configure(name);
                return system;
            }};
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : GetNode().AllInChildren<ParticleSystem>()) {
        system->Begin();
    }
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : GetNode().AllInChildren<ParticleSystem>()) {
        system->_emitting = false;
    }
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : GetNode().AllInChildren<ParticleSystem>()) {
        system->particles.clear();
    }
}

bool ParticleSystem::IsPlaying() const {
    return std::ranges::any_of(GetNode().AllInChildren<ParticleSystem>(), [](const ParticleSystem* system) {
        // Particles emitted by hand on a system that has not begun do not count as playing.
        return system->_emitting || (system->_played && !system->particles.empty());
    });
}

// Particles still in flight stay. Taking the position afresh keeps a move made while stopped from
// earning particles by the metre.
void ParticleSystem::Begin() {
    _emitting = _played = true;
    _time = _owed = 0.0f;
    _lastPosition = GetNode().Position();
}

// Whatever would pass `maxParticles` is dropped: with 195 of 200 alive, a count of 10 adds 5.
// Overrides are stored untransformed, so position and velocity must be in world space, or in the
// node's when `worldSpace` is off.
void ParticleSystem::Emit(int count, const EmitOverrides& with) {
    for (; count > 0 && int(particles.size()) < settings.maxParticles; --count) {
        Particle particle = NewParticle();
        particle.position = with.position.value_or(particle.position);
        particle.velocity = with.velocity.value_or(particle.velocity);
        particle.size = with.size.value_or(particle.size);
        particle.rotation = with.rotation.value_or(particle.rotation);
        particle.lifetime = with.lifetime.value_or(particle.lifetime);
        particle.color = with.color.value_or(particle.color);
        particles.push_back(particle);
    }
}

// The order of the draws is part of what a seed repeats, so reordering the fields or adding a draw
// changes a seeded run.
Particle ParticleSystem::NewParticle() const {
    const Node& node = GetNode();
    const auto [spot, direction] = DrawFromShape(settings);
    const Vec3 launch = direction * Draw(settings.speed);
    const Color shade =
        settings.palette.empty() ? kWhite : settings.palette[size_t(Random::Range(0, int(settings.palette.size())))];
    const int pictures = settings.sheet.x * settings.sheet.y;
    return {.position = settings.worldSpace ? node.PointToWorld(spot) : spot,
            .velocity = settings.worldSpace ? node.DirectionToWorld(launch) + settings.velocity
                                            : launch + node.DirectionToLocal(settings.velocity),
            .size = Draw(settings.size),
            .rotation = Draw(settings.rotation),
            .spin = Draw(settings.spin),
            .lifetime = Draw(settings.lifetime),
            .color = settings.color * shade,
            .picture = pictures > 1 ? Random::Range(0, pictures) : 0};
}

void ParticleSystem::Simulate(float deltaTime) {
    if (!particles.empty()) {
        const Vec3 down = settings.worldSpace ? -kUp : GetNode().DirectionToLocal(-kUp);
        // Exponential decay makes drag independent of the frame rate: two half steps keep the same
        // share of the velocity as one whole step.
        const float kept = std::exp(-settings.drag * deltaTime);
        for (Particle& particle : particles) {
            particle.velocity = (particle.velocity + down * (settings.gravity * deltaTime)) * kept;
            particle.position += particle.velocity * deltaTime;
            particle.rotation += particle.spin * deltaTime;
            particle.age += deltaTime;
        }
        const bool floored = settings.floor > -kInfinity;
        const Mat4 toWorld = settings.worldSpace || !floored ? Mat4() : GetNode().LocalToWorld();
        std::erase_if(particles, [&](const Particle& particle) {
            if (particle.age >= particle.lifetime) return true;
            return floored && TransformPoint(toWorld, particle.position).y < settings.floor;
        });
    }
    // Emission follows the move, so new particles are first seen at their starting place with an
    // age of 0.
    if (_emitting) EmitOverTime(deltaTime);
}

void ParticleSystem::EmitOverTime(float deltaTime) {
    const Vec3 position = GetNode().Position();
    _owed +=
        settings.rate * deltaTime + settings.ratePerMetre * Distance(position, std::exchange(_lastPosition, position));
    // Only whole particles are emitted and the fraction is carried over: at 50 a second, steps of
    // 0.03 s earn 1.5 each and emit 1, then 2. Particles that Emit drops at the limit are not owed
    // later.
    const int due = FloorToInt(_owed);
    _owed -= float(due);
    Emit(due);

    const float before = std::exchange(_time, _time + deltaTime);
    for (const ParticleSettings::Burst& burst : settings.bursts) {
        // The step includes its start but not its end, so a burst at 0 fires in the first step and
        // one on the border of two steps fires once.
        if (burst.time >= before && burst.time < _time) Emit(burst.count);
    }
    if (_time < settings.duration) return;
    _time = 0.0f;
    _emitting = settings.loop;
}

// The x axis stands for all three, and the absolute value keeps a mirrored node from giving a
// negative size.
float ParticleSystem::SizeScale() const {
    return std::abs(GetNode().WorldScale().x);
}

Bounds ParticleSystem::WorldBounds() {
    if (particles.empty()) return {GetNode().Position(), {}};
    Vec3 min(kInfinity);
    Vec3 max(-kInfinity);
    float largest = 0.0f;
    for (const Particle& particle : particles) {
        min = glm::min(min, particle.position);
        max = glm::max(max, particle.position);
        largest = std::max(largest, particle.size * settings.sizeOverLife.Evaluate(particle.age / particle.lifetime));
    }
    Bounds bounds = Bounds::FromCorners(min, max);
    if (!settings.worldSpace) bounds = bounds.Transformed(GetNode().LocalToWorld());
    // Added after the transform, because these sizes are already in world units. The full size
    // covers the corners at any turn: a quad 0.2 wide with an aspect of 2 reaches about 0.22 from
    // its centre and gets 0.4.
    bounds.extents += Vec3(largest * SizeScale() * std::max(settings.aspect, 1.0f));
    return bounds;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (settings.playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    _emitting = _played = false;
    particles.clear();
}

void ParticleSystem::OnLateFrame() {
    Simulate(Time::Delta());
    if (particles.empty() && !_emitting) _played = false;
}

Drawable ParticleSystem::Prepare(const Camera& camera) {
    if (particles.empty()) return {};
    const Mat4 toWorld = settings.worldSpace ? Mat4() : GetNode().LocalToWorld();
    const Vec3 screenRight = camera.GetNode().Right();
    const Vec3 screenUp = camera.GetNode().Up();
    const float sizeScale = SizeScale();

    // Shared by all systems, so the quads must be copied into this system's own mesh before
    // another Prepare starts.
    static Quads quads;
    quads.Clear();
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        float turn = particle.rotation * kDegToRad;
        if (settings.alignToMotion) {
            const Vec3 heading = TransformVector(toWorld, particle.velocity);
            // An angle of 0 is up on the screen and angles grow clockwise: a heading to the right
            // gives 90 degrees, which turns the picture's top to the right. `rotation` is still
            // added.
            turn += std::atan2(Dot(heading, screenRight), Dot(heading, screenUp));
        }
        const float size = particle.size * sizeScale * settings.sizeOverLife.Evaluate(life);
        const Vec3 right = (screenRight * std::cos(turn) - screenUp * std::sin(turn)) * size;
        const Vec3 up = (screenRight * std::sin(turn) + screenUp * std::cos(turn)) * (size * settings.aspect);
        quads.Add(TransformPoint(toWorld, particle.position), right, up,
                  PictureInSheet(settings.sheet, particle.picture),
                  Color(particle.color) * settings.colorOverLife.Evaluate(life), particle.custom);
    }
    quads.CopyTo(*_mesh);
    return {.mesh = _mesh.get()};
}
