/*
 * Builds clips from JSON and works out where a player is in one and which events it has passed.
 * Load and LoadAll share clips under the same "file#clip" names. A player's time is not wrapped
 * and may run past the clip's length: Wrapped turns it into a place in the clip, while
 * CollectEvents needs it as it is.
 */
#include "engine/anim/Clip.h"

#include "engine/assets/Assets.h"
#include "engine/base/Json.h"

AnimationEvent AnimationEvent::FromJson(const Json& json, size_t first) {
    if (json.IsString()) return {.name = json.String()};
    AnimationEvent event{.name = json[first].String()};
    // An event without an argument passes none of the tests below and keeps the defaults.
    const Json argument = json[first + 1];
    if (argument.IsString()) event.text = argument.String();
    if (argument.IsNumber()) event.number = argument.Float();
    if (argument.IsBool()) event.number = argument.Bool() ? 1.0f : 0.0f;
    return event;
}

std::shared_ptr<Clip> Clip::Load(std::string_view name) {
    return Assets::Shared<Clip>(name, [name] { return FromJson(Assets::Split(name).part, Json::Load(name)); });
}

std::vector<std::shared_ptr<Clip>> Clip::LoadAll(std::string_view file) {
    std::vector<std::shared_ptr<Clip>> clips;
    for (const auto& member : Json::Load(file).Members()) {
        clips.push_back(Assets::Shared<Clip>(fmt::format("{}#{}", file, member.first),
                                             [&] { return FromJson(member.first, member.second); }));
    }
    return clips;
}

std::shared_ptr<Clip> Clip::FromJson(Name name, const Json& json) {
    const auto clip = std::make_shared<Clip>();
    clip->name = name;
    clip->wrap = json["wrap"].OneOf<Wrap>(
        {{"once", Wrap::Once}, {"loop", Wrap::Loop}, {"pingPong", Wrap::PingPong}, {"hold", Wrap::Hold}}, Wrap::Once);
    for (const auto& [node, properties] : json["tracks"].Members()) {
        for (const auto& [property, curve] : properties.Members()) {
            clip->tracks.push_back({node, property, Curve::FromJson(curve)});
            clip->length = std::max(clip->length, clip->tracks.back().curve.Duration());
        }
    }
    for (const Json& entry : json["events"].Items()) {
        AnimationEvent& event = clip->events.emplace_back(AnimationEvent::FromJson(entry, 1));
        event.time = entry[0].Float();
        clip->length = std::max(clip->length, event.time);
    }
    // Must follow both loops, whose result is the fallback: a last key at 0.5 and an event at 0.6
    // give 0.6. A length in the file wins, even a shorter one.
    clip->length = json["length"].Float(clip->length);
    return clip;
}

float Clip::Wrapped(float time, Wrap mode) const {
    if (length <= 0.0f) return 0.0f;
    if (mode == Wrap::Loop) return Repeat(time, length);
    if (mode == Wrap::PingPong) return PingPong(time, length);
    return Clamp(time, 0.0f, length);
}

void Clip::CollectEvents(float from, float to, Wrap mode, std::vector<AnimationEvent>& passed) const {
    const bool repeats = (mode == Wrap::Loop || mode == Wrap::PingPong) && length > 0.0f;
    const float period = mode == Wrap::PingPong ? 2.0f * length : length;
    const float direction = Sign(to - from);
    const bool reachesEnd = direction > 0.0f ? to >= length : to <= 0.0f;
    for (const AnimationEvent& event : events) {
        // How far the event lies ahead of `from` in the playing direction. In a loop of length 1
        // going from 0.9 to 1.1, an event at 0.05 gives -0.85, which repeats to 0.15; that is less
        // than the 0.2 travelled, so it is passed.
        float ahead = (event.time - from) * direction;
        if (repeats) ahead = Repeat(ahead, period);
        const float travelled = std::abs(to - from);
        // An event at the very end needs its own rule. Going from 0.9 to exactly 1.0, it is 0.1
        // ahead, which is not less than the distance travelled, and a Once clip halts there.
        // Asking for more than zero ahead keeps a held clip from reporting it again.
        const bool atEnd = !repeats && event.time == (direction > 0.0f ? length : 0.0f) && length > 0.0f;
        if (atEnd ? ahead > 0.0f && reachesEnd : ahead >= 0.0f && ahead < travelled) passed.push_back(event);
    }
}
