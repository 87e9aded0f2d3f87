/*
 * Builds the photo studio's table: a backdrop machine, a camera and a pose changer, each a tool
 * with a button icon. The icons are wired to their tools by type, and the larger scene pieces,
 * such as the backdrop frames and the photo preview, are added by the studio's set code. The
 * camera is the icon the station starts with as its selected one.
 */
#include "core/game/Game.h"
#include "core/sound/AudioManager.h"
#include "engine/gfx/Texture.h"
#include "render/scene/CameraManager.h"
#include "salon/photo/PhotoStation.h"
#include "salon/photo/ToolGUIPhoto.h"
#include "salon/photo/ToolGUIPhotoBackgroundSelector.h"
#include "salon/photo/ToolGUIPhotoFaceChanger.h"
#include "salon/photo/ToolPhoto.h"
#include "scenes/salon/StationKit.h"
#include "scenes/salon/stations/Stations.h"
#include "scenes/studio/PhotoSet.h"
#include "scenes/wardrobe/ItemMenu.h"

namespace {

// The studio's icons are buttons: none stays lit.
template <class Icon>
Icon& AddButton(StationKit& kit, ToolType type, std::string_view art, std::string_view clips) {
    Icon& icon = kit.AddIcon<Icon>(type, {.art = art, .clips = clips});
    icon.triggerLookAt = false;
    icon.decreaseSensitivityToStartDrag = true;
    return icon;
}

void AddBackdropMachine(StationKit& kit) {
    auto& tool = kit.AddTool<ToolPhotoBackgroundSelector>(ToolType::PhotoBackgroundSelector);
    tool.touchInSound = SAEffect::OfClip("sounds/photo/backdrop-in");
    tool.touchOutSound = SAEffect::OfClip("sounds/photo/backdrop-out");
    tool.changeBackgroundSound = SAEffect::OfClip("sounds/photo/backdrop-change");

    constexpr std::string_view kClips = "clips/studio/backdrop-machine";
    // The type is read back from the tool, so tool and icon can't drift apart.
    auto& machine = AddButton<ToolGUIPhotoBackgroundSelector>(kit, tool.type, "art/tools/backdrop-machine", kClips);
    machine.hasMenuSystem = true;
    machine.menuSystemSettings = LoadMenuSettings("menus/items#backdrops");
    // Two players run from the same clips: the icon's own, made along with it, drives the
    // calendar, and a second one on the art node drives the machine. The icon must therefore exist
    // before these lines.
    machine._backgroundCalendar = machine.newToolAnimation;
    machine._backgroundMachine = &StationKit::ArtOf(machine).Add<ClipPlayer>(kClips);
    AddBackdrops(machine, kit.node);
}

ToolGUI& AddCamera(StationKit& kit) {
    auto& tool = kit.AddTool<ToolPhoto>(ToolType::Photo);
    tool.watermarkTexture = Texture::Load("art/studio/watermark");
    tool.touchInSound = SAEffect::OfClip("sounds/photo/camera-in");
    tool.touchOutSound = SAEffect::OfClip("sounds/photo/camera-out");
    tool.takePhotoSound = SAEffect::OfClip("sounds/photo/shutter");
    tool.printPolaroidSound = SAEffect::OfClip("sounds/photo/print");
    tool.polaroidBigAppearSound = SAEffect::OfClip("sounds/photo/print-appear");
    tool.polaroidBigRemoveSound = SAEffect::OfClip("sounds/photo/print-remove");

    auto& camera = AddButton<ToolGUIPhoto>(kit, tool.type, "art/tools/camera", "clips/studio/camera");
    // The GUI camera is dereferenced here, so the game's camera manager and its GUI camera must be
    // set before this station is filled.
    AddPhotography(camera, kit.node, *kit.game.cameraManager->guiCamera);
    return camera;
}

void AddPoseChanger(StationKit& kit) {
    const ToolType type = kit.AddTool<ToolPhotoFaceChanger>(ToolType::PhotoFaceChanger).type;
    auto& changer =
        AddButton<ToolGUIPhotoFaceChanger>(kit, type, "art/tools/pose-changer", "clips/studio/pose-changer");
    // The pose changer is never remembered as the selected icon, unlike the other two buttons,
    // which keep their default.
    changer.canBeRememberedAsSelectedToolGUI = false;
    const auto swish = SAEffect::OfClip("sounds/photo/pose-change");
    // The sound is captured by value because the handler runs long after this function has
    // returned.
    changer.newToolAnimation->On("Swish", [swish](const AnimationEvent&) { AudioManager::PlayEffect(swish); });
}

}  // namespace

void FillPhoto(StationKit& kit) {
    // The station is made first, since the selected icon is stored on it further down.
    auto& station = kit.MakeStation<PhotoStation>();
    AddBackdropMachine(kit);
    station.selectedToolGUI = &AddCamera(kit);
    AddPoseChanger(kit);
}
