#pragma once

#include <string>
#include <vector>

#include "hair/Point.h"

namespace content {

class Job;

// In the drawing's millimetres.
struct Root {
    Point position;  // whole numbers, so that the game sorts roots just as the build does
    Point growth;    // unit length
    double z = 0.0;
};

struct RootGroup {
    std::string name;
    std::string location;  // "head", "beard", "mustache" or "eyebrows"
    bool inner = false;
    double minLength = 0.0;
    double maxLength = 0.0;
    std::vector<Root> roots;
};

// Lays the rows of hair/roots.json on the outlines of model "a" to "d".
std::vector<RootGroup> PlaceRoots(Job& job, const std::string& model);

// Writes hair/roots-a.json and so on: each group's settings, with its roots as [x, y, z, growth x, growth y].
void BuildHairRoots(Job& job);

}  // namespace content
