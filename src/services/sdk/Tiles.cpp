/*
 * The tiles pass their show and hide calls to the shared Native component. Parents and Promo also
 * read a stored switch, and Promo first runs a routine that waits for its tile and then its page.
 * Clear has to come before another Load.
 */
#include "services/sdk/Tiles.h"

#include "engine/base/Settings.h"
#include "engine/task/Wait.h"
#include "services/promo/Service.h"
#include "services/sdk/Facade.h"
#include "services/sdk/Native.h"

namespace VoskSprout {

void Settings::TurnContentOn() {
    native->ShowSettingsTile();
}

void Settings::TurnContentOff() {
    native->HideSettingsTile();
}

bool Parents::ForParentsEnabled() {
    // On until a 0 is stored. The leading :: reaches the engine's Settings, not the tile of that
    // name.
    return ::Settings::GetInt(ParentsPrefsKey, 1) != 0;
}

std::string Parents::ImageUrl() {
    const VoskPlatform::ProductInfo* product = Facade::ProductInfo();
    return product ? product->ParentsUrl : "";
}

void Parents::TurnContentOn() {
    if (ForParentsEnabled()) native->ShowParentsTile();
}

void Parents::TurnContentOff() {
    native->HideParentsTile();
}

bool Promo::IsEnabled() {
    return ::Settings::GetInt(PromoPrefsKey, 1) != 0;
}

std::string Promo::ImageUrl() const {
    return service->PromoData ? service->PromoData->ImageUrl : "";
}

void Promo::TurnContentOn() {
    native->ShowPromoTile(ImageUrl());
}

void Promo::TurnContentOff() {
    native->HidePromoTile();
}

void Promo::Load() {
    if (State == PromoState::Unknown) StartRoutine(LoadRoutine());
}

void Promo::Clear() {
    native->HidePromoTile();
    // A routine left running could still set State after the reset below.
    StopRoutines();
    Error.clear();
    State = PromoState::Unknown;
}

Task<> Promo::LoadRoutine() {
    State = PromoState::Loading;
    native->PreLoadPromoTile();
    while (!native->PromoTileReady && native->PromoTileError.empty()) {
        co_await Wait::NextFrame();
    }
    Error = native->PromoTileError;

    // A failed tile skips the page, so its error is kept.
    if (Error.empty()) {
        native->PreLoadPromoWebView();
        while (!native->PromoWebViewReady && native->PromoWebViewError.empty()) {
            co_await Wait::NextFrame();
        }
        Error = native->PromoWebViewError;
    }
    // State is set first, so handlers of either event already see the outcome.
    State = Error.empty() ? PromoState::Complete : PromoState::Error;
    (Error.empty() ? OnComplete : OnError)();
}

}  // namespace VoskSprout
