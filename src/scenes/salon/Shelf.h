#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class Game;
class MultiStationToolBoxGUI;
class Station;

struct BoxLook {
    std::string_view emblem;
    uint32_t colour = 0xffffff;
    size_t toolsShown = 3;
};

// The pull-up shelf with its camera.
void BuildShelf(Game& game);
// A station's box, with some of its tools looking out.
MultiStationToolBoxGUI& AddShelfBox(Station& station, const BoxLook& look, std::span<const std::string> toolArt);

// The row of dots under the counter.
void BuildDots(Game& game);
