#include "drive/driver/GameView.h"

#include "engine/scene/Scenes.h"

namespace GameView {

Places FindPlaces() {
    return {};
}

std::string SceneName() {
    return Scenes::Active().name;
}

std::string StationName() {
    return {};
}

std::string ToolName() {
    return {};
}

}  // namespace GameView
