#pragma once

#include <functional>
#include <thread>

struct SDL_Window;

// Watches the window system's connection from a thread of its own. The window library notices that its display has
// gone only when it next reads, and a picture that is being sent as the display goes can loop for minutes first. Apart
// from the window because the headers that reach the connection define names such as None and Status.
class DisplayLink {
public:
    // Calls `lost`, on the watching thread, when the display that the window is on hangs up. Another kind of display
    // is not watched.
    DisplayLink(SDL_Window* window, std::function<void()> lost);
    DisplayLink(const DisplayLink&) = delete;
    DisplayLink& operator=(const DisplayLink&) = delete;
    ~DisplayLink();

private:
    void Watch(int socket) const;

    std::function<void()> _lost;
    int _wake = -1;  // written to end the watch
    std::thread _watch;
};
