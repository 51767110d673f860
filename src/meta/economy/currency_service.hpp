#pragma once

#include "engine/objects/signal.hpp"
#include "foundation/events/event_manager.hpp"
#include "foundation/events/meta_events.hpp"
#include "foundation/save/save_manager.hpp"
#include "foundation/values/currency.hpp"

namespace hexfold::meta {

// The player's balances. They live in the save document, which is written after every change.
class ICurrencyService {
 public:
  virtual ~ICurrencyService() = default;

  virtual int Get(CurrencyType type) const = 0;
  bool Has(CurrencyType type, int amount) const { return Get(type) >= amount; }
  // A signed change. A balance never goes below 0.
  virtual void Add(CurrencyType type, int amount) = 0;
  virtual bool TrySpend(CurrencyType type, int amount) = 0;

  // Raised once the change is saved, before it goes out on the bus.
  Signal<const ChangeCurrencyEvent&> OnCurrencyChanged;
};

class CurrencyService final : public ICurrencyService, public Object {
 public:
  static inline bool LogChanges = true;

  CurrencyService(SaveManager& save, IEventManager& events) : _save(save), _events(events) {}

  int Get(CurrencyType type) const override;
  void Add(CurrencyType type, int amount) override;
  bool TrySpend(CurrencyType type, int amount) override;

 private:
  SaveManager& _save;
  IEventManager& _events;
};

}  // namespace hexfold::meta
