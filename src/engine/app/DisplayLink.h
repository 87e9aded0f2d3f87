#pragma once

struct SDL_Window;

// The window system's connection, watched from outside its own library. Apart from the window because the headers
// that reach it define names such as None and Status.
class DisplayLink {
public:
    // Watches the connection of the display that the window is on; another kind of display is not watched.
    explicit DisplayLink(SDL_Window* window);

    // Whether the display has hung up. Its own library notices only when it next reads, and a picture sent to a
    // display that has gone can loop for minutes first.
    [[nodiscard]] bool Lost() const;

private:
    int _socket = -1;
};
