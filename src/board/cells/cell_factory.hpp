#pragma once

#include <map>
#include <vector>

#include "board/cells/factor_cell.hpp"
#include "engine/scene/services.hpp"
#include "engine/scene/template.hpp"
#include "foundation/values/cell_entity.hpp"

namespace hexfold::board {

// Makes everything that stands on the board. A new view has no parent and belongs to the caller. Every operation gives
// none when its template is missing.
class ICellFactory {
 public:
  virtual ~ICellFactory() = default;

  virtual ICellEntity* Create(CellType type) = 0;
  virtual IFactorEntity* Create(FactorType type) = 0;
  ICellEntity* CreateByNumber(int number) { return Create(static_cast<CellType>(number)); }
  IFactorEntity* CreateByNumberFactor(int number) { return Create(static_cast<FactorType>(number)); }

  // `prefabIndex` is a direction from 0 to 5; the caller turns the arrow.
  virtual Node* CreateConveyorVisual(int prefabIndex) = 0;
  virtual Node* CreateBuyableCell() = 0;
  virtual Node* CreateFactorOverlay(FactorType type) = 0;
  virtual Node* CreatePromoterField() = 0;
  virtual Node* CreatePromoterOverlay() = 0;
  virtual Node* CreateRankUpgrader() = 0;
};

struct FactorOverlayPrefabEntry {
  FactorType Type = FactorType::None;
  TemplatePtr Prefab;

  HEXFOLD_FIELDS(FactorOverlayPrefabEntry, Type, Prefab)
};

// A component of the first scene, kept for the whole run. Of two templates of one type, the first counts.
class CellFactory final : public Component, public ICellFactory {
 public:
  // Cells and multiplier tiles are injected from these services.
  void Construct(const Services& services);

  ICellEntity* Create(CellType type) override;
  IFactorEntity* Create(FactorType type) override;
  Node* CreateConveyorVisual(int prefabIndex) override;
  Node* CreateBuyableCell() override;
  Node* CreateFactorOverlay(FactorType type) override;
  Node* CreatePromoterField() override;
  Node* CreatePromoterOverlay() override;
  Node* CreateRankUpgrader() override;

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  template <class View, class Type>
  View* CreateView(const std::map<Type, TemplatePtr>& templates, Type type) const;

  std::vector<TemplatePtr> _prefabs;
  std::vector<TemplatePtr> _factorPrefabs;
  TemplatePtr _conveyorArrowPrefab;
  std::vector<FactorOverlayPrefabEntry> _factorOverlayPrefabs;
  TemplatePtr _promoterFieldPrefab;
  TemplatePtr _promoterOverlayPrefab;
  TemplatePtr _rankUpgraderPrefab;
  TemplatePtr _buyableCellPrefab;

  std::map<CellType, TemplatePtr> _cells;
  std::map<FactorType, TemplatePtr> _factors;
  std::map<FactorType, TemplatePtr> _factorOverlays;
  const Services* _resolver = nullptr;

  HEXFOLD_FIELDS(CellFactory, _prefabs, _factorPrefabs, _conveyorArrowPrefab, _factorOverlayPrefabs,
                 _promoterFieldPrefab, _promoterOverlayPrefab, _rankUpgraderPrefab, _buyableCellPrefab)
};

}  // namespace hexfold::board
