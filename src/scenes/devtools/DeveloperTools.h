#pragma once

#include <functional>

class DebugGUI;
class LogViewer;
class Node;

// A scene's builder that makes all of the following too.
std::function<void()> WithDeveloperTools(void (*buildScene)());

// The panel, its manager, the log viewer and the tweaker. Call it before the scene's own builder, so that the panel
// exists by the time anything registers.
void AddDeveloperTools();
// The testers' buttons for the scene's root. Call it after the scene's builder.
void AddQaMenu();

// The pieces. Each goes on a canvas of its own below `parent`, with a tab at the top of the screen that opens it.
DebugGUI& AddDebugPanel(Node& parent);
LogViewer& AddLogViewer(Node& parent);
