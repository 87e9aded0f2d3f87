#include "engine/app/DisplayLink.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <mutex>

namespace {

const DisplayLink* watching = nullptr;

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
#if defined(SDL_VIDEO_DRIVER_X11)
    // The connection library's own end is exit(), whose clean-up would run under the threads still at work.
    watching = this;
    _previousHandler = XSetIOErrorHandler([](Display*) {
        watching->Lose();
        return 0;
    });
#endif
    _watch = std::thread([this, socket] { Watch(socket); });
}

DisplayLink::~DisplayLink() {
    if (_watch.joinable()) {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(_wake, &one, sizeof one);
        _watch.join();
    }
#if defined(SDL_VIDEO_DRIVER_X11)
    if (watching == this) {
        XSetIOErrorHandler(_previousHandler);
        watching = nullptr;
    }
#endif
    if (_wake >= 0) close(_wake);
}

// Whichever thread notices first; another that notices meanwhile waits for the end.
void DisplayLink::Lose() const {
    static std::once_flag once;
    std::call_once(once, _lost);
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
        if ((watched[0].revents & (POLLHUP | POLLRDHUP | POLLERR)) != 0) return Lose();
    }
}
