#pragma once

#include <vector>

#include "core/update/MasterBehaviour.h"

class Station;
class ToolGUI;

// Lines up a still copy of every tool icon of some stations, which need never be switched on.
class MarketingSpawnTools : public MasterBehaviour {
public:
    void Setup() override;

    [[nodiscard]] const std::vector<Node*>& tools() const { return _tools; }

    std::vector<Station*> stations;
    Vec3 stepBetweenTools{0.0f, 2.0f, 0.0f};

private:
    Vec3 GetnextPos();
    void SpawnToolsForStation(const Station& station);
    // Drops the icons that are no tools to look at.
    static void CleanToolGuis(std::vector<ToolGUI*>& icons);

    Vec3 _currentPos;
    std::vector<Node*> _tools;
};
