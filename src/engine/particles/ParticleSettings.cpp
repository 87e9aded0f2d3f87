/*
 * Builds a particle system's settings from JSON. It starts from a default ParticleSettings and
 * hands the struct's own values over as fallbacks, so a default is changed in the struct and not
 * here.
 */
#include "engine/base/Json.h"
#include "engine/particles/ParticleSystem.h"

ParticleSettings ParticleSettings::FromJson(const Json& json) {
    ParticleSettings s;
    s.duration = json["duration"].Float(s.duration);
    s.loop = json["loop"].Bool(s.loop);
    s.playOnEnable = json["playOnEnable"].Bool(s.playOnEnable);
    s.worldSpace = json["worldSpace"].Bool(s.worldSpace);
    s.maxParticles = json["maxParticles"].Int(s.maxParticles);

    s.rate = json["rate"].Float(s.rate);
    s.ratePerMetre = json["ratePerMetre"].Float(s.ratePerMetre);
    // Each burst is a pair: [0.5, 20] means 20 particles half a second after the start.
    for (const Json& burst : json["bursts"].Items()) {
        s.bursts.push_back({burst[0].Float(), burst[1].Int()});
    }

    s.shape = json["shape"].OneOf<Shape>(
        {{"point", Shape::Point}, {"circle", Shape::Circle}, {"cone", Shape::Cone}, {"box", Shape::Box}}, s.shape);
    s.radius = json["radius"].Float(s.radius);
    s.coneAngle = json["coneAngle"].Float(s.coneAngle);
    s.boxSize = json["boxSize"].AsVec3(s.boxSize);

    s.lifetime = json["lifetime"].AsVec2(s.lifetime);
    s.speed = json["speed"].AsVec2(s.speed);
    s.size = json["size"].AsVec2(s.size);
    s.rotation = json["rotation"].AsVec2(s.rotation);
    s.spin = json["spin"].AsVec2(s.spin);
    s.color = json["color"].AsColor(s.color);
    for (const Json& color : json["palette"].Items()) {
        s.palette.push_back(color.AsColor());
    }
    s.velocity = json["velocity"].AsVec3(s.velocity);

    s.gravity = json["gravity"].Float(s.gravity);
    s.drag = json["drag"].Float(s.drag);
    s.floor = json["floor"].Float(s.floor);
    // The check keeps the constant curve of 1 when the key is missing. The gradient below has no
    // such check, so Gradient::FromJson settles what a missing key means.
    if (json.Has("sizeOverLife")) s.sizeOverLife = Curve::FromJson(json["sizeOverLife"]);
    s.colorOverLife = Gradient::FromJson(json["colorOverLife"]);

    s.aspect = json["aspect"].Float(s.aspect);
    s.alignToMotion = json["alignToMotion"].Bool(s.alignToMotion);
    // At least one column and one row, because PictureInSheet divides by both: [0, 4] becomes 1 by
    // 4.
    s.sheet = glm::max(Int2(json["sheet"].AsVec2(Vec2(s.sheet))), Int2(1));
    return s;
}
