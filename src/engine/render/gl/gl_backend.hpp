#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/render/draw_list.hpp"
#include "engine/render/gl/gl_program.hpp"
#include "engine/render/gl/gl_textures.hpp"
#include "engine/render/renderer.hpp"

namespace hexfold::inline engine {

// Draws draw lists with the OpenGL ES 3 context that was current when it was made.
class GlBackend {
 public:
  GlBackend();

  static void Clear();
  void Draw(const DrawList& list, const Viewport& viewport);

 private:
  using ProgramKey = std::pair<ShaderPtr, std::set<std::string, std::less<>>>;

  const Material& MaterialOf(const Batch& batch) const;
  const GlProgram& ProgramOf(const Material& material);
  void SetUniforms(const GlProgram& program, const Material& material, const DrawList& list);

  GlVertexArray _layout;
  GlBuffer _vertices;
  GlBuffer _indices;
  GlTextures _textures;
  Material _common;
  Material _opaque;
  std::map<ProgramKey, GlProgram> _programs;
};

}  // namespace hexfold::inline engine
