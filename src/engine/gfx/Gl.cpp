#include "engine/gfx/Gl.h"

#include <cstdlib>
#include <cstring>
#include <deque>
#include <thread>

namespace Gl {
namespace {

// The software renderer draws each change of target, and each hand-over, as a pass of its own, on worker threads, in
// one of up to 64 places. A finished pass keeps every texture and buffer that it drew with or into until another pass
// takes its place, and a new pass takes the first finished place. So a place that only a burst of passes reached, or
// that only some frames reach, holds textures, deleted or not, until it is taken again: megabytes, for many visits of a
// scene. Letting no more than this many passes wait to be drawn keeps the places few, and after each frame passes
// that draw nothing take them all.
constexpr size_t kQueuedPasses = 2;
constexpr GLuint64 kPatienceNs = 5'000'000'000;  // after which the pass starts all the same

bool running = false;
std::thread::id contextThread;
bool limitPasses = false;
std::deque<GLsync> queuedPasses;
GLint drawnInto = -1;
GLuint pixelTarget = 0;  // for passes that draw nothing

bool RendersInSoftware() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer && std::strstr(renderer, "llvmpipe");
}

void LimitQueuedPasses() {
    queuedPasses.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    while (queuedPasses.size() > kQueuedPasses) {
        glClientWaitSync(queuedPasses.front(), GL_SYNC_FLUSH_COMMANDS_BIT, kPatienceNs);
        glDeleteSync(queuedPasses.front());
        queuedPasses.pop_front();
    }
}

}  // namespace

void Start() {
    running = true;
    contextThread = std::this_thread::get_id();
    std::atexit([] { running = false; });
    glFrontFace(GL_CW);
    glDisable(GL_DITHER);
    limitPasses = RendersInSoftware();
    pixelTarget = 0;
}

void BindFramebuffer(GLenum target, GLuint framebuffer) {
    if (target != GL_READ_FRAMEBUFFER) {
        if (limitPasses && GLint(framebuffer) != drawnInto) LimitQueuedPasses();
        drawnInto = GLint(framebuffer);
    }
    glBindFramebuffer(target, framebuffer);
}

void ReleaseFinishedPasses() {
    if (!limitPasses) return;
    // Passes that only clear a pixel of their own take every place that a pass may have finished in. Each is still
    // being drawn when the next one looks for a place, as the workers take far longer to wake than this loop does.
    const KeepTarget keep;
    if (!pixelTarget) {
        GLuint pixel = 0;
        glGenRenderbuffers(1, &pixel);
        glBindRenderbuffer(GL_RENDERBUFFER, pixel);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 1, 1);
        glGenFramebuffers(1, &pixelTarget);
        glBindFramebuffer(GL_FRAMEBUFFER, pixelTarget);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, pixel);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, pixelTarget);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    for (size_t place = 0; place <= kQueuedPasses; ++place) {
        glClear(GL_COLOR_BUFFER_BIT);
        glFlush();
    }
}

void HandOver() {
    glFlush();
    if (limitPasses) LimitQueuedPasses();
}

bool Running() {
    return running;
}

bool OnItsThread() {
    return contextThread == std::thread::id() || contextThread == std::this_thread::get_id();
}

void CopyFramebuffer(GLuint from, Int2 fromSize, GLuint to, Int2 toSize) {
    const KeepTarget keep;
    glDisable(GL_SCISSOR_TEST);
    BindFramebuffer(GL_READ_FRAMEBUFFER, from);
    BindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT,
                      fromSize == toSize ? GL_NEAREST : GL_LINEAR);
}

KeepTarget::KeepTarget() : _scissor(glIsEnabled(GL_SCISSOR_TEST)) {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &_framebuffer);
    glGetIntegerv(GL_VIEWPORT, _viewport);
}

KeepTarget::~KeepTarget() {
    BindFramebuffer(GL_FRAMEBUFFER, GLuint(_framebuffer));
    glViewport(_viewport[0], _viewport[1], _viewport[2], _viewport[3]);
    (_scissor ? glEnable : glDisable)(GL_SCISSOR_TEST);
}

}  // namespace Gl
