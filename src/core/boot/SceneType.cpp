/*
 * Turns scene and location values into their own names as text; the switches have no default, so a
 * value without a case falls through to an empty string.
 */
#include "core/boot/SceneType.h"

const char* ToString(SceneType scene) {
    switch (scene) {
        case SceneType::IntroVideo: return "IntroVideo";
        case SceneType::MainMenu: return "MainMenu";
        case SceneType::Salon: return "Salon";
        case SceneType::Loader: return "Loader";
    }
    return "";
}

const char* ToString(LocationType location) {
    switch (location) {
        case LocationType::StartScreen: return "StartScreen";
        case LocationType::SplashScreen: return "SplashScreen";
        case LocationType::CharacterSelect: return "CharacterSelect";
    }
    return "";
}
