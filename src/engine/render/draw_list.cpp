#include "engine/render/draw_list.hpp"

#include <algorithm>
#include <cstring>

namespace hexfold::inline engine {

namespace {

template <class T>
bool HaveSameBytes(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace

void DrawList::Clear() {
  Time = 0;
  Vertices.clear();
  Indices.clear();
  Batches.clear();
}

bool DrawList::LooksLike(const DrawList& other) const {
  static_assert(sizeof(Vertex) == 12 * sizeof(float), "padding would differ between equal vertices");
  const auto isAlike = [](const Batch& a, const Batch& b) {
    return a.Fingerprint == b.Fingerprint && a.IsOpaque == b.IsOpaque && a.IndexCount == b.IndexCount;
  };
  return ScreenSize == other.ScreenSize && Time == other.Time && std::ranges::equal(Batches, other.Batches, isAlike) &&
         HaveSameBytes(Vertices, other.Vertices) && HaveSameBytes(Indices, other.Indices);
}

}  // namespace hexfold::inline engine
