#include "core/boot/GameBootstrapper.h"

#include "character/save/SaveSystem.h"
#include "core/device/LockFilterManager.h"
#include "core/game/TutorialSystem.h"
#include "core/inject/VoskInjector.h"
#include "engine/scene/Node.h"

using Vosk::Inject::BindContext;
using Vosk::Inject::VoskInjector;

namespace {

template <class... Keys, class T>
void BindAs(const std::shared_ptr<T>& service) {
    (VoskInjector::Bind<Keys>(service, BindContext::DontUnbind), ...);
}

}  // namespace

void GameBootstrapper::Bootstrap() {
    if (_first) {
        GetNode().Destroy();
        return;
    }
    _first = this;
    GetNode().KeepAcrossScenes();

    BindAs<SaveSystem, ISaveSystem>(std::make_shared<SaveSystem>());
    lockFilterManager->InitDeviceFilter();
    VoskInjector::Bind<LockFilterManager>(lockFilterManager, BindContext::DontUnbind);
    BindAs<TutorialSystem, ITutorialSystem>(std::make_shared<TutorialSystem>());
}

void GameBootstrapper::OnDestroy() {
    if (_first == this) VoskInjector::UnbindAll();
}
