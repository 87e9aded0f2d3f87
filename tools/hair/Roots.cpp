/*
 * Spreads rows of hair roots between two outlines of a character, and gives the roots a growth
 * direction and a depth. PlaceRoots reads the layout and one model's outlines, and hands a group's
 * rows to PlaceRow, which appends to that group's roots. BuildHairRoots does this for the models
 * that the layout lists, and writes the roots in place of the rows.
 */
#include "hair/Roots.h"

#include <nlohmann/json.hpp>

#include "pipeline/Error.h"
#include "pipeline/Job.h"

namespace content {
namespace {

constexpr const char* kLayout = "hair/roots.json";

// Locks of one length would flicker if their roots lay at one depth.
constexpr double kDepthJitter = 0.4;

// "crown", or ["beard", 13] for the first points of a polygon.
Polyline Outline(const Json& outlines, const Json& name) {
    Polyline line = ReadPolyline(outlines.at((name.is_array() ? name.at(0) : name).get<std::string>()));
    // Clamped, so a count of 1 still leaves a segment, and a count above the outline's own does
    // not pad it with points at the origin.
    if (name.is_array()) line.resize(std::clamp<size_t>(name.at(1), 2, line.size()));
    return line;
}

void PlaceRow(const Json& row, const Json& group, const Json& outlines, RootGroup& placed) {
    const Polyline from = Outline(outlines, row.at("line"));
    const Polyline to = Outline(outlines, row.value("towards", row.at("line")));
    const int count = row.at("count");
    // A single root would divide 0 by 0 in its share of the line.
    if (count < 2) Fail("a row of {} needs two roots", placed.name);

    const double margin = row.value("margin", 0.0);
    for (int i = 0; i < count; ++i) {
        // A margin of 0.1 and 5 roots give the shares 0.1, 0.3, 0.5, 0.7 and 0.9.
        const double share = Mix(margin, 1.0 - margin, static_cast<double>(i) / (count - 1));
        const Point at = Mix(Along(from, share), Along(to, share), row.value("by", 0.0)) * row.value("scale", 1.0);
        // Counted over the whole group, so a root added to an early row changes the jitter of
        // those behind it.
        const double jitter = Noise(placed.name, static_cast<int>(placed.roots.size())) - 0.5;
        placed.roots.push_back({{std::round(at.x), std::round(at.y)},
                                (at - ReadPoint(group.at("growsFrom"))).Unit(),
                                group.at("z").get<double>() + row.value("lift", 0.0) + jitter * kDepthJitter});
    }
}

}  // namespace

std::vector<RootGroup> PlaceRoots(Job& job, const std::string& model) {
    const Json layout = ParseJson(job.Read(kLayout));
    const Json outlines = ParseJson(job.Read("characters/outlines-" + model + ".json"));
    std::vector<RootGroup> groups;
    for (const auto& [name, group] : layout.at("groups").items()) {
        groups.push_back({name,
                          group.at("location"),
                          group.value("inner", false),
                          group.at("minLength"),
                          group.at("maxLength"),
                          {}});
        for (const Json& row : group.at("rows")) {
            PlaceRow(row, group, outlines, groups.back());
        }
    }
    return groups;
}

void BuildHairRoots(Job& job) {
    const Json layout = ParseJson(job.Read(kLayout));
    for (const std::string model : layout.at("models")) {
        Json groups = layout.at("groups");
        for (const RootGroup& placed : PlaceRoots(job, model)) {
            Json& group = groups[placed.name];
            // The group is a copy from the layout, so its other settings go out unchanged.
            group.erase("rows");
            for (const Root& root : placed.roots) {
                group["roots"].push_back({root.position.x, root.position.y, root.z, root.growth.x, root.growth.y});
            }
        }
        job.Write("hair/roots-" + model + ".json", groups.dump());
        job.Provide("hair/roots-" + model);
    }
}

}  // namespace content
