#pragma once

#include "engine/Forward.h"
#include "engine/math/Math.h"

class CharacterSelectBook;
class MainMenuManager;
class UiAnimationCurveButton;

// The builders of the main menu. `place` is the middle of what the camera sees there.
void BuildStreet(MainMenuManager& menu, Node& place);
void BuildMenuGui(MainMenuManager& menu);
void BuildBook(MainMenuManager& menu, Node& place);
// `layout` is the cover's drawing, with its markers.
void BuildPages(CharacterSelectBook& book, const Node& layout);
void BuildPolaroids(MainMenuManager& menu, Node& place);

// The camera sways, and that would shuffle flat things that are sorted by depth alone.
namespace MenuOrder {

enum : int {
    Street = 0,
    Logo = 100,
    Table = 200,
    Cover = 300,
    Tabs = 310,
    Page = 320,  // and what is printed on it
    PageButtons = 321,
    PagePrint = 322,
    EmptySlots = 330,
    Polaroids = 340,
    Darkening = 350,
    Buttons = 360,
    Leaves = 380,
    LeafPrint = 382,
    Effects = 390,
};

}  // namespace MenuOrder

// Gives the renderers below `drawing` their own sort orders from `first` on, back to front.
void SortLayers(const Node& drawing, int first);
void BobToMusic(UiAnimationCurveButton& button);

// The slight turn of the polaroid in each slot, the side slot last.
inline constexpr float kSlotTilts[] = {-2.5f, 2.0f, 2.0f, -2.5f, -7.0f};
// A little more than the frame's opening.
inline constexpr Vec2 kPictureSize{0.45f};
