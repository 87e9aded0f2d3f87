#include "engine/scene/Scenes.h"

#include "engine/assets/HeldAssets.h"
#include "engine/base/Guarded.h"
#include "engine/base/Process.h"
#include "engine/base/Time.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/RetiredTextures.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace Scenes {
namespace {

constexpr float kReady = 0.9f;
// Scenes are functions, so there is nothing to read ahead; a background load only takes its few frames.
constexpr float kProgressPerFrame = 0.45f;

struct State {
    std::vector<SceneInfo> all;
    SceneInfo active;
    SceneInfo requested;
    std::shared_ptr<SceneLoad> load;
    Event<> beforeFirstScene;
    Event<const SceneInfo&> unloaded;
    Event<const SceneInfo&> loaded;
} state;

template <class Key, class Value>
std::shared_ptr<SceneLoad> Request(Key SceneInfo::*key, const Value& value, float progress) {
    const auto found = std::ranges::find(state.all, value, key);
    if (found == state.all.end()) {
        Log::Error("There is no scene {}", value);
        return std::make_shared<SceneLoad>();
    }
    state.requested = *found;
    return state.load = std::make_shared<SceneLoad>(progress);
}

void Change(const SceneInfo& next) {
    // Pictures that both scenes show are not read and uploaded again.
    std::vector<std::shared_ptr<void>> pictures = Assets::Hold(typeid(Texture));
    if (state.active.index < 0) {
        // Not guarded either: what start-up sets up, every scene relies on.
        state.beforeFirstScene();
    } else {
        World::Clear(false);
        Guarded(state.active.name, [] { state.unloaded(state.active); });
        RenderTexture::EmptyPool();
    }
    state.active = next;
    Time::MarkSceneLoad();
    // A step that the last scene chose is not the next one's.
    Time::SetFixedStep(Time::kDefaultFixedStep);
    // Not guarded: without its scene the program could only show a black window, so it ends and says why.
    Build(next.build);
    Guarded(next.name, [&] { state.loaded(next); });
    pictures.clear();
    RetiredTextures::FreeAll();
    // Or the holes that one scene leaves would stay resident, and add up over many.
    Process::ReleaseFreeHeap();
}

}  // namespace

void Register(SceneInfo scene) {
    std::erase_if(state.all, [&](const SceneInfo& old) { return old.index == scene.index; });
    state.all.push_back(std::move(scene));
}

const std::vector<SceneInfo>& All() {
    return state.all;
}

const SceneInfo& Active() {
    return state.active;
}

void Load(int index) {
    Request(&SceneInfo::index, index, kReady);
}

void Load(std::string_view name) {
    Request(&SceneInfo::name, name, kReady);
}

std::shared_ptr<SceneLoad> LoadInBackground(int index) {
    return Request(&SceneInfo::index, index, 0.0f);
}

void Halt() {
    World::SwitchOffScene();
}

Event<>& BeforeFirstScene() {
    return state.beforeFirstScene;
}

Event<const SceneInfo&>& Unloaded() {
    return state.unloaded;
}

Event<const SceneInfo&>& Loaded() {
    return state.loaded;
}

void Update() {
    if (!state.load) return;
    if (state.load->progress < kReady) {
        state.load->progress = std::min(state.load->progress + kProgressPerFrame, kReady);
        return;
    }
    if (!state.load->allowActivation) return;

    const std::shared_ptr<SceneLoad> load = std::exchange(state.load, nullptr);
    Change(SceneInfo(state.requested));
    load->progress = 1.0f;
    load->done = true;
}

void Reset() {
    state = {};
}

}  // namespace Scenes
