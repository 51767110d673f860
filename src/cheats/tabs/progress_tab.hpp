/*
 * Declares the tab that resets a tester's progress; it has no state of its own and works through
 * the services it is given.
 */
#pragma once

#include "cheats/panel/cheat_tab.hpp"
#include "mechanics/levels/level_manager.hpp"
#include "mechanics/skill/skill_service.hpp"
#include "meta/economy/energy_service.hpp"

namespace hexfold::cheats {

// Makes the tester a new player again. Tickets, boosters and offers stay as they are.
class ProgressCheatTab final : public ICheatTab {
 public:
  ProgressCheatTab(mechanics::ISkillService& skill, mechanics::ILevelManager& levels, meta::ICurrencyService& currency,
                   meta::IEnergyService& energy, const meta::EnergyConfig& starterKit)
      : _skill(skill), _levels(levels), _currency(currency), _energy(energy), _starterKit(starterKit) {}

  std::string_view Name() const override { return "Progress"; }
  void Draw(CheatContext& context) override;

 private:
  void ApplyStarterKit();

  // None of these are owned, so all must outlive the tab. The starter kit is also held by
  // reference, so its amounts are read when the reset runs.
  mechanics::ISkillService& _skill;
  mechanics::ILevelManager& _levels;
  meta::ICurrencyService& _currency;
  meta::IEnergyService& _energy;
  const meta::EnergyConfig& _starterKit;
};

}  // namespace hexfold::cheats
