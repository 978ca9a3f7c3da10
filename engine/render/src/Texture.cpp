/*
 * Owns one OpenGL texture: storage is allocated on construction, filled through Update and deleted
 * with the object, so a current GL context is needed throughout. Update and Bind both change the
 * global texture binding.
 */
#include "render/Texture.h"

#include "Gl.h"

namespace engine {

Texture::Texture(Kind kind, int width, int height, bool smooth)
    : _kind(kind), _width(width), _height(height) {
    glGenTextures(1, &_id);
    glBindTexture(GL_TEXTURE_2D, _id);
    if (kind == Kind::Coverage) {
        // The null pointer only reserves storage; the contents are undefined until Update writes
        // them.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
        // One channel at a time: ES has no four-at-once swizzle.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    // The default minifying filter expects mipmaps; with only level 0 present, the texture would
    // be incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::Texture(const Bitmap& image, bool smooth) : Texture(Kind::Rgba, image.width, image.height, smooth) {
    Update(0, 0, image.width, image.height, image.rgba.data());
}

Texture::~Texture() {
    glDeleteTextures(1, &_id);
}

void Texture::Update(int x, int y, int width, int height, const uint8_t* pixels, int rowLength) {
    glBindTexture(GL_TEXTURE_2D, _id);
    // Rows are tightly packed: a coverage row of 5 pixels is 5 bytes, but the default alignment of
    // 4 would step 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, _kind == Kind::Coverage ? GL_RED : GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels);
    // Row length is global state, so a value left behind would skew later uploads that expect
    // packed rows.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, _id);
}

}  // namespace engine
