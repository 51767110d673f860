/*
 * Answers each request for a board object with a fresh copy of an authored template. Creation
 * sorts the template lists into maps by type, and later requests only read those maps. Cells and
 * multiplier tiles share one path that finds the template, copies it, injects services and assigns
 * an id, while the other visuals are plain copies. `Construct` has to come before the first cell
 * is made, since a view made without a resolver is handed out uninjected.
 */
#include "board/cells/cell_factory.hpp"

#include "engine/base/log.hpp"
#include "engine/scene/world.hpp"
#include "foundation/utilities/uniq_hash.hpp"

namespace hexfold::board {

namespace {

template <class View, class Type>
void IndexByType(const std::vector<TemplatePtr>& templates, std::map<Type, TemplatePtr>& index) {
  for (const TemplatePtr& source : templates) {
    // The type is read from the prototype, so nothing is instantiated here. Null templates and
    // those without a `View` stay out, which lets `CreateView` use what it finds without a null
    // test.
    if (const auto* view = source ? source->Prototype().Find<View>() : nullptr) index.emplace(view->Type(), source);
  }
}

Node* CopyOf(const TemplatePtr& source) { return source ? &source->Instantiate() : nullptr; }

}  // namespace

void CellFactory::OnCreated() {
  IndexByType<ICellEntity>(_prefabs, _cells);
  IndexByType<IFactorEntity>(_factorPrefabs, _factors);
  for (const auto& [type, prefab] : _factorOverlayPrefabs) {
    if (prefab) _factorOverlays.emplace(type, prefab);
  }
}

void CellFactory::Construct(const Services& services) {
  _resolver = &services;
  World::Current().KeepAcrossLoads(GetNode());
}

void CellFactory::OnDestroyed() { Log::Info("OnDestroy"); }

template <class View, class Type>
View* CellFactory::CreateView(const std::map<Type, TemplatePtr>& templates, Type type) const {
  const auto source = templates.find(type);
  if (source == templates.end()) return nullptr;
  Node& node = source->second->Instantiate();
  if (_resolver != nullptr) _resolver->Inject(node);
  auto* view = node.Find<View>();
  // An empty tile keeps the id 0, by which input tells it from a cell.
  if (type != Type{}) view->SetId(UniqHash::Generate());
  return view;
}

ICellEntity* CellFactory::Create(CellType type) { return CreateView<ICellEntity>(_cells, type); }
IFactorEntity* CellFactory::Create(FactorType type) { return CreateView<IFactorEntity>(_factors, type); }

Node* CellFactory::CreateConveyorVisual(int prefabIndex) {
  // The index is only checked against the range, and each direction gets the same arrow: 5 yields
  // a copy, -1 and 6 yield none.
  const bool isDirection = prefabIndex >= 0 && prefabIndex < std::ssize(CubeCoord::Directions);
  return isDirection ? CopyOf(_conveyorArrowPrefab) : nullptr;
}

Node* CellFactory::CreateFactorOverlay(FactorType type) {
  const auto source = _factorOverlays.find(type);
  return source != _factorOverlays.end() ? CopyOf(source->second) : nullptr;
}

Node* CellFactory::CreateBuyableCell() { return CopyOf(_buyableCellPrefab); }
Node* CellFactory::CreatePromoterField() { return CopyOf(_promoterFieldPrefab); }
Node* CellFactory::CreatePromoterOverlay() { return CopyOf(_promoterOverlayPrefab); }
Node* CellFactory::CreateRankUpgrader() { return CopyOf(_rankUpgraderPrefab); }

}  // namespace hexfold::board
