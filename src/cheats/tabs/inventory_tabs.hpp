#pragma once

#include <string>
#include <utility>
#include <vector>

#include "cheats/panel/cheat_tab.hpp"
#include "meta/economy/booster_inventory.hpp"
#include "meta/economy/currency_service.hpp"

namespace hexfold::cheats {

// Adds to, sets or resets how much the player has of one of several kinds of thing.
class InventoryCheatTab : public ICheatTab {
 public:
  std::string_view Name() const override { return _form.Name; }
  void Draw(CheatContext& context) override;

 protected:
  struct Form {
    std::string Name;
    std::string Heading;
    std::string KindLabel;
    std::vector<std::string> Kinds;
    std::string AmountText;
  };

  explicit InventoryCheatTab(Form form) : _form(std::move(form)) {}

  // A kind is an index into the form's.
  virtual int Get(int kind) const = 0;
  virtual void Add(int kind, int amount) = 0;
  virtual void Set(int kind, int amount) = 0;

 private:
  void Apply();
  const std::string& KindName() const { return _form.Kinds.at(static_cast<std::size_t>(_kind.Index)); }

  Form _form;
  DropdownState _kind;
  DropdownState _operation;
};

// Its "Energy" is the balance of that name, not the pool that rounds are paid from.
class EconomyCheatTab final : public InventoryCheatTab {
 public:
  explicit EconomyCheatTab(meta::ICurrencyService& currency);

 private:
  int Get(int kind) const override { return _currency.Get(CurrencyType{kind}); }
  void Add(int kind, int amount) override { _currency.Add(CurrencyType{kind}, amount); }
  void Set(int kind, int amount) override;

  meta::ICurrencyService& _currency;
};

class BoosterCheatTab final : public InventoryCheatTab {
 public:
  explicit BoosterCheatTab(meta::IBoosterInventory& boosters);

 private:
  int Get(int kind) const override { return _boosters.GetCount(BoosterType{kind}); }
  void Add(int kind, int amount) override { _boosters.Add(BoosterType{kind}, amount); }
  void Set(int kind, int amount) override { _boosters.Set(BoosterType{kind}, amount); }

  meta::IBoosterInventory& _boosters;
};

}  // namespace hexfold::cheats
