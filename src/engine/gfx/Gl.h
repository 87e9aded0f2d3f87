#pragma once

#include <GLES3/gl3.h>

#include "engine/math/Math.h"

// What the engine's drawing code shares about the GL context. Nothing outside the engine includes this.
namespace Gl {

// Called once, when the context has been made.
void Start();
// False once the process is exiting, when statics that own GL objects must leave them be.
bool Running();
// Whether the caller is the thread that made the context, which is the main thread. True before there is one.
bool OnItsThread();

// Binds a framebuffer as glBindFramebuffer does; every change of the target that is drawn into goes through here. On
// the software renderer it may first wait for the passes into earlier targets, so that few are ever queued.
void BindFramebuffer(GLenum target, GLuint framebuffer);
void CopyFramebuffer(GLuint from, Int2 fromSize, GLuint to, Int2 toSize);
// Has the renderer let go of the textures and buffers that its finished passes drew with, so that those deleted since
// are freed. Between frames, once the frame is drawn.
void ReleaseFinishedPasses();
// Lets the renderer start on what has been drawn so far. The software renderer's worker threads then rasterise it
// while the rest is being put together, where they would otherwise wait for the whole of the pass.
void HandOver();

// Puts back the target, viewport and scissor test that were set when it was made.
class KeepTarget {
public:
    KeepTarget();
    KeepTarget(const KeepTarget&) = delete;
    ~KeepTarget();

private:
    GLint _framebuffer = 0;
    GLint _viewport[4]{};
    bool _scissor;
};

}  // namespace Gl
