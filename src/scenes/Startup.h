#pragma once

struct StartOptions {
    enum class Developer { Off, Tools, Capture };
    Developer developer = Developer::Off;
};

// Registers the game's scenes, resources and start-up hooks with the running App, and asks for the first scene.
void StartGame(const StartOptions& options);
