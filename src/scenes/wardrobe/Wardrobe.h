#pragma once

class Game;
class MainMenuManager;

// The salon's accessory and cloth managers, the head's shadow and the item menu. The GUI manager must be there already.
void AddWardrobe(Game& game);
// The managers that dress the characters of the book.
void AddWardrobe(MainMenuManager& menu);
