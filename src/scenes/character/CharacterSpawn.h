#pragma once

class Game;
class Node;
struct PreMadeCharacter;

// Gives the salon its voice packs, and the place where the chosen character will sit. `pivot` stands on the floor at
// z = 0 and carries the character along the strip.
void BuildCharacterSpawn(Game& game, Node& pivot);

// Chooses who sits in the next salon, without going by the book.
void HandOverPreMadeCharacter(const PreMadeCharacter& character);
