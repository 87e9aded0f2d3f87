#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace VoskSprout {

class Native;
class Service;

enum class PromoState { Unknown, Loading, Complete, Error };

// Base of the three components that show and hide a tile of the native layer.
class Tile : public Component {
public:
    Native* native = nullptr;
};

class Settings : public Tile {
public:
    void TurnContentOn();
    void TurnContentOff();
};

class Parents : public Tile {
public:
    static constexpr const char* ParentsPrefsKey = "parents_enabled";
    static bool ForParentsEnabled();
    // The product's page for parents; empty when there is none.
    static std::string ImageUrl();

    void TurnContentOn();
    void TurnContentOff();
    void Clear() { Error.clear(); }

    std::string Error;
};

// It also makes sure that the promotion's tile and page are ready before the tile shows.
class Promo : public Tile {
public:
    static constexpr const char* PromoPrefsKey = "cross_promotion_enabled";
    static bool IsEnabled();

    // Empty while the service has no promotion.
    [[nodiscard]] std::string ImageUrl() const;
    void TurnContentOn();
    void TurnContentOff();

    // Ends in one of the two events. Does nothing again until Clear.
    void Load();
    void Clear();

    Service* service = nullptr;
    PromoState State = PromoState::Unknown;
    std::string Error;
    Event<> OnComplete;
    Event<> OnError;

private:
    Task<> LoadRoutine();
};

}  // namespace VoskSprout
