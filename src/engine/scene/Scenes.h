#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"

struct SceneInfo {
    int index = -1;
    std::string name;
    std::function<void()> build;  // run as a builder
};

// A scene change on its way.
struct SceneLoad {
    float progress = 0.0f;  // waits at 0.9 until activation is allowed
    bool allowActivation = true;
    bool done = false;
};

// One scene exists at a time. It changes between frames, and the old one is gone before the new one is made.
// A request for an unknown scene is logged and ignored; a later request replaces an earlier one.
namespace Scenes {

void Register(SceneInfo scene);
const std::vector<SceneInfo>& All();
// Its index is -1 before the first scene.
const SceneInfo& Active();

// At the end of this frame.
void Load(int index);
void Load(std::string_view name);
// Over the next frames.
std::shared_ptr<SceneLoad> LoadInBackground(int index);

// For a scene that cannot go on: nothing of it is started, stepped or drawn while it waits for the next one.
void Halt();

// What a hook throws ends the program, as a scene's builder does.
Event<>& BeforeFirstScene();
Event<const SceneInfo&>& Unloaded();
Event<const SceneInfo&>& Loaded();

// For the app: carries out a request that is due, and forgets everything.
void Update();
void Reset();

}  // namespace Scenes
