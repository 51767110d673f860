#include "playtest/extensions.hpp"
#include "playtest/monkey/monkey.hpp"

namespace hexfold::playtest {

void AddMonkeyCommand(Driver& driver) {
  // Apart from the game's generators, and kept from one command to the next.
  const auto random = std::make_shared<Random>(Random(driver.Seed()).Next());
  driver.AddCommand("monkey", 1, [&driver, random](const Words& words, Json& answer) {
    const int count = ParseNumber(words[0], 0);
    Monkey monkey(driver, *random);
    int done = 0;
    try {
      for (; done < count; ++done) monkey.Act();
      monkey.Rest();
    } catch (const BrokenInvariant& broken) {
      throw BrokenInvariant(Format("after {0} inputs, {1}", done, broken.what()));
    }
    answer["reached"] = monkey.Reached();
  });
}

}  // namespace hexfold::playtest
