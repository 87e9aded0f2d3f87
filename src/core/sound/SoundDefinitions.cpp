/*
 * Builds sound definitions from JSON and draws from them what varies between plays: clip, pitch
 * and volume. Load and OfClip both end in FromJson, where Read fills the part effects and loops
 * share and each type then adds its own keys. A definition holds no source; an effect's Play
 * passes it to the current SimplyAudio.
 */
#include "core/sound/SoundDefinitions.h"

#include "core/sound/SimplyAudio.h"
#include "engine/assets/Assets.h"
#include "engine/base/Json.h"
#include "engine/math/Random.h"
#include "engine/sound/SoundClip.h"

namespace {

// A bare clip name is a definition with nothing else in it.
Json AsObject(const Json& json) {
    return json.IsObject() ? json : Json::Object({{"clips", json}});
}

float ReadFadeTime(const Json& json, float fallback) {
    const float seconds = json.Float(fallback);
    // StepLoop divides by both fade times, so 0 must not get through.
    if (seconds <= 0.0f) json.Fail("is not above 0");
    return seconds;
}

}  // namespace

void SABase::Read(const Json& json) {
    const Json clips = json["clips"];
    for (const Json& name : clips.IsArray() ? clips.Items() : std::vector{clips}) {
        std::ranges::copy(SoundClip::LoadVariants(name.String()), std::back_inserter(Clips));
    }
    BaseVolume = json["volume"].Float(BaseVolume);
    // The key's presence alone turns the random volume on, and likewise the random pitch and,
    // through spatialBlend, the positional sound. Even a spatialBlend of 0 sets Is3dSound.
    RandomVolume = json.Has("volumeRange");
    VolumeRange = json["volumeRange"].AsVec2(VolumeRange);
    RandomPitch = json.Has("pitchRange");
    PitchRange = json["pitchRange"].AsVec2(PitchRange);
    PitchOffset = json["pitchOffset"].Float(PitchOffset);
    Pan = json["pan"].Float(Pan);
    Is3dSound = json.Has("spatialBlend");
    SpatialBlend = json["spatialBlend"].Float(SpatialBlend);
    Distance = json["distance"].AsVec2(Distance);
    mixerGroup = json["group"].String("");
}

std::shared_ptr<SoundClip> SABase::GetRandomClip() {
    if (Clips.size() <= 1) return GetClipByIndex(0);
    // A new round starts only when the last is used up. The clip that ended one round can
    // therefore also open the next.
    if (UnusedClips.empty()) UnusedClips = Clips;
    const auto drawn = UnusedClips.begin() + Random::Range(0, int(UnusedClips.size()));
    // Copied before the erase, which destroys the element it is read from.
    std::shared_ptr<SoundClip> clip = *drawn;
    UnusedClips.erase(drawn);
    return clip;
}

std::shared_ptr<SoundClip> SABase::GetClipByIndex(int index) const {
    // A single clip answers to any index, even one out of range.
    if (Clips.size() == 1) return Clips.front();
    return index >= 0 && index < int(Clips.size()) ? Clips[size_t(index)] : nullptr;
}

float SABase::GetPitch() const {
    // The offset is added to the draw: 1.02 with an offset of 0.1 gives 1.12. Without a range the
    // pitch is 1 plus the offset.
    return (RandomPitch ? Random::Range(PitchRange.x, PitchRange.y) : 1.0f) + PitchOffset;
}

float SABase::GetVolume() const {
    return RandomVolume ? Random::Range(VolumeRange.x, VolumeRange.y) : BaseVolume;
}

std::shared_ptr<SAEffect> SAEffect::Load(std::string_view name) {
    return Assets::Shared<SAEffect>(name, [name] { return FromJson(Json::Load(name)); });
}

std::shared_ptr<SAEffect> SAEffect::OfClip(std::string_view clip, float baseVolume) {
    return FromJson(Json::Object({{"clips", clip}, {"volume", baseVolume}}));
}

std::shared_ptr<SAEffect> SAEffect::FromJson(const Json& json) {
    const Json definition = AsObject(json);
    auto effect = std::make_shared<SAEffect>();
    effect->Read(definition);
    effect->Delay = definition["delay"].Float(0.0f);
    effect->DontOverride = definition["dontOverride"].Bool(false);
    return effect;
}

SASource* SAEffect::Play() {
    SimplyAudio* player = SimplyAudio::Instance();
    // shared_from_this needs an effect already owned by a shared_ptr, as FromJson makes it; one on
    // the stack would throw. Without a player nothing sounds and the result is null.
    return player ? player->PlayEffect(shared_from_this()) : nullptr;
}

void SAEffect::Play(const Vec3& position) {
    if (SimplyAudio* player = SimplyAudio::Instance()) player->PlayEffect(shared_from_this(), position);
}

std::shared_ptr<SALoop> SALoop::Load(std::string_view name) {
    return Assets::Shared<SALoop>(name, [name] { return FromJson(Json::Load(name)); });
}

std::shared_ptr<SALoop> SALoop::OfClip(std::string_view clip, float baseVolume) {
    return FromJson(Json::Object({{"clips", clip}, {"volume", baseVolume}}));
}

std::shared_ptr<SALoop> SALoop::FromJson(const Json& json) {
    const Json definition = AsObject(json);
    auto loop = std::make_shared<SALoop>();
    loop->Read(definition);
    // The fallback is the new loop's own default, so an absent key keeps it.
    loop->LoopFallIn = ReadFadeTime(definition["fallIn"], loop->LoopFallIn);
    loop->LoopFallOff = ReadFadeTime(definition["fallOff"], loop->LoopFallOff);
    loop->ContinueFromLastPosition = definition["continue"].Bool(false);
    return loop;
}
