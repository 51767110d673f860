/*
 * Lets a tester pick a kind, an operation and an amount, and applies them to currencies or
 * boosters. The base class draws the form and decides what to do; the derived tabs supply the
 * names and carry out Get, Add and Set on their own service. A kind travels as its dropdown index,
 * which the derived tabs turn back into the enumerator.
 */
#include "cheats/tabs/inventory_tabs.hpp"

#include "cheats/commands/cheat_steps.hpp"
#include "cheats/tabs/enumerator_names.hpp"
#include "foundation/utilities/text.hpp"

namespace hexfold::cheats {

// The order matters: the dropdown's index is converted straight to this type, so 0 is Add, 1 is
// Set and 2 is Reset.
BOOST_DEFINE_ENUM_CLASS(InventoryOperation, Add, Set, Reset)

void InventoryCheatTab::Draw(CheatContext& context) {
  context.Label(_form.Heading);
  context.Space(8);
  context.Dropdown(_form.KindLabel, _form.Kinds, _kind);
  context.Space(6);
  context.Dropdown("Operation:", EnumeratorNames<InventoryOperation>(), _operation);
  if (InventoryOperation{_operation.Index} != InventoryOperation::Reset) {
    context.Space(6);
    context.TextField("Amount:", _form.AmountText);
  }
  context.Space(10);
  context.Label(Format("Current {0}: {1}", KindName(), Get(_kind.Index)));
  context.Space(12);
  if (context.Button("Apply", {.Height = 75, .IsBig = true})) Apply();
}

void InventoryCheatTab::Apply() {
  const InventoryOperation operation{_operation.Index};
  // Text that gives no number counts as 0: Add then adds 0, and Set sets 0.
  const int amount = ParseNumber<int>(_form.AmountText).value_or(0);
  if (operation == InventoryOperation::Add) {
    Add(_kind.Index, amount);
  } else {
    // Reset is a Set to 0, whatever amount is still in the hidden field.
    Set(_kind.Index, operation == InventoryOperation::Set ? amount : 0);
  }
  Log::Info("[Cheat] {0} {1} → {2}", operation, KindName(), Get(_kind.Index));
}

EconomyCheatTab::EconomyCheatTab(meta::ICurrencyService& currency)
    : InventoryCheatTab({"Economy", "Manage Currency", "Currency:", EnumeratorNames<CurrencyType>(), "100"}),
      _currency(currency) {}

void EconomyCheatTab::Set(int kind, int amount) { SetBalance(_currency, CurrencyType{kind}, amount); }

BoosterCheatTab::BoosterCheatTab(meta::IBoosterInventory& boosters)
    : InventoryCheatTab({"Boosters", "Manage Boosters", "Booster:", EnumeratorNames<BoosterType>(), "3"}),
      _boosters(boosters) {}

}  // namespace hexfold::cheats
