#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "accessories/AccessoryTypes.h"

// The catalogue's words for an item's "type". The content build refuses an item of any other, and reads them here too.
inline constexpr std::array<std::pair<std::string_view, AccessoryType>, 7> kItemTypeWords = {{
    {"hat", AccessoryType::Hat},
    {"glasses", AccessoryType::Glasses},
    {"necklace", AccessoryType::Necklace},
    {"earring", AccessoryType::Earring},
    {"clip", AccessoryType::HeadDecoration},
    {"sticker", AccessoryType::MakeupStamp},
    {"other", AccessoryType::Other},
}};

// The parts of the character that "attaching" in catalogue/handling.json names, in the order of
// BodyCollider::BodyColliderType.
inline constexpr std::array<std::string_view, 11> kAreaWords = {"head", "nose",    "mouth", "ear",   "neck", "body",
                                                                "hair", "eyebrow", "face",  "cheek", "arm"};
