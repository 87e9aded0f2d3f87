#pragma once

// The values are save format.
enum class HairTypeEnum { Straight, Wavy, Curly, Afro, Braid, Eyebrows };

constexpr bool IsKnown(HairTypeEnum type) {
    return type >= HairTypeEnum::Straight && type <= HairTypeEnum::Eyebrows;
}

// Flags: which hair a tool works on.
enum class HairLocationType { HeadHair = 1, FacialHair = 2, Eyebrows = 4 };

constexpr HairLocationType operator|(HairLocationType a, HairLocationType b) {
    return HairLocationType(int(a) | int(b));
}
constexpr bool HasAny(HairLocationType flags, HairLocationType wanted) {
    return (int(flags) & int(wanted)) != 0;
}

// Where a group of roots grows.
enum class HairLocationEnum { Head, Beard, Mustache, Eyebrows };

enum class HairRootMeshLocationType { None, Head, Beard };
