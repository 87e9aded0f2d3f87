/*
 * Reads the fixed scene list, giving names in its order, so that a dropdown row is also an index
 * into it, and entries by build index.
 */
#include "devtools/qa/TestScenesGUI.h"

#include <algorithm>

std::vector<std::string> TestScenesGUI::GetTestSceneNamesAsList() {
    std::vector<std::string> names;
    for (const TestScene& scene : scenes) {
        names.emplace_back(scene.name);
    }
    return names;
}

const TestScene* TestScenesGUI::GetTestScene(int buildIndex) {
    const auto found = std::ranges::find(scenes, buildIndex, &TestScene::levelIndex);
    return found == scenes.end() ? nullptr : &*found;
}
