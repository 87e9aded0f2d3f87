#pragma once

// The values are the scenes' indexes.
enum class SceneType { IntroVideo = 0, MainMenu = 1, Salon = 2, Loader = 4 };

// Where the main menu stands.
enum class LocationType { StartScreen, SplashScreen, CharacterSelect };

const char* ToString(SceneType scene);
const char* ToString(LocationType location);
