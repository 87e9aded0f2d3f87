#pragma once

#include <string>

#include "engine/app/NativeLayer.h"

// What a desktop says when it is asked what a phone would be asked about itself and the app.
struct DeviceAnswers {
    static constexpr int kSystemLevel = 29;

    [[nodiscard]] Json Answer(std::string_view method, const NativeLayer::Arguments& arguments) const;

    std::string bundleId;
    std::string displayName;
    std::string versionName;
    int versionCode = 0;
};
