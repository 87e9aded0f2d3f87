/*
 * Carries out the salon's script commands by the touches a player would make. GoToStation taps a
 * dot if another multi station is active, picks the station from the shelf if it is not yet the
 * current one, and opens a waiting parcel. TapTool picks an icon at the current station. Between
 * touches the code waits on the game's state, because places are read at the moment of the tap.
 * SettleInSalon is the common starting point, with the shelf shut and the salon settled.
 */
#include "drive/driver/SalonCommands.h"

#include "core/game/Game.h"
#include "core/gui/SalonGUIManager.h"
#include "drive/driver/Driver.h"
#include "drive/driver/SalonView.h"
#include "salon/shelf/StationCategoryPanel.h"
#include "salon/stations/MultiStation.h"
#include "salon/stations/Station.h"
#include "salon/stations/StationManager.h"
#include "salon/unboxing/UnboxToolGUI.h"

namespace {

constexpr float kPullSeconds = 0.4f;
constexpr Vec2 kShelfHandle{0.5f, 0.885f};
// Smaller y is higher up: opening pulls from 0.885 to 0.72, and shutting pushes from there down to
// 0.97.
constexpr Vec2 kShelfPulledUp{0.5f, 0.72f};
constexpr Vec2 kShelfPushedDown{0.5f, 0.97f};
constexpr int kParcelTaps = 3;
constexpr float kParcelTapPause = 0.6f;

// Wait conditions call this anew in each frame, so a salon that goes away during a wait ends in a
// DriveError, not a null pointer.
Game& Salon() {
    if (!Game::Instance()) throw DriveError("this is not the salon");
    return *Game::Instance();
}

StationCategoryPanel& Shelf() {
    return *Salon().guiManager->stationCategoryPanel;
}

template <class Enum>
Enum Parse(const std::string& name, int count) {
    // Tries the values by casting, so the enumerators must run from 0 to count - 1. The name must
    // match exactly.
    for (int i = 0; i < count; ++i) {
        if (ToString(Enum(i)) == name) return Enum(i);
    }
    throw DriveError(name + " is no such type");
}

void WaitUntilSettled(Driver& driver) {
    driver.WaitUntil("the salon to settle", [] { return SalonView::IsSettled(Salon()); });
}

void OpenShelf(Driver& driver) {
    SettleInSalon(driver);
    driver.Stroke(kPullSeconds, {kShelfHandle, kShelfPulledUp});
    // A stroke that did not take is reported at once, without waiting out the 30 s of WaitUntil.
    if (!Shelf().IsOpen()) throw DriveError("the shelf does not open");
    driver.WaitUntil("the shelf to open", [] { return Shelf().GetSmoothOpenT() > 0.998f; });
}

void OpenParcel(Driver& driver, const Station& station) {
    // A parcel must be waiting on entry, as GoToStation makes sure, since the first tap follows
    // its pointer unchecked. Its place is read again for each tap, and the taps end early once it
    // is gone.
    for (int tap = 0; tap < kParcelTaps; ++tap) {
        driver.Tap(SalonView::PlaceOf(Salon(), *station.WaitingParcel()));
        driver.Wait(kParcelTapPause);
        if (!station.WaitingParcel()) break;
    }
    driver.WaitUntil("the parcel's tools to land", [&] { return !station.WaitingParcel(); });
    WaitUntilSettled(driver);
}

void GoToStation(Driver& driver, StationType type) {
    SettleInSalon(driver);
    const StationManager& stations = *Salon().stationManager;
    const Station* station = stations.StationTypeToStation(type);
    if (!station) throw DriveError("the strip has no such station");

    if (stations.activeMultiStation() != station->multiStation) {
        driver.Tap(SalonView::DotPlace(Salon(), station->multiStation->arrayIndex));
        SettleInSalon(driver);
    }
    // The dot may already have led to the wanted station, and then the shelf is not needed. If it
    // led to another multi station, the check below reports that.
    if (stations.station() != station && stations.activeMultiStation() == station->multiStation) {
        OpenShelf(driver);
        driver.Tap(SalonView::PlaceOf(Salon(), *station->multiToolBoxGUI));
        driver.WaitUntil("the shelf to shut by itself", [] { return SalonView::ShelfIsShut(Salon()); });
        WaitUntilSettled(driver);
    }
    if (stations.station() != station) throw DriveError("the taps led to " + GameView::StationName());
    if (station->WaitingParcel()) OpenParcel(driver, *station);
}

void TapTool(Driver& driver, ToolType type, int index) {
    WaitUntilSettled(driver);
    std::vector<ToolGUI*> icons = SalonView::Icons(Salon());
    // The index counts only icons of the wanted type: among types A, B, B, asking for B with index
    // 1 picks the third icon.
    std::erase_if(icons, [type](const ToolGUI* icon) { return icon->tool != type; });
    if (index < 0 || index >= std::ssize(icons)) throw DriveError("the station has no such icon");

    driver.Tap(SalonView::PlaceOf(Salon(), *icons[size_t(index)]));
    driver.WaitUntil("the shelf to shut", [] { return SalonView::ShelfIsShut(Salon()); });
}

}  // namespace

void SettleInSalon(Driver& driver) {
    WaitUntilSettled(driver);
    if (Shelf().IsOpen()) {
        // The push below starts where the handle of an open shelf is, so a shelf still sliding has
        // to arrive first, or shut.
        driver.WaitUntil("the shelf to stand still",
                         [] { return !Shelf().IsOpen() || Shelf().GetSmoothOpenT() > 0.99f; });
    }
    // A shelf that is shutting by itself is left alone, and the last wait covers both cases.
    if (Shelf().IsOpen() && !Shelf().IsAutoClosing()) driver.Stroke(kPullSeconds, {kShelfPulledUp, kShelfPushedDown});
    driver.WaitUntil("the shelf to shut",
                     [] { return SalonView::ShelfIsShut(Salon()) && SalonView::IsSettled(Salon()); });
}

void AddSalonCommands(Commands& commands) {
    commands["station"] = [](Driver& driver, const Arguments& arguments, Json&) {
        GoToStation(driver, Parse<StationType>(arguments.Text(0), kStationTypeCount));
    };
    commands["tool"] = [](Driver& driver, const Arguments& arguments, Json&) {
        // Without a second word, the first icon of that type is tapped.
        TapTool(driver, Parse<ToolType>(arguments.Text(0), kToolTypeCount),
                arguments.Count() > 1 ? arguments.Integer(1) : 0);
    };
    commands["shelf"] = [](Driver& driver, const Arguments& arguments, Json&) {
        const std::string& wanted = arguments.Text(0);
        if (wanted == "open") return OpenShelf(driver);
        if (wanted == "shut") return SettleInSalon(driver);
        throw DriveError("the shelf can be open or shut");
    };
}
