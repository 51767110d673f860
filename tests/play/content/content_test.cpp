/*
 * Sweeps the game's content for anything broken, missing or unused. One test loads the assets
 * folder by folder and then asks the library which files nobody loaded. Another collects the text
 * keys that content and source code ask for and strikes them off against the string tables, so a
 * surplus on either side fails. The last lets a bot play ten rounds and searches the log.
 */
#include <algorithm>
#include <fstream>
#include <regex>
#include <set>

#include "engine/audio/audio_clip.hpp"
#include "engine/graphics/image.hpp"
#include "engine/motion/animator.hpp"
#include "engine/render/atlas.hpp"
#include "engine/scene/template.hpp"
#include "engine/text/text_layout.hpp"
#include "engine/ui/canvas.hpp"
#include "foundation/values/currency.hpp"
#include "mechanics/levels/level_data.hpp"
#include "play/support/play_test.hpp"

namespace hexfold {
namespace {

using Names = std::set<std::string>;

ContentLibrary& Library() { return ContentLibrary::Current(); }

template <class T>
std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder, std::string_view extension = ".json") {
  std::vector<std::shared_ptr<T>> assets;
  for (const std::string& address : Library().List(folder, extension)) assets.push_back(LoadAsset<T>(address));
  // An empty list fails, since a misspelt folder would otherwise pass every check made on its
  // assets.
  EXPECT_FALSE(assets.empty()) << folder;
  return assets;
}

// The texts under these member names, at any depth of any JSON file below the folders.
Names TextsUnder(const Names& folders, const Names& members) {
  Names found;
  for (const std::string& folder : folders) {
    for (const std::string& address : Library().List(folder)) {
      // Flattening turns nested JSON into pairs of path and value, such as /nodes/0/key, and the
      // part after the last slash is the member name. A string directly inside an array ends in
      // its index, so it is not found by the array's name.
      const Json flat = Library().ReadJson(address + ".json").flatten();
      for (const auto& [path, value] : flat.items()) {
        if (value.is_string() && members.contains(path.substr(path.rfind('/') + 1))) found.insert(value);
      }
    }
  }
  return found;
}

Names KeysInContent() {
  Names keys = TextsUnder({"scenes", "templates"}, {"key", "titleKey", "infoKey"});
  keys.merge(TextsUnder({"settings"}, {"title", "body", "badgeText"}));
  const Json offers = Library().ReadJson("settings/OffersConfig.json");
  for (const Json& offer : offers["offers"]) keys.insert(offer["description"]);
  return keys;
}

Names KeysInCode() {
  // These reach the look-up by way of a variable. The others are found where the sources ask for them.
  Names keys{"undo",
             "Remove_selected",
             "Remove_chips",
             "5_Random",
             "upgrade",
             "version",
             "gravity_info_title",
             "gravity_info_desc",
             "booster_hint_remove_one",
             "booster_hint_remove_all_of_type",
             "booster_hint_upgrade",
             "booster_hint_any_cell"};
  // Gives keys such as currency_Coins, so a new currency needs a text as well.
  for (const Enumerator& currency : Enumerators(CurrencyType{})) keys.insert(Format("currency_{0}", currency.Name));

  // Matches Localization().Get("undo"), localization.Get("undo") and localization->Get("undo").
  // The key must be a literal on the same line as the call, and only the first call on a line
  // counts; a key passed in any other way belongs in the list above.
  const std::regex lookUp(R"re(ocalization(?:\(\)\.|\.|->)Get\("(\w+)"[,)])re");
  // The sources are found relative to the content folder, and canonical throws if they are not
  // there.
  const auto sources = std::filesystem::canonical(Library().Locate("scenes/Boot.json").parent_path() / "../../src");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
    std::ifstream file(entry.path());
    for (std::string line; std::getline(file, line);) {
      std::smatch match;
      // The plain search spares most lines the slower regex and loses nothing, as the pattern
      // itself needs "Get(".
      if (line.find("Get(") != std::string::npos && std::regex_search(line, match, lookUp)) keys.insert(match[1]);
    }
  }
  return keys;
}

Names Placeholders(const std::string& text) {
  // The match stops before the closing brace, so {0} and {0:N0} count as the same placeholder.
  // Being a set, the result ignores order and repeats, which lets a translation rearrange them.
  const std::regex placeholder(R"(\{\d+)");
  return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), std::sregex_token_iterator()};
}

bool FontHasEveryGlyphOf(const std::string& text) {
  // A character that the font lacks is laid out as a question mark. More of those glyphs than the
  // text has question marks of its own means that something is missing.
  const auto font = Atlas::Shared();
  const TextLayout layout = LayOutText(*font, text, {.FontSize = 48});
  const auto isStandIn = [](const PlacedGlyph& placed) { return placed.Glyph->CodePoint == U'?'; };
  return std::ranges::count_if(layout.Glyphs, isStandIn) == std::ranges::count(text, '?');
}

