#include "engine/app/DisplayLink.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>

namespace {

int DisplaySocket([[maybe_unused]] SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
        return ConnectionNumber(info.info.x11.display);
    }
#endif
    return -1;
}

}  // namespace

DisplayLink::DisplayLink(SDL_Window* window, std::function<void()> lost) : _lost(std::move(lost)) {
    const int socket = DisplaySocket(window);
    if (socket < 0) return;
    _wake = eventfd(0, EFD_CLOEXEC);
    if (_wake < 0) return;
    _watch = std::thread([this, socket] { Watch(socket); });
}

DisplayLink::~DisplayLink() {
    if (_watch.joinable()) {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(_wake, &one, sizeof one);
        _watch.join();
    }
    if (_wake >= 0) close(_wake);
}

// Asks for nothing but a hang-up on the connection, so the window library's own reading is left alone.
void DisplayLink::Watch(int socket) const {
    std::array<pollfd, 2> watched{
        {{.fd = socket, .events = POLLRDHUP, .revents = 0}, {.fd = _wake, .events = POLLIN, .revents = 0}}};
    while (true) {
        if (poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (watched[1].revents != 0) return;
        if ((watched[0].revents & (POLLHUP | POLLRDHUP | POLLERR)) != 0) return _lost();
    }
}
