/*
 * Turns draw lists into GL calls. Prepare uploads the vertices and binds the atlas, then
 * DrawBatches uploads the indices and, batch by batch, picks a material, finds or compiles its
 * program, sets the uniforms and draws. DrawOverKept does this once per area into a kept
 * framebuffer and copies the result to the window. The blend function, clear colour and vertex
 * layout are set only in the constructor, so later code must leave them alone.
 */
#include "engine/render/gl/gl_backend.hpp"

#include <cstddef>

#include "engine/content/read.hpp"

namespace hexfold::inline engine {

namespace {

constexpr std::string_view kRegionSuffix = "_Region";

// GL takes offsets into a buffer as pointers.
const void* BufferOffset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

void DescribeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(location);
  // Types other than float are normalised, so a tint byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(location, count, type, type == GL_FLOAT ? GL_FALSE : GL_TRUE, sizeof(Vertex),
                        BufferOffset(offset));
}

template <class T>
void FillBuffer(GLenum target, const GlBuffer& buffer, const std::vector<T>& items) {
  glBindBuffer(target, buffer.Get());
  glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

Vec4 VectorUniform(const Material& material, std::string_view name) {
  // A uniform named "_Icon_Region" gets the corner and size of the region of the texture "_Icon",
  // or the whole unit square if there is none.
  if (!name.ends_with(kRegionSuffix)) return material.GetVector(name);
  const TexturePtr texture = material.GetTexture(name.substr(0, name.size() - kRegionSuffix.size()));
  const Rect region = texture ? texture->Region() : Rect{0, 0, 1, 1};
  return {region.Min(), region.Size()};
}

}  // namespace

GlBackend::GlBackend() : _common(LoadAsset<Shader>("common")), _opaque(LoadAsset<Shader>("opaque")) {
  // The vertex array records each attribute together with the array buffer bound at that moment,
  // so both must be bound before the attributes are described.
  glBindVertexArray(_layout.Get());
  glBindBuffer(GL_ARRAY_BUFFER, _vertices.Get());
  DescribeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, Position));
  DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, Uv));
  DescribeAttribute(2, 4, GL_FLOAT, offsetof(Vertex, Region));
  // Three floats in a row cover the whole Tone: gain, bias and grayscale.
  DescribeAttribute(3, 3, GL_FLOAT, offsetof(Vertex, Shade));
  DescribeAttribute(4, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Tint));
  // Colours are premultiplied, so the source is added as it is; scaling it by alpha again would
  // darken soft edges.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
  glClearColor(0.05F, 0.04F, 0.14F, 1);
}

void GlBackend::Clear() { glClear(GL_COLOR_BUFFER_BIT); }

void GlBackend::Draw(const DrawList& list, const Viewport& viewport) {
  Prepare(list, viewport);
  DrawBatches(list, list.Indices, list.Batches);
}

void GlBackend::DrawOverKept(const DrawList& list, const std::vector<Rect>& areas, const Viewport& viewport) {
  // The kept picture is only as large as the viewport, so drawing starts at its corner. The
  // viewport's place in the window matters only when copying.
  Prepare(list, {0, 0, viewport.Width, viewport.Height});
  _kept.Bind(viewport.Width, viewport.Height);
  glEnable(GL_SCISSOR_TEST);
  std::vector<std::uint32_t> indices;
  std::vector<Batch> batches;
  for (const Rect& area : areas) {
    glScissor(RoundToInt(area.X), RoundToInt(area.Y), RoundToInt(area.Width), RoundToInt(area.Height));
    // The scissor limits clearing too, so pixels outside the area survive from earlier frames.
    Clear();
    list.Select(area, indices, batches);
    DrawBatches(list, indices, batches);
  }
  // Must come before the copy: the scissor would also cut the clearing of the window and the blit
  // down to the last area.
  glDisable(GL_SCISSOR_TEST);
  _kept.CopyToWindow(viewport);
  ++_drawCallsMade;
}

void GlBackend::Prepare(const DrawList& list, const Viewport& viewport) {
  glViewport(viewport.X, viewport.Y, viewport.Width, viewport.Height);
  // The index buffer's binding belongs to the vertex array, so this one must be bound before
  // DrawBatches fills the indices.
  glBindVertexArray(_layout.Get());
  FillBuffer(GL_ARRAY_BUFFER, _vertices, list.Vertices);
  _textures.DropUnowned();
  // SetUniforms may have left another unit active, and the atlas has to land on unit 0, where the
  // "_Atlas" sampler looks.
  glActiveTexture(GL_TEXTURE0);
  _textures.BindAtlas({viewport.Width, viewport.Height});
}

void GlBackend::DrawBatches(const DrawList& list, const std::vector<std::uint32_t>& indices,
                            const std::vector<Batch>& batches) {
  FillBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices, indices);
  std::size_t firstIndex = 0;
  for (const Batch& batch : batches) {
    const Material& material = MaterialOf(batch);
    if (const GlProgram& program = ProgramOf(material); program.IsUsable()) {
      program.Use();
      SetUniforms(program, material, list);
      (batch.IsOpaque ? glDisable : glEnable)(GL_BLEND);
      glDrawElements(GL_TRIANGLES, batch.IndexCount, GL_UNSIGNED_INT, BufferOffset(firstIndex * sizeof(GLuint)));
      ++_drawCallsMade;
    }
    // Moves on even when the program is unusable, or the batches after it would draw the wrong
    // indices.
    firstIndex += static_cast<std::size_t>(batch.IndexCount);
  }
}

const Material& GlBackend::MaterialOf(const Batch& batch) const {
  if (batch.Custom) return *batch.Custom;
  return batch.IsOpaque ? _opaque : _common;
}

const GlProgram& GlBackend::ProgramOf(const Material& material) {
  const ShaderPtr& shader = material.GetShader();
  // The program is built in place only for a new pair of shader and keywords. A failed one stays
  // in the map as well, so it is not compiled and logged again every frame.
  return _programs.try_emplace({shader, material.Keywords()}, *shader, material.Keywords()).first->second;
}

void GlBackend::SetUniforms(const GlProgram& program, const Material& material, const DrawList& list) {
  GLint unit = 0;
  for (const auto& [name, type, location] : program.Uniforms()) {
    // The names the backend fills itself are tested before the types; otherwise "_Atlas" would be
    // looked up in the material like any other sampler.
    if (name == "_Atlas") {
      glUniform1i(location, 0);
    } else if (name == "_AtlasSize") {
      glUniform2f(location, _textures.AtlasSize().x, _textures.AtlasSize().y);
    } else if (name == "_ScreenSize") {
      glUniform2f(location, list.ScreenSize.x, list.ScreenSize.y);
    } else if (type == GL_FLOAT) {
      glUniform1f(location, name == "_Time" ? list.Time : material.GetFloat(name));
    } else if (type == GL_INT) {
      glUniform1i(location, material.GetInt(name));
    } else if (type == GL_FLOAT_VEC4) {
      const Vec4 value = VectorUniform(material, name);
      glUniform4f(location, value.x, value.y, value.z, value.w);
    } else if (type == GL_SAMPLER_2D) {
      // Counting up before use makes the material's textures start at unit 1 and leaves unit 0 to
      // the atlas.
      glActiveTexture(GL_TEXTURE0 + ++unit);
      _textures.Bind(material.GetTexture(name));
      glUniform1i(location, unit);
    }
  }
}

}  // namespace hexfold::inline engine
