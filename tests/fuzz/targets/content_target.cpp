/*
 * Feeds arbitrary JSON to the readers of the game's content assets. The first line of the input
 * selects a reader from a table keyed by type name, and the rest is parsed and handed to it. An
 * unknown name or malformed JSON ends the run quietly, and a ContentError is accepted if it names
 * a file. Other exceptions from a reader leave Run. One game instance is built with the target and
 * serves all of its runs.
 */
#include <nlohmann/json.hpp>

#include "app/game.hpp"
#include "board/config/conveyor_animation_config.hpp"
#include "board/layout/field_safe_zone_fitter.hpp"
#include "engine/headless/headless_platform.hpp"
#include "engine/headless/temp_folder.hpp"
#include "engine/localization/localization.hpp"
#include "engine/motion/animator.hpp"
#include "engine/platform/content_folders.hpp"
#include "engine/render/material.hpp"
#include "foundation/save/save_settings.hpp"
#include "fuzz/targets/fuzz_target.hpp"
#include "mechanics/boosters/booster_inventory.hpp"
#include "mechanics/continues/continue_config.hpp"
#include "mechanics/gravity/blick_wave_system.hpp"
#include "mechanics/gravity/gravity_arrow_layer.hpp"
#include "mechanics/hints/hint_service.hpp"
#include "mechanics/levels/levels_data.hpp"
#include "mechanics/rewards/round_reward_service.hpp"
#include "mechanics/round/segment_manager.hpp"
#include "mechanics/skill/skill_service.hpp"
#include "meta/audio/audio_config.hpp"
#include "meta/backend/backend_settings.hpp"
#include "meta/economy/energy_config.hpp"
#include "meta/notifications/notification_settings.hpp"
#include "meta/store/offer_config.hpp"
#include "ui/hud/coins/score_coin_config.hpp"
#include "ui/hud/goals/goal_icon_config.hpp"
#include "ui/windows/core/window_manager.hpp"
#include "ui/windows/intro/goal_rows.hpp"
#include "ui/windows/popup/popup_blocks.hpp"

namespace hexfold::fuzz {

namespace {

using AssetReaders = std::map<std::string, void (*)(const ContentValue&), std::less<>>;

// The asset is dropped at once, as only the way that reading ends matters. Every instance has the
// same signature, so they all fit in one table as plain function pointers.
template <class T>
void ReadAs(const ContentValue& source) {
  std::shared_ptr<T> asset;
  Read(source, asset);
}

// Expands to one entry for each type in the list. The key comes from the type itself, so renaming
// a type also changes the first line that its inputs need.
template <class... Assets>
AssetReaders ReadersOf() {
  return {{ShortTypeName(typeid(Assets)), ReadAs<Assets>}...};
}

// A type is reachable by the fuzzer only if it is listed here.
AssetReaders AllReaders() {
  using namespace board;
  using namespace mechanics;
  using namespace meta;
  using namespace ui;
  return ReadersOf<AnimatorController, AudioMappingConfig, BackEndSettings, BankConfig, BlickWaveConfig,
                   BoosterInventoryConfigSet, ContinueConfig, ConveyorAnimationConfig, EnergyConfig, EnergyCostConfig,
                   EnterLevelWindowGoalsFactory, FieldLayoutConfig, GeneralConfig, GeneralSegment, GoalIconConfig,
                   GravityArrowConfig, HintConfig, InCorePopupBlockFactory, LevelData, LevelsData, LocalizationSettings,
                   Material, MusicConfig, NotificationCalendar, NotificationSettingsAndroid, NotificationSettingsIOS,
                   OffersConfig, RoundRewardConfig, SaveSettings, ScoreCoinConfig, SkillConfig, Template,
                   WindowAnimationConfig, WindowPreloadConfig>();
}

// The first line names a kind of asset, and the rest is its file. It may refer to any of the game's own content.
class Content final : public Target {
 public:
  void Run(const std::string& input) override {
    // Without a line break lineEnd is npos: the whole input is then the name, and lineEnd + 1
    // wraps to 0, so that same text goes to Parse.
    const std::size_t lineEnd = input.find('\n');
    const auto reader = _readers.find(std::string_view(input).substr(0, lineEnd));
    // The text is parsed only when the name is known.
    const std::optional<Json> json = reader != _readers.end() ? Parse(input.substr(lineEnd + 1)) : std::nullopt;
    if (!json) return;
    try {
      // The value is given the file name "fuzzed.json", which satisfies the check below when the
      // fault lies in the input itself. A fault in an asset that it refers to may name that
      // asset's file instead.
      reader->second(ContentValue(*json, "fuzzed.json"));
    } catch (const ContentError& error) {
      Require(std::string_view(error.what()).find(".json") != std::string_view::npos, "an error names its file");
    }
  }

 private:
  // Turns a refusal by the JSON parser into an empty optional. An exception that isn't a
  // runtime_error still leaves Run.
  static std::optional<Json> Parse(std::string_view text) {
    try {
      return ParseJson(text);
    } catch (const std::runtime_error&) {
      return std::nullopt;
    }
  }

  // The order of these members matters: the platform needs the folder's path and the game needs
  // the platform, and they are destroyed in reverse.
  TempFolder _data;
  HeadlessPlatform _platform{_data.Path()};
  app::Game _game{_platform, FindContentFolders(), 1};
  AssetReaders _readers = AllReaders();
};

}  // namespace

std::unique_ptr<Target> MakeContent() { return std::make_unique<Content>(); }

}  // namespace hexfold::fuzz
