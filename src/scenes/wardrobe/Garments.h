#pragma once

#include <memory>

#include "accessories/AccessoryTypes.h"
#include "engine/scene/Template.h"

class Character;
class DraggableCloth;
struct CharacterModel;

// Gives a model the mesh that it wears garments on.
void BuildGarmentMesh(const CharacterModel& model, Character& character);

// For the worn mesh and the floppy one alike. The picture is drawn around the centre of the head.
std::shared_ptr<Material> GarmentMaterial(const Sprite& picture);
Template<DraggableCloth> FloppyGarmentTemplate();

// From its name. Throws JsonError.
ClothType ReadClothType(const Json& json);
