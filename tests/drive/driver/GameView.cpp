/*
 * Answers the driver's questions about the running game from its live objects, keeping nothing
 * between calls. Salon and menu places are added only while their manager exists, whereas the gate
 * and desktop views are asked each time.
 */
#include "drive/driver/GameView.h"

#include "core/game/Game.h"
#include "core/sound/MusicManager.h"
#include "devtools/qa/TestScenesGUI.h"
#include "drive/driver/DesktopView.h"
#include "drive/driver/GateView.h"
#include "drive/driver/MenuView.h"
#include "drive/driver/SalonView.h"
#include "engine/scene/Scenes.h"
#include "engine/sound/SoundClip.h"
#include "mainmenu/MainMenuManager.h"
#include "salon/stations/Station.h"
#include "salon/stations/StationManager.h"
#include "salon/tools/ToolManager.h"

namespace GameView {

Places FindPlaces() {
    Places places;
    if (const Game* game = Game::Instance()) SalonView::AddPlaces(*game, places);
    if (const MainMenuManager* menu = MainMenuManager::Instance()) MenuView::AddPlaces(*menu, places);
    GateView::AddPlaces(places);
    // Views share one map. This one assigns by name, so a desktop control replaces an earlier
    // place of the same name.
    DesktopView::AddPlaces(places);
    return places;
}

std::string SceneName() {
    const SceneInfo& scene = Scenes::Active();
    // Scenes that the test list knows by index go by their enumerator, others by their own name.
    return TestScenesGUI::GetTestScene(scene.index) ? ToString(SceneType(scene.index)) : scene.name;
}

std::string StationName() {
    const Game* game = Game::Instance();
    return std::string(game ? ToString(game->stationManager->station()->type) : "");
}

std::string ToolName() {
    const Game* game = Game::Instance();
    return std::string(game ? ToString(game->toolManager->selectedToolType()) : "");
}

std::string TrackName() {
    const Game* game = Game::Instance();
    if (!game) return "";
    const MusicManager& music = *game->musicManager;
    // The silent slot is turned away before the current track serves as an index into radioMusic.
    if (music.IsSilentTrack() || !music.IsMusicPlaying()) return "";
    return music.radioMusic[size_t(music.GetCurrentTrack())].clip->name;
}

}  // namespace GameView
