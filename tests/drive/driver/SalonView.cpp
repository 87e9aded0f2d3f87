/*
 * Turns the salon's live scene into named points that a script can press, and tells when the scene
 * is at rest. AddPlaces gathers the points through several cameras, since the back button, the
 * tools and the shelf do not share one, and FromPixels brings them all to one measure. Apart from
 * the dots, a point that falls outside the window is left out, so a missing name means that there
 * is nothing there to press. Each call reads the game afresh and keeps nothing for the next.
 */
#include "drive/driver/SalonView.h"

#include "character/Character.h"
#include "character/CharacterManager.h"
#include "core/game/Game.h"
#include "core/game/SalonEnterManager.h"
#include "core/gui/SalonGUIManager.h"
#include "core/gui/UiAnimationCurveButton.h"
#include "engine/app/Screen.h"
#include "engine/gfx/Art.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Renderer.h"
#include "engine/physics/Collider.h"
#include "paint/color/ColorPickerIcon.h"
#include "render/magnifier/ZoomManager.h"
#include "render/scene/CameraManager.h"
#include "salon/itemmenu/GenericMenuSystemUI.h"
#include "salon/radio/Radio.h"
#include "salon/shelf/MultiStationToolBoxGUI.h"
#include "salon/shelf/StationCategoryPanel.h"
#include "salon/stations/MultiStation.h"
#include "salon/stations/Station.h"
#include "salon/stations/StationManager.h"
#include "salon/strip/DotManager.h"
#include "salon/strip/StationDragging.h"
#include "salon/unboxing/UnboxToolGUI.h"

