#include "engine/app/DisplayLink.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>

DisplayLink::DisplayLink(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
        _socket = ConnectionNumber(info.info.x11.display);
    }
#else
    (void)window;
#endif
}

bool DisplayLink::Lost() const {
    if (_socket < 0) return false;
    pollfd watch{.fd = _socket, .events = POLLRDHUP, .revents = 0};
    return poll(&watch, 1, 0) > 0 && (watch.revents & (POLLHUP | POLLRDHUP | POLLERR)) != 0;
}
