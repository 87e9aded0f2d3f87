#include "scenes/Startup.h"

void StartGame(const StartOptions&) {}
