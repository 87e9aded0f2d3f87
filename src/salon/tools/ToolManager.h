#pragma once

#include <vector>

#include "core/touch/SimplyTouch.h"
#include "core/update/SubComponent.h"
#include "salon/tools/ToolType.h"

class Tool;

// Keeps exactly one tool selected and gives it the fingers that nobody else has claimed.
class ToolManager : public SubComponent {
public:
    void Setup() override;
    void Tick() override;
    void Unsetup() override;

    // Selecting None puts the tools down. `playerSelected` is for a finger on an icon.
    void SelectTool(ToolType toolType, bool playerSelected);
    // Releases the selected tool, whatever its type.
    void ReleaseTool(ToolType toolType);
    void DeselectTool(Tool* tool);

    [[nodiscard]] Tool* selectedTool() const { return _selectedTool; }
    [[nodiscard]] ToolType selectedToolType() const;
    [[nodiscard]] Tool* ToolTypeToTool(ToolType toolType) const;
    [[nodiscard]] std::vector<ToolType> GetUnimplementedToolTypes() const;
    [[nodiscard]] bool HasTool() const { return _selectedTool != nullptr; }
    [[nodiscard]] bool HasTouch() const;
    [[nodiscard]] STTouch* FirstTouch() const;

    void OnTouch(TouchList& touches);
    void PassTouchFromStation(STTouch* touch);

    // Between these two a tool is ticked even while it is not selected.
    void RequestPendingUpdates(Tool* tool);
    void FinishPendingUpdates(Tool* tool);

    // The hair worker's next pass runs that tool's ThreadedCustomRunOnce.
    void RequestCustomThreadedRunOnceOnTool(Tool* tool);
    [[nodiscard]] Tool* customToolToRunOnce() const { return _customToolToRunOnce; }

    std::vector<Tool*> tools;  // one for each type

private:
    Tool* _selectedTool = nullptr;
    Tool* _customToolToRunOnce = nullptr;
    std::vector<Tool*> _toolWithPendingUpdates;
};
