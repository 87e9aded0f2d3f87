#pragma once

// The stored settings that name servers and analytics projects. None is set as the game ships, so it connects to
// nothing. An address is a scheme and a host, with no slash at its end.
namespace ServiceSettings {

inline constexpr const char* kAccountServer = "account_server";
inline constexpr const char* kAccountServerStaging = "account_server_staging";
inline constexpr const char* kPromoServer = "promo_server";
inline constexpr const char* kPromoServerStaging = "promo_server_staging";
inline constexpr const char* kAnalyticsToken = "analytics_token";
inline constexpr const char* kAnalyticsTokenDebug = "analytics_token_debug";

}  // namespace ServiceSettings
