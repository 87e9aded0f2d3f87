#include "core/boot/GameBootstrapper.h"

#include "character/save/SaveSystem.h"
#include "core/device/LockFilterManager.h"
#include "core/game/TutorialSystem.h"
#include "core/inject/VoskInjector.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "services/account/TokenProvider.h"
#include "services/account/VoskServerAsyncWrapper.h"
#include "services/media/MediaFetcherQueueRunner.h"

using Vosk::Inject::BindContext;
using Vosk::Inject::VoskInjector;
using namespace Vosk::Server;

namespace {

constexpr int kParallelDownloads = 4;
constexpr float kFakeResponseSeconds = 1.0f;

template <class... Keys, class T>
void BindAs(const std::shared_ptr<T>& service) {
    (VoskInjector::Bind<Keys>(service, BindContext::DontUnbind), ...);
}

void BindAccountServer() {
    const auto tokenProvider = std::make_shared<DefaultTokenProvider>();
    BindAs<IVoskServerTokenProvider>(tokenProvider);
    const auto server = std::make_shared<VoskServerAPI>();
    server->Init(*tokenProvider);
    BindAs<VoskServerAPI>(server);
    BindAs<IVoskServerWrapper>(std::make_shared<VoskServerAsyncWrapper>(server));
}

void BindMediaFetcher(const GameBootstrapper::BootstrapSettings& settings) {
    const auto fetcher = std::make_shared<MediaFetcherQueueRunner>(settings.useImageCache, settings.imageCacheMaxAge,
                                                                   kParallelDownloads);
    if (settings.useImageFakeResponseTime) fetcher->SetFakeResponseTime(kFakeResponseSeconds);
    BindAs<IMediaFetcher>(fetcher);
}

Task<> CreateAccount() {
    try {
        co_await VoskInjector::Resolve<IVoskServerWrapper>()->CreateAccountIfNeeded();
        Log::Info("## SV7 Bootstrapper - Account created or was found!");
    } catch (const std::exception&) {
        Log::Error("## SV7 Bootstrapper - Could not create vosk account");
    }
}

}  // namespace

void GameBootstrapper::Bootstrap() {
    if (_first) {
        GetNode().Destroy();
        return;
    }
    _first = this;
    GetNode().KeepAcrossScenes();

    BindAccountServer();
    BindMediaFetcher({});
    BindAs<SaveSystem, ISaveSystem>(std::make_shared<SaveSystem>());
    lockFilterManager->InitDeviceFilter();
    VoskInjector::Bind<LockFilterManager>(lockFilterManager, BindContext::DontUnbind);
    BindAs<TutorialSystem, ITutorialSystem>(std::make_shared<TutorialSystem>());
    // Having no server is how the game ships, and no failure.
    if (!VoskServerAPI::BaseURL().empty()) StartRoutine(CreateAccount());
}

void GameBootstrapper::OnDestroy() {
    if (_first == this) VoskInjector::UnbindAll();
}
