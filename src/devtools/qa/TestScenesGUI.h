#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/boot/SceneType.h"

struct TestScene {
    std::string_view name;       // in the switcher
    std::string_view levelName;  // as the engine knows it
    int levelIndex;
    bool show = true;
    bool isProblematicToChangeSceneInEditor = false;
};

// The scenes that the debug panel can switch between.
namespace TestScenesGUI {

inline int startingScene = 0;
inline constexpr std::array scenes{
    TestScene{"Start Screen", "StartScreen", int(SceneType::MainMenu)},
    TestScene{"Salon", "Salon01", int(SceneType::Salon)},
};

std::vector<std::string> GetTestSceneNamesAsList();
// Null when it is not listed.
const TestScene* GetTestScene(int buildIndex);

}  // namespace TestScenesGUI
