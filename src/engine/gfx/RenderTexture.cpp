/*
 * Draws go into framebuffers that Allocate makes on first use: one around the texture itself, and
 * with multisampling a second one around renderbuffers. Bind marks the picture as unfinished, and
 * the next Resolved finishes it by copying the samples down and rebuilding the mipmaps. Handle,
 * Read and Pixels go through Resolved, so they give the finished picture. Temporary textures are
 * shared through a pool that tells free ones by their reference count.
 */
#include "engine/gfx/RenderTexture.h"

#include "engine/base/Log.h"
#include "engine/gfx/Gl.h"
#include "engine/gfx/Graphics.h"

namespace {

// A temporary is free when the pool is its only holder.
std::vector<std::shared_ptr<RenderTexture>> pool;

GLuint NewBoundFramebuffer() {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    Gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    return framebuffer;
}

// Attaches to whichever framebuffer is bound, so the caller binds it first. With samples at 0 the
// storage is plain and single-sampled.
GLuint AttachBuffer(GLenum attachment, GLenum layout, int samples, int width, int height) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, layout, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

int SupportedSamples(int wanted) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // For a wanted 8 on a device with at most 4 this gives 4; for 1 or less it gives 0, which
    // means no multisampled framebuffer.
    return wanted > 1 ? std::min(wanted, most) : 0;
}

}  // namespace

RenderTexture::RenderTexture(const RenderTextureFormat& format, Sampling sampling)
    : Texture(glm::max(Int2(format.width, format.height), Int2(1)), sampling), _format(format) {}

RenderTexture::~RenderTexture() {
    if (!_framebuffer || !Gl::Running()) return;
    const GLuint framebuffers[] = {_framebuffer, _multisampled};
    const GLuint buffers[] = {_colorBuffer, _depthBuffer};
    glDeleteFramebuffers(2, framebuffers);
    glDeleteRenderbuffers(2, buffers);
}

std::shared_ptr<RenderTexture> RenderTexture::Temporary(const RenderTextureFormat& format) {
    for (const auto& texture : pool) {
        // The returned copy raises the count to 2, which keeps the texture from being handed out
        // again until its holder drops it.
        if (texture.use_count() == 1 && texture->_format == format) return texture;
    }
    return pool.emplace_back(std::make_shared<RenderTexture>(format));
}

void RenderTexture::EmptyPool() {
    pool.clear();
}

bool RenderTexture::Supports(RenderTextureColor color) {
    if (color != RenderTextureColor::RHalf) return true;
    // One channel of bytes can always be drawn into; one of half floats needs an extension.
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        const std::string_view name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, GLuint(i)));
        if (name == "GL_EXT_color_buffer_half_float" || name == "GL_EXT_color_buffer_float") return true;
    }
    return false;
}

void RenderTexture::Allocate() {
    if (_framebuffer) return;
    const Gl::KeepTarget keep;
    glDisable(GL_SCISSOR_TEST);
    Upload(nullptr);
    _framebuffer = NewBoundFramebuffer();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _handle, 0);

    const int samples = SupportedSamples(_format.samples);
    if (samples > 0) {
        _multisampled = NewBoundFramebuffer();
        _colorBuffer = AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, Width(), Height());
    }
    // This goes to the framebuffer bound last, the multisampled one if there is one, with the same
    // sample count as the colour, since GL calls mixed counts incomplete.
    if (_format.depthStencil) {
        _depthBuffer = AttachBuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, samples, Width(), Height());
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("Could not make a render texture of {} x {}", Width(), Height());
    }
    Graphics::ClearBound(kClear);
    // With multisampling the clear reached only the renderbuffers, so the texture itself gets it
    // at the first Resolved.
    _needsResolve = true;
}

void RenderTexture::Bind() {
    Allocate();
    Gl::BindFramebuffer(GL_FRAMEBUFFER, _multisampled ? _multisampled : _framebuffer);
    glViewport(0, 0, Width(), Height());
    glDisable(GL_SCISSOR_TEST);
    _needsResolve = true;
}

unsigned RenderTexture::Resolved() {
    Allocate();
    if (!std::exchange(_needsResolve, false)) return _framebuffer;
    if (_multisampled) Gl::CopyFramebuffer(_multisampled, {Width(), Height()}, _framebuffer, {Width(), Height()});
    if (GetSampling().mipmaps) {
        glBindTexture(GL_TEXTURE_2D, _handle);
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    return _framebuffer;
}

unsigned RenderTexture::Handle() {
    Resolved();
    return _handle;
}

void RenderTexture::Clear(const Color& color) {
    const Graphics::Pass pass;
    const Gl::KeepTarget keep;
    Bind();
    Graphics::ClearBound(color);
}

Image RenderTexture::Read() {
    const Graphics::Pass pass;
    const Gl::KeepTarget keep;
    Image image(Width(), Height());
    // Resolved runs before the bind, as its argument, so the framebuffers it may bind do not
    // displace this one.
    Gl::BindFramebuffer(GL_FRAMEBUFFER, Resolved());
    glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

// The reference leads to _image, which the next call overwrites.
const Image& RenderTexture::Pixels() {
    return _image = Read();
}
