#pragma once

#include <string_view>

enum class AccessoryType { Hat, Glasses, Other, Clothing, Necklace, Earring, HeadDecoration, MakeupStamp, EyelashSet };

enum class AccessorySoundType { SmallMetallicSounds, HatSounds, GlassesSounds, ClothingSounds, EyelashSounds };

enum class AccessorySoundEventType { Take, Place, Throw, In, Out };

// The cut of a garment, which picks its floppy mesh and the mesh that it is worn on.
enum class ClothType {
    Tshirt,
    TshirtWithCollar,
    TurtleNeck,
    LongSleeveTShirt,
    SpaghettiTop,
    Hoodie,
    SweetHeartDress,
    JacketWindBreaker,
    BomberJacket,
    Shirt,
    BasketballJersey,
};

inline constexpr int kClothTypeCount = int(ClothType::BasketballJersey) + 1;

std::string_view ToString(ClothType type);
