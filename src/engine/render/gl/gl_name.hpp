#pragma once

#include <GLES3/gl3.h>

namespace hexfold::inline engine {

// Owns a GL object of a kind that is made and deleted in lists.
template <auto Generate, auto Delete>
class GlName {
 public:
  GlName() { Generate(1, &_name); }
  GlName(const GlName&) = delete;
  GlName& operator=(const GlName&) = delete;
  ~GlName() { Delete(1, &_name); }

  GLuint Get() const { return _name; }

 private:
  GLuint _name = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace hexfold::inline engine
