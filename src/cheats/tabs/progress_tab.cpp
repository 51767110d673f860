/*
 * Shows the skill state and offers three resets: the skill history, the level progress, or both
 * together with the starter coins and energy. Each acts at once on the click, and the labels
 * above, already drawn, show the result in the next frame.
 */
#include "cheats/tabs/progress_tab.hpp"

#include <fmt/ranges.h>

#include "cheats/commands/cheat_steps.hpp"

namespace hexfold::cheats {

void ProgressCheatTab::Draw(CheatContext& context) {
  constexpr CheatButton kBig{.Height = 75, .IsBig = true};

  context.Label("Progress Reset");
  context.Space(8);
  context.Label(Format("Current segment: {0}", _skill.CurrentSegment()));
  context.Label(fmt::format("Recent scores: [{}]", fmt::join(_skill.RecentScores(), ", ")));

  context.Space(12);
  if (context.Button("Reset Skill History", kBig)) {
    _skill.ResetHistory();
    Log::Info("[Cheat] Skill history reset → segment = Ease");
  }
  context.Space(8);
  if (context.Button("Reset Level Progress (→ Level 1 Ease)", kBig)) {
    _levels.ResetProgress();
    Log::Info("[Cheat] Level progress reset → next start will load Level 1 Ease");
  }
  context.Space(8);
  if (context.Button("FULL RESET (Skill + Level + Economy)", kBig)) {
    _skill.ResetHistory();
    _levels.ResetProgress();
    ApplyStarterKit();
    Log::Info("[Cheat] Full reset (progress + starter kit)");
  }
}

void ProgressCheatTab::ApplyStarterKit() {
  SetBalance(_currency, CurrencyType::Coins, _starterKit.StarterCoins);

  // Energy is brought to the starter amount by its difference, taken in 64 bits so that it cannot
  // overflow an int. With a starter amount of 30, a player at 10 gains 20, one at 50 spends 20,
  // and one at 30 is left alone.
  const std::int64_t missing = std::int64_t{_starterKit.StarterEnergy} - _energy.Current();
  if (missing > 0) _energy.Add(Saturate(missing));
  if (missing < 0) _energy.TrySpend(Saturate(-missing));
  Log::Info("[Cheat] Starter kit applied: {0} coins, {1} energy", _starterKit.StarterCoins, _starterKit.StarterEnergy);
}

}  // namespace hexfold::cheats
