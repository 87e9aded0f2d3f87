#pragma once

#include <functional>
#include <thread>

struct SDL_Window;
struct _XDisplay;

// Watches the window system's connection from a thread of its own. The window library notices that its display has
// gone only when it next reads, and a picture that is being sent as the display goes can loop for minutes first. Apart
// from the window because the headers that reach the connection define names such as None and Status.
class DisplayLink {
public:
    // Calls `lost` once when the display that the window is on hangs up: on the watching thread, or on the thread
    // whose talk with the display finds it gone first. `lost` ends the program. Another kind of display is not watched.
    DisplayLink(SDL_Window* window, std::function<void()> lost);
    DisplayLink(const DisplayLink&) = delete;
    DisplayLink& operator=(const DisplayLink&) = delete;
    ~DisplayLink();

private:
    void Watch(int socket) const;
    void Lose() const;

    std::function<void()> _lost;
    int (*_previousHandler)(_XDisplay*) = nullptr;  // the connection library's, given back when the watch ends
    int _wake = -1;                                 // written to end the watch
    std::thread _watch;
};
