/*
 * Reads curves from content and samples them between the two keys around a time. `Evaluate` relies
 * on the order of times that `ReadContent` checks.
 */
#include "engine/motion/curve.hpp"

#include <algorithm>

#include "engine/base/math.hpp"
#include "engine/content/read.hpp"

namespace hexfold::inline engine {

float Curve::Evaluate(float time) const {
  if (Keys.empty()) return 0;
  // Finds the first key later than `time`. Where keys share a time, the last of them counts from
  // then on, and the division below never meets two equal times.
  const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
  if (next == Keys.begin()) return next->Value;
  if (next == Keys.end()) return Keys.back().Value;
  const Key& previous = *std::prev(next);
  const float share = (time - previous.Time) / (next->Time - previous.Time);
  // With linear keys [0, 1] and [0.2, 1.15], a time of 0.1 gives a share of 0.5 and a value of
  // 1.075.
  return Lerp(previous.Value, next->Value, engine::Evaluate(next->Arrival, share));
}

void ReadContent(const ContentValue& source, Curve& curve) {
  if (source.IsNumber()) {
    curve = Curve::Constant(source.AsFloat());
    return;
  }
  curve.Keys.clear();
  for (const ContentValue& item : source.Items()) {
    const auto parts = item.Items();
    if (parts.size() != 2 && parts.size() != 3) item.Fail("[time, value] or [time, value, ease]");
    Curve::Key key{parts[0].AsFloat(), parts[1].AsFloat()};
    if (parts.size() == 3) Read(parts[2], key.Arrival);
    if (!curve.Keys.empty() && key.Time < curve.Keys.back().Time) item.Fail("a time no earlier than the key before");
    curve.Keys.push_back(key);
  }
}

}  // namespace hexfold::inline engine
