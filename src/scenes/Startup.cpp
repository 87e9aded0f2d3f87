/*
 * Sets up everything the first scene needs and then asks for it. Scenes are registered as build
 * functions under their SceneType number, and the hooks for the time before the first scene are
 * added ahead of the load. The developer option decides whether two scenes are wrapped in tools
 * and which scene comes first.
 */
#include "scenes/Startup.h"

#include "core/boot/GameBootstrapper.h"
#include "core/boot/SceneType.h"
#include "core/inject/VoskInjector.h"
#include "devtools/qa/TestScenesGUI.h"
#include "engine/scene/Scenes.h"
#include "scenes/boot/BootScenes.h"
#include "scenes/desktop/Desktop.h"
#include "scenes/devtools/CaptureScene.h"
#include "scenes/devtools/DeveloperTools.h"
#include "scenes/gates/Gates.h"
#include "scenes/mainmenu/MainMenuScene.h"
#include "scenes/salon/SalonScene.h"

namespace {

void Register(SceneType scene, const std::function<void()>& build) {
    const TestScene* listed = TestScenesGUI::GetTestScene(int(scene));
    // The name in the test scene list wins over the enum's own.
    Scenes::Register({int(scene), std::string(listed ? listed->levelName : ToString(scene)), build});
}

void Bootstrap() {
    BootstrapperTemplate().Instantiate().Bootstrap();
}

}  // namespace

void StartGame(const StartOptions& options) {
    const bool tools = options.developer == StartOptions::Developer::Tools;
    Register(SceneType::IntroVideo, BuildIntroScene);
    // Only the main menu and the salon get the developer tools.
    Register(SceneType::MainMenu, tools ? WithDeveloperTools(BuildMainMenuScene) : BuildMainMenuScene);
    Register(SceneType::Salon, tools ? WithDeveloperTools(BuildSalonScene) : BuildSalonScene);
    Register(SceneType::Loader, BuildLoaderScene);
    RegisterSwipeGate();
    RegisterProduct();

    Scenes::BeforeFirstScene().Add(&Vosk::Inject::VoskInjector::HookSceneUnload);
    Scenes::BeforeFirstScene().Add(&StartDesktopLayer);
    Scenes::BeforeFirstScene().Add(&Bootstrap);
    // The capture scene is registered only in its own mode, and that call supplies the number to
    // load.
    Scenes::Load(options.developer == StartOptions::Developer::Capture ? RegisterCaptureScene()
                                                                       : int(SceneType::IntroVideo));
}
