#pragma once

#include "core/update/SingleBehaviour.h"
#include "engine/math/Math.h"

// The first scene: starts the intro movie, and loads the main menu behind it.
class IntroManager : public SingleBehaviour<IntroManager> {
public:
    // The largest cut of the movie that the screen can show.
    static const char* MovieFor(Int2 screenSize);

protected:
    void OnStart() override;

private:
    Task<> PlayIntro();
};
