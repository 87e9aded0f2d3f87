/*
 * Turns a garment cut into its name by using the enum value as an index, so the names must keep
 * the enum's order.
 */
#include "accessories/AccessoryTypes.h"

#include <array>

std::string_view ToString(ClothType type) {
    static constexpr std::array<std::string_view, kClothTypeCount> kNames = {
        "Tshirt",          "TshirtWithCollar", "TurtleNeck",        "LongSleeveTShirt", "SpaghettiTop",
        "Hoodie",          "SweetHeartDress",  "JacketWindBreaker", "BomberJacket",     "Shirt",
        "BasketballJersey"};
    return kNames.at(size_t(type));
}
