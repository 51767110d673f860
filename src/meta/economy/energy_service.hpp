#pragma once

#include "engine/objects/signal.hpp"
#include "engine/tasks/task.hpp"
#include "meta/economy/currency_service.hpp"
#include "meta/economy/energy_config.hpp"
#include "meta/economy/energy_pool.hpp"

namespace hexfold::meta {

// The pool that rounds are paid from. It regenerates by the application clock, also while the game is closed.
class IEnergyService {
 public:
  virtual ~IEnergyService() = default;

  // Reads the save, which must be loaded, and catches up on the time away. A second call does nothing.
  virtual void Initialize() = 0;
  virtual Task<> WhenInitialized() const = 0;

  virtual int Current() const = 0;
  virtual int Max() const = 0;
  bool IsFull() const { return Current() >= Max(); }
  bool HasEnough(int amount) const { return Current() >= amount; }

  virtual bool TrySpend(int amount) = 0;
  // May take the pool beyond its maximum.
  virtual void Add(int amount) = 0;
  // Fills the pool for coins.
  virtual bool TryBuyRefill() = 0;

  virtual int SecondsUntilNextRegen() const = 0;
  int SecondsUntilFull() const { return SecondsUntilAmount(Max()); }
  virtual int SecondsUntilAmount(int target) const = 0;

  // Credits the intervals that have passed. Does nothing before `Initialize`.
  virtual void Tick() = 0;

  // Raised with the new count once it is saved, before it goes out on the bus.
  Signal<int> OnEnergyChanged;
};

class EnergyService final : public IEnergyService, public Object {
 public:
  EnergyService(const EnergyConfig& config, const EnergyCostConfig& costs, SaveManager& save,
                ICurrencyService& currency, IEventManager& events)
      : _config(config), _costs(costs), _save(save), _currency(currency), _events(events) {}

  void Initialize() override;
  Task<> WhenInitialized() const override { return _initialized.GetTask(); }

  int Current() const override { return _pool.Count; }
  int Max() const override { return _config.MaxEnergy; }

  bool TrySpend(int amount) override;
  void Add(int amount) override;
  bool TryBuyRefill() override;

  int SecondsUntilNextRegen() const override;
  int SecondsUntilAmount(int target) const override;

  void Tick() override;

 private:
  void Regenerate();
  void Change(EnergyPool pool);
  void Save();

  const EnergyConfig& _config;
  const EnergyCostConfig& _costs;
  SaveManager& _save;
  ICurrencyService& _currency;
  IEventManager& _events;
  EnergyPool _pool;
  CompletionSource<> _initialized;
};

// Ticks the energy service once a second of game time.
class EnergyTickEntryPoint : public Object {
 public:
  explicit EnergyTickEntryPoint(IEnergyService& energy) : _energy(energy) {}

  void Start() { RunAsync().Forget(); }

 private:
  Task<> RunAsync();

  IEnergyService& _energy;
};

}  // namespace hexfold::meta
