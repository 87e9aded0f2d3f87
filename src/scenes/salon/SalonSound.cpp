/*
 * Gives the salon its shared sound hub and fills the music manager from the playlist in
 * audio/radio. Game must already have its audio and music managers and a main camera.
 */
#include "scenes/salon/SalonSound.h"

#include "core/game/Game.h"
#include "core/sound/AudioHub.h"
#include "core/sound/AudioManager.h"
#include "core/sound/MusicManager.h"
#include "engine/base/Json.h"
#include "engine/gfx/Camera.h"
#include "engine/sound/SoundClip.h"
#include "render/scene/CameraManager.h"

namespace {

AudioHub& AddAudioHub(Node& node) {
    auto& hub = node.Add<AudioHub>();
    hub.salonAmbience = SALoop::Load("audio/salon#ambience");
    // Three fields share this one effect, so a change to "pop" is heard in all of them.
    hub.popHair = hub.unPopHair = hub.debugSound = SAEffect::Load("audio/salon#pop");
    hub.toolAppearSound = SAEffect::Load("audio/salon#toolAppear");
    hub.toolUnlockSound = SAEffect::Load("audio/salon#toolUnlock");
    hub.footstepSounds = SAEffect::Load("audio/salon#footstep");
    hub.jumpSound = SAEffect::Load("audio/salon#jump");
    hub.landingSound = SAEffect::Load("audio/salon#land");
    hub.sitSound = SAEffect::Load("audio/salon#sit");
    hub.chairLowered = SAEffect::Load("audio/salon#chairLowered");
    hub.chairRaised = SAEffect::Load("audio/salon#chairRaised");
    hub.chairRolling = SALoop::Load("audio/salon#chairRolling");
    return hub;
}

void ReadPlaylist(MusicManager& music, const Json& json) {
    music.Volume = json["volume"].Float();
    music.CrossfadeTime = json["crossfadeTime"].Float();
    for (const Json& track : json["tracks"].Items()) {
        // Tunes are appended in the order of the file and nothing is cleared first, so a second
        // call would list each of them twice.
        music.radioMusic.push_back({SoundClip::Load(track["clip"].String()), track["bpm"].Float()});
    }
}

}  // namespace

void BuildSalonSound(Game& game) {
    game.audioManager->audioHub = &AddAudioHub(game.GetNode());
    // The music plays from the camera's node and so moves with it.
    game.musicManager->speaker = &game.cameraManager->mainCamera->GetNode();
    ReadPlaylist(*game.musicManager, Json::Load("audio/radio"));
}
