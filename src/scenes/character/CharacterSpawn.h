#pragma once

class Game;
class Node;

// Gives the salon its voice packs, and the place below `parent` where the chosen character will sit.
void BuildCharacterSpawn(Game& game, Node& parent);
