#pragma once

#include <map>
#include <string>

#include "engine/base/random.hpp"
#include "playtest/monkey/invariants.hpp"

namespace hexfold::playtest {

// A player without a plan or patience. It only ever touches the screen, waits, or leaves the game for a while.
class Monkey : public Object {
 public:
  // How often each thing was reached: "window Win", "booster Undo", "event GameOver" and so on.
  using Tally = std::map<std::string, int>;

  Monkey(Driver& driver, Random& random);

  // One input and the pause after it. Throws `BrokenInvariant`.
  void Act();
  // Leaves the game alone, and sees that it is not stuck.
  void Rest();

  const Tally& Reached() const { return _reached; }

 private:
  // Drawn anew for every round: evenly mixed inputs would never stay with one round to its end.
  struct Mood {
    // The share of moves that are the best it can find.
    float Skill = 0.5F;
    // The share of a round's inputs that are not moves.
    float Mischief = 0.2F;
    // The share of inputs that do not wait for the game to come to rest.
    float Haste = 0.5F;
    // The share of inputs after which it leaves the game alone.
    float Idleness = 0.01F;
  };

  void Move();
  void MakeMischief();
  void PressButton();
  void TapAnywhere();
  void Wander();
  void UseTwoFingers();
  void Leave();
  void Pause();

  Vec2 AnyPoint();
  std::optional<Vec2> AnyButton();
  bool Chance(float share) { return _random.Value() < share; }
  void Frames(int least, int most);

  void ChangeMood();
  void CountWhatIsReached();

  Driver& _driver;
  Random& _random;
  Invariants _invariants;
  Mood _mood;
  Tally _reached;
  std::vector<Subscription> _subscriptions;
};

}  // namespace hexfold::playtest
