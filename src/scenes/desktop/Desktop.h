#pragma once

#include <string>
#include <vector>

class Panel;
struct SettingsSwitch;

// Makes the native layer, with its tiles, for the rest of the run.
void StartDesktopLayer();

// Each makes an open panel.
Panel& BuildTitleCard();
Panel& BuildSettingsScreen(const std::vector<SettingsSwitch>& switches);
Panel& BuildWebPanel(const std::string& address);
