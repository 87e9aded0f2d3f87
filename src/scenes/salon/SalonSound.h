#pragma once

class Game;

// Gives the salon its shared sounds and the radio's tunes.
void BuildSalonSound(Game& game);
