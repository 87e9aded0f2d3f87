#include "engine/gfx/Gl.h"

#include <cstdlib>

namespace Gl {
namespace {

bool running = false;

}  // namespace

void Start() {
    running = true;
    std::atexit([] { running = false; });
    glFrontFace(GL_CW);
    glDisable(GL_DITHER);
}

bool Running() {
    return running;
}

void CopyFramebuffer(GLuint from, Int2 fromSize, GLuint to, Int2 toSize) {
    const KeepTarget keep;
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT,
                      fromSize == toSize ? GL_NEAREST : GL_LINEAR);
}

KeepTarget::KeepTarget() : _scissor(glIsEnabled(GL_SCISSOR_TEST)) {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &_framebuffer);
    glGetIntegerv(GL_VIEWPORT, _viewport);
}

KeepTarget::~KeepTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(_framebuffer));
    glViewport(_viewport[0], _viewport[1], _viewport[2], _viewport[3]);
    (_scissor ? glEnable : glDisable)(GL_SCISSOR_TEST);
}

}  // namespace Gl