namespace SalonView {
namespace {

// In world units: an entry whose middle is nearer than this to the frame's edge, or beyond it, is
// not listed.
constexpr float kMenuRim = 0.05f;

// A point of the character: so many millimetres below a bone.
struct FacePlace {
    const char* name;
    const char* bone;
    // A negative value lies above the bone, as with the crown, 590 above the face bone.
    float below;
};

// Left and right are the viewer's.
constexpr FacePlace kFacePlaces[] = {
    {"crown", "bone-face", -590.0f},     {"forehead", "bone-face", -310.0f}, {"leftEye", "bone-eye-right", 0.0f},
    {"rightEye", "bone-eye-left", 0.0f}, {"lips", "bone-lip-upper", 20.0f},  {"chin", "bone-jaw", 180.0f},
    {"chest", "bone-chest", -280.0f},
};

// Pixels count up from the bottom but places count down from the top, hence the flip: in a window
// 200 high, a pixel height of 50 becomes 1 - 0.25 = 0.75.
Vec2 FromPixels(Vec2 pixels) {
    const Vec2 fraction = pixels / Screen::Size();
    return {fraction.x, 1.0f - fraction.y};
}

// A place outside the window is dropped without a word, and one whose name is taken replaces the
// earlier.
void AddIfOnScreen(GameView::Places& places, const std::string& name, Vec2 place) {
    if (Rect{0.0f, 0.0f, 1.0f, 1.0f}.Contains(place)) places[name] = place;
}

void AddFacePlaces(const Game& game, GameView::Places& places) {
    const Node& character = game.characterManager->characterInstance->GetNode();
    for (const FacePlace& place : kFacePlaces) {
        // The offset is applied in the bone's own space, so the point moves and turns with the
        // bone.
        const Vec3 point = character.Require(place.bone).PointToWorld(Art::FromDrawing(0.0f, place.below));
        AddIfOnScreen(places, place.name, FromPixels(game.zoomManager->WorldToSeenScreenPoint(point)));
    }
}

// The entries whose middles lie in the frame, column by column.
void AddMenuPlaces(const Game& game, GameView::Places& places) {
    const GenericMenuSystemUI& menu = *game.guiManager->genericMenuSystem;
    if (!menu.IsOpen()) return;
    const Bounds frame = menu.backgroundMeshRenderer->WorldBounds();
    int index = 0;
    for (const GenericMenuSystemSectionInstance& section : menu.SectionInstances()) {
        for (const GenericMenuSystemObject* entry : section.sectionObjects) {
            const Vec3 middle = entry->GetNode().Position();
            // Compares the distances across and up with the frame's half size less the rim, and
            // ignores depth. With a half width of 1, an entry 0.94 from the centre stays and one
            // 0.96 away is skipped.
            if (glm::any(glm::greaterThan(Vec2(glm::abs(middle - frame.center)), Vec2(frame.extents) - kMenuRim)))
                continue;
            const Vec2 pixels = game.cameraManager->mainCamera->WorldToScreen(middle);
            // Entries outside the frame take no number, so entry0 is the first one showing now and
            // not the first of the menu.
            AddIfOnScreen(places, fmt::format("entry{}", index++), FromPixels(pixels));
        }
    }
}

}  // namespace

void AddPlaces(const Game& game, GameView::Places& places) {
    const StationManager& stations = *game.stationManager;
    if (!stations.TakesTouches()) return;

    const Node& back = game.guiManager->backButton->GetNode();
    if (back.ActiveInHierarchy()) {
        AddIfOnScreen(places, "back", FromPixels(game.cameraManager->guiCamera->WorldToScreen(back.Position())));
    }
    int index = 0;
    for (const ToolGUI* icon : Icons(game)) {
        // The number rises even when the icon is off the window, so iconN stays in step with
        // Icons(game)[N].
        AddIfOnScreen(places, fmt::format("icon{}", index++), PlaceOf(game, *icon));
        // The picker goes by two names, its iconN and this one.
        if (dynamic_cast<const ColorPickerIcon*>(icon)) AddIfOnScreen(places, "picker", PlaceOf(game, *icon));
    }
    for (const MultiStation* place : stations.multiStations) {
        // Dots skip the window test, so there is one for each station, named by the station's own
        // index and not by its turn in the loop.
        places[fmt::format("dot{}", place->arrayIndex)] = DotPlace(game, place->arrayIndex);
    }
    index = 0;
    for (const MultiStationToolBoxGUI* box : stations.activeMultiStation()->GetToolBoxGUIs()) {
        AddIfOnScreen(places, fmt::format("box{}", index++), PlaceOf(game, *box));
    }
    for (const Radio* radio : Node::AllInScene<Radio>()) {
        const Vec3 middle = radio->_touchCollider->WorldBounds().center;
        // All radios share one name, so the last one within the window wins.
        AddIfOnScreen(places, "radio", FromPixels(game.cameraManager->mainCamera->WorldToScreen(middle)));
    }
    AddFacePlaces(game, places);
    AddMenuPlaces(game, places);
}

std::vector<ToolGUI*> Icons(const Game& game) {
    std::vector<ToolGUI*> icons = game.stationManager->station()->toolGUIs;
    // Works on a copy, so the station keeps its full list. Dropping icons without a collider also
    // lets PlaceOf follow that pointer unchecked.
    std::erase_if(icons, [](const ToolGUI* icon) { return !icon->collider || !icon->collider->IsLive(); });
    return icons;
}

Vec2 PlaceOf(const Game& game, const ToolGUI& icon) {
    return FromPixels(game.cameraManager->mainCamera->WorldToScreen(icon.collider->WorldBounds().center));
}

Vec2 PlaceOf(const Game& game, const MultiStationToolBoxGUI& box) {
    // The boxes are seen by the shelf's own camera; the main camera would put them elsewhere.
    const Camera& camera = *game.guiManager->stationCategoryPanel->categoryPanelCamera;
    return FromPixels(camera.WorldToScreen(box.collider->WorldBounds().center));
}

Vec2 DotPlace(const Game& game, int index) {
    return FromPixels(game.guiManager->dots->DotOnScreen(index));
}

bool ShelfIsShut(const Game& game) {
    const StationCategoryPanel& shelf = *game.guiManager->stationCategoryPanel;
    // The flags alone are not enough: the shelf must also have slid back to within 0.002 of shut.
    return !shelf.IsOpen() && !shelf.IsAutoClosing() && shelf.GetSmoothOpenT() < 0.002f;
}

bool IsSettled(const Game& game) {
    const StationManager& stations = *game.stationManager;
    if (!stations.TakesTouches() || game.salonEnterManager->IsEnteringSalon() || !stations.CanSelectStation()) {
        return false;
    }
    const StationDragging& strip = *stations.stationDragging;
    if (strip.IsMovingTowardsTargetStation() || strip.IsTeleporting()) return false;
    // The offset can lie to either side, so its size is compared, and 0.002 counts as arrived.
    if (std::abs(stations.activeMultiStation()->GetMultiStationCameraOffset()) > 0.002f) return false;

    const Station& station = *stations.station();
    // While a parcel waits, its size alone decides; the station's other icons are not asked.
    if (const ToolGUI* parcel = station.WaitingParcel()) return !parcel->IsChangingSize();
    return std::ranges::none_of(station.toolGUIs, &ToolGUI::IsChangingSize);
}

}  // namespace SalonView
