#include "core/boot/IntroManager.h"

#include "core/boot/LoadingManager.h"
#include "core/boot/SharedGameState.h"
#include "engine/app/App.h"
#include "engine/app/Screen.h"
#include "engine/task/Wait.h"
#include "services/sdk/Facade.h"

namespace {

constexpr int kFramesBeforeMovie = 3;
constexpr float kMovieHeadStart = 0.2f;

}  // namespace

const char* IntroManager::MovieFor(Int2 screenSize) {
    if (screenSize.x >= 1080 && screenSize.y >= 1920) return "SV7_intro_1920.mp4";
    if (screenSize.x >= 800 && screenSize.y >= 1280) return "SV7_intro_1518.mp4";
    if (screenSize.x >= 600 && screenSize.y >= 960) return "SV7_intro_1138.mp4";
    return "SV7_intro_570.mp4";
}

void IntroManager::OnStart() {
    App::SetTargetFrameRate(SharedGameState::kFullFrameRate);
    StartRoutine(PlayIntro());
}

Task<> IntroManager::PlayIntro() {
    const char* movie = MovieFor(Screen::Size());
    co_await Wait::Frames(kFramesBeforeMovie);
    VoskSprout::Facade::PlayIntroMovie(movie);
    co_await Wait::NextFrame();
    co_await Wait::Seconds(kMovieHeadStart);

    SharedGameState::SetLoadedSceneType(SceneType::IntroVideo);
    VoskSprout::Facade::OnApplicationStart();
    LoadingManager::LoadScene(SceneType::MainMenu, true);
}
