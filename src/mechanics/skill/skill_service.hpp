#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/content/asset.hpp"
#include "foundation/save/save_manager.hpp"
#include "foundation/values/round.hpp"

namespace hexfold::mechanics {

// The average scores from which each segment begins.
struct SkillConfig : Asset {
  SegmentDifficult GetSegment(float average) const;

  int MediumThreshold = 1400;
  int HardThreshold = 2500;
  int SuperHardThreshold = 3400;

  HEXFOLD_FIELDS(SkillConfig, MediumThreshold, HardThreshold, SuperHardThreshold)
};

// 0 without scores.
float AverageScore(std::span<const int> scores);
// Reads "1200,0,3400", and skips the pieces that are no numbers.
std::vector<int> ParseScores(std::string_view text);

// How well the player has done lately, which decides how hard the next level is.
class ISkillService {
 public:
  virtual ~ISkillService() = default;

  virtual SegmentDifficult CurrentSegment() const = 0;
  // Oldest first.
  virtual const std::vector<int>& RecentScores() const = 0;
  virtual void SaveRoundScore(int score) = 0;
  void OnRoundLost() { SaveRoundScore(0); }
  virtual void ResetHistory() = 0;
};

class SkillService final : public ISkillService {
 public:
  static constexpr std::string_view SaveKey = "SkillScores";
  static constexpr std::size_t HistorySize = 5;

  SkillService(const SkillConfig& config, SaveManager& save) : _config(config), _save(save) {}

  SegmentDifficult CurrentSegment() const override;
  const std::vector<int>& RecentScores() const override;
  void SaveRoundScore(int score) override;
  void ResetHistory() override { Store({}); }

 private:
  void Store(std::vector<int> scores);

  const SkillConfig& _config;
  SaveManager& _save;
  // Read at the first use: the service is made before the save is loaded.
  mutable std::optional<std::vector<int>> _scores;
};

}  // namespace hexfold::mechanics
