/*
 * Builds a GL program from the common vertex shader and a fragment shader put together from
 * keyword defines, a prelude and the shader's own source. Each stage is compiled and attached,
 * then the program is linked. On success the active uniforms are listed with their types and
 * locations, for the backend to fill before drawing; on failure the messages of both stages and
 * the linker are logged together.
 */
#include "engine/render/gl/gl_program.hpp"

#include <array>

#include "engine/base/log.hpp"
#include "engine/content/content_library.hpp"
#include "engine/render/shader.hpp"

namespace hexfold::inline engine {

namespace {

constexpr GLsizei kLongestGlText = 1024;

std::string ReadShaderFile(std::string_view address, std::string_view extension) {
  const ContentLibrary& library = ContentLibrary::Current();
  return library.ReadBytes(library.Resolve(address, extension));
}

// Returns what the compiler had to say.
std::string AttachStage(GLuint program, GLenum stage, const std::string& body) {
  // GLSL wants the version line before everything else, so it goes in as a separate string ahead
  // of the defines.
  const std::array sources{"#version 300 es\n", body.c_str()};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, sources.size(), sources.data(), nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Longer messages are cut to fit. The zeroed array reads as an empty string if nothing is
  // written.
  std::array<char, kLongestGlText> complaints{};
  glGetShaderInfoLog(shader, kLongestGlText, nullptr, complaints.data());
  // While attached, the shader is only marked for deletion; GL frees it along with the program.
  glDeleteShader(shader);
  return complaints.data();
}

}  // namespace

GlProgram::GlProgram(const Shader& shader, const std::set<std::string, std::less<>>& keywords) {
  std::string fragment;
  // A keyword GLOW becomes the line "#define GLOW", placed ahead of the prelude so that both the
  // prelude and the shader can test it.
  for (const std::string& keyword : keywords) fragment += "#define " + keyword + "\n";
  // Line numbers restart here, so that messages point to lines of the shader's own source. The
  // directive must begin a line, so the prelude has to end with a line break.
  fragment += ReadShaderFile("prelude", ".glsl") + "#line 1\n" + shader.Source();

  std::string complaints = AttachStage(_program, GL_VERTEX_SHADER, ReadShaderFile("common", ".vert"));
  complaints += AttachStage(_program, GL_FRAGMENT_SHADER, fragment);
  glLinkProgram(_program);
  GLint isLinked = GL_FALSE;
  // A stage that did not compile makes linking fail too, so this one status covers all three
  // steps.
  glGetProgramiv(_program, GL_LINK_STATUS, &isLinked);
  _isUsable = isLinked == GL_TRUE;
  if (_isUsable) {
    ListUniforms();
    return;
  }
  std::array<char, kLongestGlText> linkerComplaints{};
  glGetProgramInfoLog(_program, kLongestGlText, nullptr, linkerComplaints.data());
  Log::Error("{0}.frag: the shader does not compile: {1}", shader.AssetName(), complaints + linkerComplaints.data());
}

void GlProgram::ListUniforms() {
  GLint count = 0;
  glGetProgramiv(_program, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    std::array<char, kLongestGlText> name{};
    GLint length = 0;
    GLenum type = 0;
    glGetActiveUniform(_program, i, kLongestGlText, nullptr, &length, &type, name.data());
    _uniforms.push_back({name.data(), type, glGetUniformLocation(_program, name.data())});
  }
}

}  // namespace hexfold::inline engine
