#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "salon/stations/Station.h"
#include "salon/tools/Tool.h"
#include "salon/tools/ToolGUI.h"

class Game;

// Each is a clip with its variants, under sounds/, or a definition, under audio/. Any may be left out.
struct ToolSounds {
    std::string_view select{};
    std::string_view deselect{};
    std::string_view action{};  // a one-shot
    std::string_view loop{};
    std::string_view loopStart{};
    std::string_view loopEnd{};
};

struct IconLook {
    std::string_view art;       // drawn standing on its pivot
    std::string_view motion{};  // a clip for the drawing's node "art" and its layers, played while it is selected
    std::string_view clips{};   // a file with an "activate", "deactivate" and "idleUse" of its own
    float scale = 1.0f;
    float tilt = 0.0f;         // clockwise
    std::optional<Vec3> at{};  // its foot, outside the row: from the middle of the counter top, or from `parent`
    Node* parent = nullptr;
    bool shadow = true;
};

// What a station's builder works with. The station's node stands on the floor at the middle of its place.
//
//     kit.AddTool<ToolComb>(ToolType::Comb, {.select = ..., .loop = ...});
//     kit.AddIcon(ToolType::Comb, {"art/tools/comb"});
//
// Icons stand in a row in the order they are added, from the left, and shrink to fit a narrow window. An icon's nodes:
//
//     icon                 the ToolGUI and its collider; it grows and shrinks
//       shadow
//       rig                the ClipPlayer
//         lift             hops up when selected
//           glow
//           art            the drawing, with its layers below it
class StationKit {
public:
    static constexpr float kFootHeight = 0.838f;  // where icons stand on the counter

    StationKit(Game& salon, Node& stationNode) : game(salon), node(stationNode) {}

    // Call it first for a station with a class of its own.
    template <class T>
    T& MakeStation() {
        return node.GetOrAdd<T>();
    }
    Station& GetStation() { return MakeStation<Station>(); }

    // A type has one tool in the whole salon: asking again gives the same one. A type that nobody adds is served by a
    // ToolEmpty.
    template <class T>
    T& AddTool(ToolType type, const ToolSounds& sounds = {}) {
        if (Tool* known = FindTool(type)) return dynamic_cast<T&>(*known);
        T& tool = NewToolNode(type).Add<T>();
        RegisterTool(tool, type, sounds);
        return tool;
    }

    template <class T = ToolGUI>
    T& AddIcon(ToolType type, const IconLook& look) {
        T& icon = NewIconNode(type, look).Add<T>();
        DressIcon(icon, type, look);
        return icon;
    }

    // Puts the icons that have been added in their places. It runs after the builder; call it sooner to know them.
    void LayOutRow();

    // The drawing of an icon, whose layers and markers can be found below it.
    static Node& ArtOf(const ToolGUI& icon);
    // The drawings of the icons so far.
    [[nodiscard]] const std::vector<std::string>& IconArt() const { return _iconArt; }
    // The parent of what stands on the counter. It has the station's space, but shrinks towards the middle of the
    // counter top in a narrow window.
    Node& Counter();

    Game& game;
    Node& node;

private:
    struct RowEntry {
        Node* icon;
        BoxCollider* collider;
        float width;
        float centre;
    };

    [[nodiscard]] Tool* FindTool(ToolType type) const;
    Node& NewToolNode(ToolType type);
    void RegisterTool(Tool& tool, ToolType type, const ToolSounds& sounds);
    Node& NewIconNode(ToolType type, const IconLook& look);
    void DressIcon(ToolGUI& icon, ToolType type, const IconLook& look);

    Node* _counter = nullptr;
    std::vector<RowEntry> _row;
    std::vector<std::string> _iconArt;
};

// Around all that shows of `art`, in the space of `frame`.
Bounds InkBounds(const Node& art, const Node& frame);

// Gives a ToolEmpty to every type that still has no tool. The scene calls it last.
void AddEmptyTools(Game& game);