class ContentTest : public PlayTest {
 protected:
  // Done in the constructor, so it is in place before a test body calls Launch.
  ContentTest() { Overlay("settings/OffersConfig.json", "{}"); }
};

TEST_F(ContentTest, EveryAssetLoadsAndEveryTemplateInstantiates) {
  Launch();
  // Templates are instantiated during a round, under the canvas drawn last.
  Do("tap closeButton; settle; tap playButton; settle");
  Node& canvas = Canvas::InDrawOrder().back()->GetNode();

  LoadAll<Template>("scenes");
  LoadAll<mechanics::LevelData>("levels");
  LoadAll<AnimatorController>("animations");
  LoadAll<Material>("materials");
  for (const auto& clip : LoadAll<AudioClip>("sound", ".ogg")) EXPECT_GT(file_size(clip->File()), 0);
  for (const auto& sprite : LoadAll<Sprite>("art", ".svg")) EXPECT_GT(sprite->Size().x, 0) << sprite->AssetName();
  for (const char* folder : {"templates", "effects"}) {
    for (const auto& source : LoadAll<Template>(folder)) source->Instantiate(&canvas).Destroy();
  }
  // A shader is compiled when something is first drawn with it.
  for (const auto& shader : LoadAll<Shader>("shaders", ".frag")) {
    // The swatches are left alive, because the frames drawn during the wait below must still find
    // them.
    Node& swatch = Node::Create("swatch", &canvas);
    swatch.SetSize(Vec2{100});
    auto& image = swatch.Add<Image>();
    image.SetSprite(LoadAsset<Sprite>("square"));
    image.SetMaterial(std::make_shared<Material>(shader));
  }
  Do("wait 0.1; shot " + (_data.Path() / "shaders.png").string());

  // Only whoever names a settings file or a shape knows its type, and all of those have been loaded by now.
  for (const std::string& address : Library().List("")) {
    if (address.starts_with("strings/") || address.starts_with("sound/")) continue;
    EXPECT_TRUE(Library().WasLoaded(address + ".json")) << "nothing uses " << address;
  }
}

TEST_F(ContentTest, EveryKeyHasItsTextInBothLanguagesAndTheFontHasEveryGlyph) {
  Launch();
  Names wanted = KeysInContent();
  wanted.merge(KeysInCode());

  for (const std::string& address : Library().List("strings/UI")) {
    const Json table = Library().ReadJson(address + ".json");
    for (const auto& [key, texts] : table.items()) {
      // Erasing gives 1 the first time and 0 for a key that nobody wants or that an earlier entry
      // has already struck off.
      EXPECT_EQ(wanted.erase(key), 1) << key << " is unused, or in the table twice";
      for (const char* language : {"en", "uk"}) {
        // A language that is absent reads as empty text and fails just like a blank one.
        const std::string text = texts.value(language, "");
        EXPECT_NE(text, "") << key << " in " << language;
        EXPECT_EQ(Placeholders(text), Placeholders(texts.value("en", ""))) << key;
        EXPECT_TRUE(FontHasEveryGlyphOf(text)) << text;
      }
    }
  }
  EXPECT_THAT(wanted, testing::IsEmpty()) << "these keys have no text";

  // These texts are shown without a look-up, so only their glyphs are checked.
  Names fixed = TextsUnder({"scenes", "templates", "settings"}, {"text", "prefix", "pointerText", "fallbackPrice"});
  // Adds the 94 visible ASCII characters one by one, digits included, for text that is put
  // together while playing.
  for (char character = '!'; character <= '~'; ++character) fixed.emplace(1, character);
  for (const std::string& text : fixed) EXPECT_TRUE(FontHasEveryGlyphOf(text)) << text;
}

TEST_F(ContentTest, ANewPlayersFirstTenRoundsLogOnlyTheTimeBackendsWarning) {
  Launch();
  EXPECT_EQ(Do("bot 10")["rounds"].size(), 10);
  // Quitting first brings whatever is logged on the way out into the check.
  Quit();

  // Takes the one expected warning out of the log, however often it came, so it must run before
  // the lines are read.
  _log.TakeWarnings("[BackEnd][UNTRUSTED SOURCE]");
  EXPECT_THAT(_log.Lines(LogLevel::Warning), testing::IsEmpty());
  EXPECT_THAT(_log.Lines(LogLevel::Error), testing::IsEmpty());
}

}  // namespace
}  // namespace hexfold
