#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/scene/Template.h"
#include "salon/street/WeatherContent.h"

struct TimeOfDayContent {
    std::string name;
    float startTime = -1.0f;  // an hour
};

// These two are resources, found by their folder and name. `scenery` is drawn about the world's origin.
struct TimeOfDayDescriptor {
    Template<Node> scenery;
    std::shared_ptr<Sprite> backgroundMesh;  // the sky
    bool daySun = false;                     // shows the street's own sun
    Color tintColor = kWhite;
    bool dark = false;
};

struct WeatherDescriptor {
    Template<Node> scenery;
    Color tintColor = kWhite;
    bool dark = false;
};

// Dresses the street outside for the real hour, with a weather that is drawn by lot. The salon does not call Setup,
// and so keeps its sunny day.
class TimeOfDayManager : public Component {
public:
    void Setup(Node& parent);
    void Unsetup();
    // The next Setup draws the weather anew.
    void OnPause(bool paused) override;
    // Has no effect.
    static void SetDebugDate(int /*hour*/, int /*day*/, int /*month*/) {}

    static inline bool darkDayTime = false;
    static inline std::optional<WeatherContent> currentWeather;
    // The date that Setup uses; -1 stands for the clock's.
    static inline int _hour = -1, _day = -1, _month = -1;

    bool enableTimeOfDay = true;
    std::vector<TimeOfDayContent> timeOfDays;  // by their start
    std::string resourcesFolderName = "TimeOfDays/";
    std::vector<WeatherContent> weathers;

private:
    void PlaceLook(Node& parent);
    void DrawWeather();
    void PlaceWeather(Node& parent);
    // The weather lasts across visits of the salon, but not beyond the program's run.
    static void ForgetRun();

    static inline double lastWeatherUpdateTime = -kInfinity;

    Ref<Node> _timeOfDayInstance;
    Ref<Node> _weatherInstance;
    std::shared_ptr<Material> _backgroundMaterial;
    std::shared_ptr<Material> _skyMaterial;
    Color _backgroundMaterialOriginalColor;
    Color _skyMaterialOriginalColor;
};
