#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Forward.h"
#include "engine/base/Name.h"
#include "engine/math/Math.h"

class SASource;

// How a sound is played. Files in content/audio/ hold definitions by name, each the name of a clip or an object:
//
//   "snip": {"clips": "sounds/tools/snip" (with its variants) or a list of such, "volume": 0.8, "volumeRange": [0.9,
//   1],
//            "pitchRange": [0.95, 1.05], "pitchOffset": 0, "pan": 0, "group": "voices", "distance": [1, 500],
//            "spatialBlend": 1 (makes it positional),
//            for an effect: "delay": 0, "dontOverride": false
//            for a loop: "fallIn": 0.2, "fallOff": 0.2, "continue": false}
class SABase {
public:
    enum class Rolloff { Logarithmic, Linear };

    // Every variant comes once before any comes again. Null without clips.
    std::shared_ptr<SoundClip> GetRandomClip();
    [[nodiscard]] std::shared_ptr<SoundClip> GetClipByIndex(int index) const;
    [[nodiscard]] float GetPitch() const;
    [[nodiscard]] float GetVolume() const;

    std::vector<std::shared_ptr<SoundClip>> Clips;
    std::vector<std::shared_ptr<SoundClip>> UnusedClips;
    int Priority = 128;
    float PitchOffset = 0.0f;
    bool RandomPitch = false;
    Vec2 PitchRange{1.0f, 1.0f};
    float BaseVolume = 1.0f;
    bool RandomVolume = false;
    Vec2 VolumeRange;
    float Pan = 0.0f;
    bool Is3dSound = false;
    float DopplerLevel = 1.0f;
    Rolloff VolumeRooloffMode = Rolloff::Logarithmic;
    Vec2 Distance{1.0f, 500.0f};
    float SpatialBlend = 1.0f;
    float Spread = 0.0f;
    Name mixerGroup;

protected:
    void Read(const Json& json);
};

// A one-shot. Played with AudioManager's default volume, it sounds at BaseVolume squared.
class SAEffect : public SABase, public std::enable_shared_from_this<SAEffect> {
public:
    // A definition, "audio/salon#chairRaised". These three throw AssetError or JsonError.
    static std::shared_ptr<SAEffect> Load(std::string_view name);
    // A clip with its variants, "sounds/tools/snip".
    static std::shared_ptr<SAEffect> OfClip(std::string_view clip, float baseVolume = 1.0f);
    static std::shared_ptr<SAEffect> FromJson(const Json& json);

    SASource* Play();
    void Play(const Vec3& position);

    float Delay = 0.0f;
    bool DontOverride = false;  // its source is spared while it plays
};

// Sounds for as long as its owner renews it every frame.
class SALoop : public SABase {
public:
    static std::shared_ptr<SALoop> Load(std::string_view name);
    static std::shared_ptr<SALoop> OfClip(std::string_view clip, float baseVolume = 1.0f);
    static std::shared_ptr<SALoop> FromJson(const Json& json);

    float LoopFallOff = 0.2f;  // seconds; both are above 0
    float LoopFallIn = 0.2f;
    bool ContinueFromLastPosition = false;
};
