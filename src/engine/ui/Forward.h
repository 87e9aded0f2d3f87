#pragma once

// The screen UI's classes by name, for headers that only point at them.
namespace Ui {

class Box;
class Button;
class Canvas;
class Dropdown;
class Graphic;
class Grid;
class Group;
class Label;
class Picture;
class ScrollView;
class Slider;
class Stack;
class Toggle;
struct Pointer;

}  // namespace Ui
