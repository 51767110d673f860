#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/render/draw_list.hpp"
#include "engine/render/gl/gl_kept_picture.hpp"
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
  // Draws only those areas, over what the earlier calls have left, and shows the whole in a cleared window.
  void DrawOverKept(const DrawList& list, const std::vector<Rect>& areas, const Viewport& viewport);
  std::int64_t DrawCallsMade() const { return _drawCallsMade; }

 private:
  using ProgramKey = std::pair<ShaderPtr, std::set<std::string, std::less<>>>;

  void Prepare(const DrawList& list, const Viewport& viewport);
  void DrawBatches(const DrawList& list, const std::vector<std::uint32_t>& indices, const std::vector<Batch>& batches);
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
  GlKeptPicture _kept;
  std::int64_t _drawCallsMade = 0;
};

}  // namespace hexfold::inline engine
