#pragma once

// The start screen and the book; see docs/main-menu.md.
void BuildMainMenuScene();
