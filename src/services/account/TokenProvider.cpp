/*
 * Takes the device ID from the native layer and keeps the token in the settings, which are saved
 * at once so that the next start finds it.
 */
#include "services/account/TokenProvider.h"

#include "engine/base/Settings.h"
#include "services/sdk/Native.h"

namespace Vosk::Server {

std::string DefaultTokenProvider::GetDeviceID() {
    return VoskSprout::Native::VendorId();
}

void DefaultTokenProvider::SetToken(const std::string& token) {
    ::Settings::SetString(VoskServerSettingKeys::VOSK_SERVER_TOKEN, token);
    ::Settings::Save();
}

std::string DefaultTokenProvider::GetToken() {
    return ::Settings::GetString(VoskServerSettingKeys::VOSK_SERVER_TOKEN);
}

}  // namespace Vosk::Server
