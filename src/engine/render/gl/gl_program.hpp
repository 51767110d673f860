#pragma once

#include <set>
#include <string>
#include <vector>

#include <GLES3/gl3.h>

namespace hexfold::inline engine {

class Shader;

// A shader compiled with one set of keywords, and linked with the common vertex shader.
class GlProgram {
 public:
  struct Uniform {
    std::string Name;
    GLenum Type = 0;
    GLint Location = 0;
  };

  // A failure is logged and leaves the program unusable.
  GlProgram(const Shader& shader, const std::set<std::string, std::less<>>& keywords);
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram() { glDeleteProgram(_program); }

  bool IsUsable() const { return _isUsable; }
  void Use() const { glUseProgram(_program); }
  const std::vector<Uniform>& Uniforms() const { return _uniforms; }

 private:
  void ListUniforms();

  GLuint _program = glCreateProgram();
  bool _isUsable = false;
  std::vector<Uniform> _uniforms;
};

}  // namespace hexfold::inline engine
