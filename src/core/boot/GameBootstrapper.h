#pragma once

#include <chrono>

#include "engine/scene/Component.h"

class LockFilterManager;

// Makes the services that last as long as the program, and binds them in the injector.
class GameBootstrapper : public Component {
public:
    struct BootstrapSettings {
        bool useImageCache = true;
        std::chrono::minutes imageCacheMaxAge{10};
        bool useImageFakeResponseTime = false;
    };

    // Once, before the first scene.
    void Bootstrap();

    LockFilterManager* lockFilterManager = nullptr;

protected:
    void OnDestroy() override;

private:
    static inline Ref<GameBootstrapper> _first;
};
