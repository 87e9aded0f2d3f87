/*
 * Turns a style's parts into one hair record for each root of its model. SortedStrands numbers the
 * roots and puts them in order, then the parts claim strands in the order in which the style lists
 * them, and a claimed strand is out of reach for later parts. Shape bends a claimed strand along
 * its part's guides or its own growth, and Shave writes a stub for the rest. Random choices hang
 * on a strand's number, which is given before sorting.
 */
#include "hair/StyleStep.h"

#include <nlohmann/json.hpp>
#include <regex>

#include "hair/Roots.h"
#include "hair/StrandFit.h"
#include "pipeline/Error.h"
#include "pipeline/Job.h"

namespace content {
namespace {

// In the order of their numbers in a record.
constexpr std::array<std::string_view, 6> kTypes{"straight", "wavy", "curly", "afro", "braid", "eyebrows"};
constexpr double kShavedLength = 0.08;
constexpr double kSegmentsPerLength = 4.0;
constexpr int kPathSteps = 32;

// Borrows its group and its part, so the groups and the parsed style have to stay in place while
// strands are in use.
struct Strand {
    const RootGroup* group;
    Root root;
    int id;
    const Json* part = nullptr;  // shaved without one
};

int TypeNumber(const std::string& name) {
    const auto found = std::ranges::find(kTypes, name);
    if (found == kTypes.end()) Fail("there is no hair type \"{}\"", name);
    return static_cast<int>(found - kTypes.begin());
}

// A colour, or a list of colours spread evenly from root to tip.
Json GradientOf(const Json& colors) {
    static const std::regex form("#[0-9a-f]{6}");
    const Json list = colors.is_array() ? colors : Json::array({colors});
    Json keys = Json::array();
    for (const std::string color : list) {
        if (!std::regex_match(color, form)) Fail("\"{}\" is no colour", color);
        // Skips the "#": in "#ff8000" the channels at 1, 3 and 5 are 1, 128 / 255 and 0.
        const auto channel = [&color](size_t at) { return std::stoi(color.substr(at, 2), nullptr, 16) / 255.0; };
        // Three colours get the times 0, 0.5 and 1. The inner maximum keeps a single colour from
        // dividing 0 by 0, and puts it at 0.
        keys.push_back({{"color", {{"r", channel(1)}, {"g", channel(3)}, {"b", channel(5)}, {"a", 1}}},
                        {"time", static_cast<double>(keys.size()) / std::max(list.size() - 1.0, 1.0)}});
    }
    return {{"colorKeys", keys}, {"alphaKeys", Json::array()}};
}

// In the order in which the game keeps them: inner, head, beard, and each from the right of the drawing to its left.
std::vector<Strand> SortedStrands(const std::vector<RootGroup>& groups) {
    std::vector<Strand> strands;
    for (const RootGroup& group : groups) {
        for (const Root& root : group.roots) {
            strands.push_back({&group, root, static_cast<int>(strands.size())});
        }
    }
    // The first key is -1 for inner hair, 0 for the head and 1 for the beard; eyebrows and a
    // mustache count as the head does. Roots that tie keep the order of the layout, as the sort is
    // stable.
    std::ranges::stable_sort(strands, {}, [](const Strand& strand) {
        return std::pair((strand.group->location == "beard") - strand.group->inner, -strand.root.position.x);
    });
    return strands;
}

// A mirrored part is described on the right of the drawing only.
double SideOf(const Json& part, const Strand& strand) {
    return part.value("mirror", false) && strand.root.position.x < 0.0 ? -1.0 : 1.0;
}

Point OnSide(Point point, double side) {
    return {point.x * side, point.y};
}

// The ranges are tested on the mirrored position: with "mirror" and an "x" of [10, 40], a root at
// -20 counts as 20 and fits. Both bounds belong to the range, and an axis that is left out sets no
// limit.
bool MayClaim(const Json& part, const Strand& strand) {
    if (strand.part || std::ranges::count(part.at("roots"), Json(strand.group->name)) == 0) return false;
    const Point at = OnSide(strand.root.position, SideOf(part, strand));
    const auto inRange = [&part](const char* axis, double value) {
        return !part.contains(axis) || (part[axis].at(0) <= value && value <= part[axis].at(1));
    };
    return inRange("x", at.x) && inRange("y", at.y);
}

bool ClaimNearest(const Json& part, Point to, std::vector<Strand>& strands) {
    const auto distance = [&](const Strand& strand) {
        return MayClaim(part, strand) ? (strand.root.position - to).Length() : INFINITY;
    };
    Strand& nearest = *std::ranges::min_element(strands, {}, distance);
    // When no strand may be claimed, all distances are infinite and the search still returns one,
    // so it is checked again.
    if (!MayClaim(part, nearest)) return false;
    nearest.part = &part;
    return true;
}

// A "single" part takes one root for each guide, the nearest that is free, and with "mirror" tries
// for a second on the other side. That second one may find nothing without failing the part. Other
// parts take whatever they may claim.
void Claim(const Json& part, std::vector<Strand>& strands) {
    bool claimed = false;
    if (part.value("single", false)) {
        for (const Json& guide : part.at("guides")) {
            const Point start = ReadPoint(guide.at(0));
            claimed |= ClaimNearest(part, start, strands);
            if (part.value("mirror", false)) ClaimNearest(part, OnSide(start, -1.0), strands);
        }
    } else {
        for (Strand& strand : strands) {
            if (!MayClaim(part, strand)) continue;
            strand.part = &part;
            claimed = true;
        }
    }
    if (!claimed) Fail("no root is left for the part \"{}\"", part.value("name", ""));
}

// The guides that start nearest count most. The strand runs alongside them, and gathers onto them towards its tip.
Polyline FollowGuides(const Json& part, Point root) {
    Polyline blend(kPathSteps + 1);
    double total = 0.0;
    for (const Json& points : part.at("guides")) {
        const Polyline guide = Smoothed(ReadPolyline(points));
        // The 10 keeps a root on a guide's very start from dividing by zero, and softens the
        // contrast: a guide that starts there weighs 1/1000, one that starts 10 away 1/8000.
        const double weight = 1.0 / std::pow((guide.front() - root).Length() + 10.0, 3.0);
        total += weight;
        for (size_t i = 0; i < blend.size(); ++i) {
            blend[i] = blend[i] + Along(guide, static_cast<double>(i) / kPathSteps) * weight;
        }
    }
    const Point offset = root - blend.front() * (1.0 / total);
    const double gather = part.value("gather", 0.5);
    for (size_t i = 0; i < blend.size(); ++i) {
        // With a "gather" of 0.5, half of the root's offset from the blended guides is left at the
        // tip; with 1 the strand ends on them. At the root the offset counts in full, so the path
        // starts at zero.
        const double apart = 1.0 - gather * static_cast<double>(i) / kPathSteps;
        blend[i] = blend[i] * (1.0 / total) + offset * apart - root;
    }
    return blend;
}

// Relative to the root, in the drawing's millimetres.
Polyline PathOf(const Strand& strand) {
    const Json& part = *strand.part;
    // The path is worked out on the right side and turned back at the end, so both sides follow
    // the same guides. The scatter is added after that, and is not mirrored.
    const double side = SideOf(part, strand);
    const Polyline ideal = part.contains("guides")
                               ? FollowGuides(part, OnSide(strand.root.position, side))
                               : Polyline{{}, OnSide(strand.root.growth, side) * part.at("length").get<double>()};

    // A "ragged" of 0.3 and a noise of 0.5 keep the first 0.85 of the path.
    const double kept = 1.0 - part.value("ragged", 0.0) * Noise("ragged", strand.id);
    const Point stray = Point{Noise("x", strand.id) - 0.5, Noise("y", strand.id) - 0.5} * part.value("scatter", 0.0);
    Polyline path;
    for (int i = 0; i <= kPathSteps; ++i) {
        const double share = static_cast<double>(i) / kPathSteps;
        // Squaring holds the root still and bends the strand gently: halfway along, a quarter of
        // the stray applies.
        path.push_back(OnSide(Along(ideal, share * kept), side) + stray * (share * share));
    }
    return path;
}

void Shape(const Strand& strand, Json& record) {
    const Point growth = strand.root.growth;
    const RootGroup& group = *strand.group;
    Point previous;
    double length = group.minLength;
    record["pointPositions"].push_back({{"x", 0.0}, {"y", 0.0}});
    for (const Point drawn : FitStrand(PathOf(strand), group.location == "mustache" ? 0.5 : 1.0)) {
        // Turns the drawing's axes so that y runs along the growth, and millimetres into metres:
        // 30 mm straight along the growth becomes (0, 0.03).
        const Point local = Point{drawn.Cross(growth), drawn.Dot(growth)} * 0.001;
        record["pointPositions"].push_back({{"x", local.x}, {"y", local.y}});
        // The longest segment sets the length for the whole strand: one of 0.05 asks for 0.2,
        // unless the group's minimum is larger.
        length = std::max(length, (local - previous).Length() * kSegmentsPerLength);
        previous = local;
    }
    if (length > group.maxLength) {
        Fail("the part \"{}\" is {:.2f} long, but {} hair grows to {}", strand.part->value("name", ""), length,
             group.name, group.maxLength);
    }
    const int type = TypeNumber(strand.part->value("type", "straight"));
    record["length"] = length;
    record["hairType"] = type;
    record["hairTypeFactor"] = type == 0 ? 0.0 : strand.part->value("factor", 1.0);
}

void Shave(const Strand& strand, Json& record) {
    const bool eyebrow = strand.group->location == "eyebrows";
    const double length = eyebrow ? 0.0 : kShavedLength;
    for (int i = 0; i < 4; ++i) {
        // A shaved hair still has four points, at 0, 0.02, 0.04 and 0.06. For an eyebrow they all
        // lie on the root.
        record["pointPositions"].push_back({{"x", 0.0}, {"y", length * i / kSegmentsPerLength}});
    }
    record["length"] = length;
    record["hairType"] = TypeNumber(eyebrow ? "eyebrows" : "straight");
    record["isShaved"] = record["isInvisible"] = true;
    record["isShavedWithRazor"] = !eyebrow;
}

const Json& ColorsOf(const Strand& strand, const Json& style) {
    if (!strand.part) return style.at("color");
    const Json& part = *strand.part;
    if (part.contains("streaks") && Noise("streak", strand.id) < part.value("streakShare", 0.25)) {
        const Json& streaks = part["streaks"];
        // Noise of its own, as the one above is known to be below the share and would favour the
        // first streaks. With 3 streaks, 0.5 gives index 1.
        return streaks.at(static_cast<size_t>(Noise("which", strand.id) * static_cast<double>(streaks.size())));
    }
    return part.contains("colors") ? part["colors"] : style.at("color");
}

}  // namespace

void BuildHairStyle(Job& job) {
    const Json style = ParseJson(job.Read());
    const std::vector<RootGroup> groups = PlaceRoots(job, style.at("model"));
    std::vector<Strand> strands = SortedStrands(groups);
    for (const Json& part : style.at("parts")) {
        Claim(part, strands);
    }

    Json hairs = Json::array();
    for (const Strand& strand : strands) {
        Json& record = hairs.emplace_back();
        (strand.part ? Shape : Shave)(strand, record);
        // The root colour is the style's own, even where a part or a streak colours the strand.
        record["hairColor"] = {{"rootToTipGradient", GradientOf(ColorsOf(strand, style))},
                               {"rootColor", style.at("color")}};
    }
    const Json hair{{"hairs", hairs}, {"origEyebrowColor", GradientOf(style.value("eyebrows", style.at("color")))}};
    job.Write(job.Source(), Json{{"hair", hair}}.dump());
    job.Provide(job.Name());
}

}  // namespace content
