/*
 * Rates the player by the plain average of the last few round scores. The history lives in the
 * save as comma-separated text. It is parsed once, at the first read, and then served from a
 * cached vector. Each change goes through `Store`, which rewrites text and cache together so that
 * they cannot drift apart.
 */
#include "mechanics/skill/skill_service.hpp"

#include <cstdint>
#include <numeric>
#include <string>

#include <fmt/ranges.h>

#include "foundation/utilities/text.hpp"

namespace hexfold::mechanics {

// A threshold belongs to the harder side: 1399.8 is still Ease, 1400 is Medium. The checks run
// upwards, so the thresholds must rise too.
SegmentDifficult SkillConfig::GetSegment(float average) const {
  if (average < static_cast<float>(MediumThreshold)) return SegmentDifficult::Ease;
  if (average < static_cast<float>(HardThreshold)) return SegmentDifficult::Medium;
  return average < static_cast<float>(SuperHardThreshold) ? SegmentDifficult::Hard : SegmentDifficult::SuperHard;
}

float AverageScore(std::span<const int> scores) {
  // Summed in 64 bits, since a few large scores could overflow an int.
  const std::int64_t sum = std::accumulate(scores.begin(), scores.end(), std::int64_t{0});
  return scores.empty() ? 0 : static_cast<float>(sum) / static_cast<float>(scores.size());
}

std::vector<int> ParseScores(std::string_view text) {
  std::vector<int> scores;
  for (const auto& piece : Split(text, ',')) {
    if (const auto score = ParseNumber<int>(piece)) scores.push_back(*score);
  }
  return scores;
}

SegmentDifficult SkillService::CurrentSegment() const {
  return RecentScores().empty() ? SegmentDifficult::Ease : _config.GetSegment(AverageScore(RecentScores()));
}

const std::vector<int>& SkillService::RecentScores() const {
  if (!_scores) _scores = ParseScores(_save.GetValue<std::string>(SaveKey));
  return *_scores;
}

void SkillService::SaveRoundScore(int score) {
  std::vector<int> scores = RecentScores();
  scores.push_back(score);
  if (scores.size() > HistorySize) scores.erase(scores.begin());
  Store(std::move(scores));
}

void SkillService::Store(std::vector<int> scores) {
  _save.SetValue(SaveKey, fmt::format("{}", fmt::join(scores, ",")));
  _scores = std::move(scores);
  _save.Save();
}

}  // namespace hexfold::mechanics
