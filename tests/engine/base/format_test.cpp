/*
 * Pins down what Format makes of composite format strings, and how the integer helpers round and
 * saturate.
 */
#include "engine/base/format.hpp"

#include <gtest/gtest.h>

#include "engine/base/math.hpp"
#include "engine/motion/ease.hpp"

namespace hexfold {

namespace {

TEST(FormatTest, RendersCompositeFormatsAndReturnsBadOnesAsTheyAre) {
  // The last four rows come back as written: a missing argument, an unclosed brace, an unknown
  // specifier and an oversized precision. In the fractions row -0.2 rounds to 0 and loses its
  // minus sign.
  const std::pair<std::string, std::string_view> kCases[] = {
      {Format("{1}/{0} {{{2}}}", "b", 1.5F, Ease::OutBack), "1.5/b {OutBack}"},
      {Format("{0:N0} {1:N0} {2:N0}", 999, -1250, std::numeric_limits<std::int64_t>::min()),
       "999 -1,250 -9,223,372,036,854,775,808"},
      {Format("{0:D2}:{1:00}", 4, 123), "04:123"},
      {Format("{0:F0} {1:F1} {2:F0} {3:0.##}", 2.6F, 0.25, -0.2, 1.5), "3 0.2 0 1.5"},
      {Format("[{0:#}] [{1:#}] [{1,3}]", 0, 60), "[] [60] [ 60]"},
      {Format("{0:yyyy-MM-dd HH:mm:ss}", DateTime{951'786'123'000}), "2000-02-29 01:02:03"},
      {Format("{1}", 1), "{1}"},
      {Format("{0", 1), "{0"},
      {Format("{0:Q} }", 1), "{0:Q} }"},
      {Format("{0:D999999999}", 1), "{0:D999999999}"},
  };
  for (const auto& [actual, expected] : kCases) EXPECT_EQ(actual, expected);
}

TEST(MathTest, RoundsHalvesToEvenAndSaturates) {
  EXPECT_EQ(RoundToInt(2.5F), 2);
  EXPECT_EQ(RoundToInt(3.5F), 4);
  EXPECT_EQ(RoundToInt(1e30F), std::numeric_limits<int>::max());
  // The product is -4294967296, which wrapping to 32 bits would turn into 0.
  EXPECT_EQ(SaturatingMultiply(-65536, 65536), std::numeric_limits<int>::min());
}

}  // namespace

}  // namespace hexfold
