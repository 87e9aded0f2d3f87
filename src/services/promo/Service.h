#pragma once

#include "engine/base/Event.h"
#include "engine/net/Http.h"
#include "engine/scene/Component.h"
#include "services/product/Platform.h"
#include "services/promo/ServiceData.h"

namespace VoskSprout {

enum class ServiceState { Unknown, Loading, Complete, Error };
using ServiceMode = VoskPlatform::PromoAPIMode;

// The server of the `Local` mode.
namespace ServiceDebug {
inline constexpr const char* storedBaseUrlKey = "VoskSproutBaseUrl";
std::string BaseUrl();
void SetBaseUrl(const std::string& url);
}  // namespace ServiceDebug

// Asks the promotion server for the maker's other apps, and then for the promotion of the moment.
class Service : public Component {
public:
    static constexpr const char* CompanyNameVozaDaze = "Vosk Warv";

    static ServiceMode Mode();
    // Both are empty when the mode has no server.
    static std::string ConfigUrl();
    static std::string PromoUrl();
    static std::string StreamingAssetsPath();
    // A post of the form's fields, or a plain request when the address is a file's.
    static HttpRequest CreateRequest(const std::string& url, const HttpForm& form);

    // Ends in one of the two events. Does nothing again until Clear.
    void Load();
    void Clear();
    [[nodiscard]] bool IsLoaded() const { return State == ServiceState::Complete || State == ServiceState::Error; }

    std::optional<ServiceConfigData> ConfigData;
    std::optional<ServicePromoData> PromoData;
    std::string Error;
    ServiceState State = ServiceState::Unknown;
    float Timestamp = 0.0f;  // real time of the last load, if it succeeded
    float timeoutSeconds = 30.0f;
    Event<> OnComplete;
    Event<> OnError;

protected:
    void OnDestroy() override { _transfer.Cancel(); }

private:
    Task<> LoadRoutine();
    Task<HttpResponse> Post(std::string url, const Json& body);
    Json PromoRequestBody();
    void TakeConfig(const HttpResponse& response);
    void TakePromo(const HttpResponse& response);

    Task<HttpResponse> _transfer;
};

}  // namespace VoskSprout
