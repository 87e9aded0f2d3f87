#pragma once

#include <string>

namespace Vosk::Server {

namespace VoskServerSettingKeys {
inline constexpr const char* VOSK_SERVER_TOKEN = "vosk_server_token";
}  // namespace VoskServerSettingKeys

// Who this installation is to the server. The token is a credential: never log it.
class IVoskServerTokenProvider {
public:
    virtual ~IVoskServerTokenProvider() = default;
    virtual std::string GetDeviceID() = 0;
    virtual void SetToken(const std::string& token) = 0;
    // Empty when there is none.
    virtual std::string GetToken() = 0;
};

// Keeps the token among the stored settings.
class DefaultTokenProvider : public IVoskServerTokenProvider {
public:
    std::string GetDeviceID() override;
    void SetToken(const std::string& token) override;
    std::string GetToken() override;
};

}  // namespace Vosk::Server
