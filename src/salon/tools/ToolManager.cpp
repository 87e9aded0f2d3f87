/*
 * Routes ticks and touches to the one selected tool, and lets other tools go on ticking while they
 * have work left. SelectTool swaps the selection; the touch calls and ReleaseTool then go to
 * whatever is selected and do nothing when that is null. Setup has to run after `tools` is filled,
 * since it sets up each entry and looks up the None tool there. The pending list is separate from
 * the selection, so a tool can be on it before, during and after its turn.
 */
#include "salon/tools/ToolManager.h"

#include "character/Character.h"
#include "character/CharacterManager.h"
#include "core/game/Game.h"
#include "engine/base/Time.h"
#include "hair/worker/MultithreadedUpdateManager.h"
#include "salon/tools/Tool.h"

void ToolManager::Setup() {
    for (Tool* tool : tools) {
        tool->Setup(Game::Instance()->characterManager->characterInstance);
    }
    _toolWithPendingUpdates.reserve(tools.size());
    // A selection made before Setup is kept. The None tool is stored directly, so its Select is
    // not called here.
    if (!_selectedTool) _selectedTool = ToolTypeToTool(ToolType::None);
    SimplyTouch::Instance()->AddTouchDelegate({this, &ToolManager::OnTouch}, STTouchPriority::tool);
}

void ToolManager::Tick() {
    if (_selectedTool) _selectedTool->Tick();
    // A tool may take itself off the list as it is ticked.
    for (size_t i = 0; i < _toolWithPendingUpdates.size(); ++i) {
        // The selected tool was ticked above; skipping it here keeps it to one tick a frame.
        if (_toolWithPendingUpdates[i] != _selectedTool) _toolWithPendingUpdates[i]->Tick();
    }
}

void ToolManager::Unsetup() {
    for (Tool* tool : tools) {
        tool->Unsetup();
    }
}

void ToolManager::SelectTool(ToolType toolType, bool playerSelected) {
    Tool* next = ToolTypeToTool(toolType);
    // Picking the same tool again skips Deselect but still calls Select. A type without a tool
    // gives null, which leaves nothing selected.
    if (next != _selectedTool) DeselectTool(_selectedTool);
    _selectedTool = next;
    if (next) next->Select(playerSelected);
}

void ToolManager::ReleaseTool(ToolType /*toolType*/) {
    if (_selectedTool) _selectedTool->Release();
}

void ToolManager::DeselectTool(Tool* tool) {
    if (tool) tool->Deselect();
}

ToolType ToolManager::selectedToolType() const {
    return _selectedTool ? _selectedTool->type : ToolType::None;
}

Tool* ToolManager::ToolTypeToTool(ToolType toolType) const {
    const auto found = std::ranges::find(tools, toolType, &Tool::type);
    return found == tools.end() ? nullptr : *found;
}

std::vector<ToolType> ToolManager::GetUnimplementedToolTypes() const {
    std::vector<ToolType> types;
    for (const Tool* tool : tools) {
        if (dynamic_cast<const ToolEmpty*>(tool)) types.push_back(tool->type);
    }
    return types;
}

bool ToolManager::HasTouch() const {
    return _selectedTool && _selectedTool->HasTouch();
}

STTouch* ToolManager::FirstTouch() const {
    return HasTouch() ? _selectedTool->GetTouch(0) : nullptr;
}

void ToolManager::OnTouch(TouchList& touches) {
    if (_selectedTool) _selectedTool->OnTouch(touches, Time::SmoothDelta());
}

void ToolManager::PassTouchFromStation(STTouch* touch) {
    if (_selectedTool) _selectedTool->OnTouchPassedFromStation(touch, Time::SmoothDelta());
}

void ToolManager::RequestPendingUpdates(Tool* tool) {
    if (std::ranges::count(_toolWithPendingUpdates, tool) == 0) _toolWithPendingUpdates.push_back(tool);
}

void ToolManager::FinishPendingUpdates(Tool* tool) {
    std::erase(_toolWithPendingUpdates, tool);
}

void ToolManager::RequestCustomThreadedRunOnceOnTool(Tool* tool) {
    _customToolToRunOnce = tool;
    // The tool is stored first, so customToolToRunOnce() already returns it during this call.
    Game::Instance()->updateManager->UpdateCustomTool();
}
