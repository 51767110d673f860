#pragma once

#include <vector>

#include "engine/scene/template.hpp"

namespace hexfold::ui {

// Reuses the instances of one template. They live below `parent` and go with it.
class ScoreCoinPool {
 public:
  ScoreCoinPool(TemplatePtr source, Node& parent) : _template(std::move(source)), _parent(&parent) {}

  void Prewarm(int count);
  // An active instance; a new one when none is free.
  Node& Get();
  // Once for each `Get`.
  void Return(const Ref<Node>& instance);
  // Destroys the free instances.
  void Clear();

 private:
  TemplatePtr _template;
  Ref<Node> _parent;
  std::vector<Ref<Node>> _free;
};

}  // namespace hexfold::ui
