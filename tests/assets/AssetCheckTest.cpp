/*
 * Gathers asset names from the game's source text with regular expressions, and from its JSON
 * configuration by key. Each name goes to the catalogue together with the sections in which its
 * user runs, and the answer is a fault text that is empty when all is well. Other tests weigh the
 * asset folder, compare sprite sheets with their 1x twins, compare languages, and try skeletons
 * against a list of needs.
 */
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <sstream>

#include "assets/Catalogue.h"
#include "engine/base/Diagnostics.h"
#include "engine/files/Files.h"
#include "engine/files/Plist.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/components/ConfigComponent.h"
#include "game/core/JSONParser.h"
#include "game/core/Utils.h"
#include "game/enemies/EnemyManager.h"
#include "support/GameTest.h"
#include "support/Paths.h"

// Whatever the code and the configuration name must exist, and be loaded where it is used. Names that the code puts
// together as it runs are in skeleton_needs.txt, or show in the journeys as `missing`.
namespace {

using Sections = Catalogue::Sections;

const Sections kInStage{"game"}, kInMenus{"menu"}, kAnywhere{"game", "menu"};

/// All the code of each folder of the game, and where it runs.
std::vector<std::pair<std::string, Sections>> readGameCode() {
  const std::set<std::string> stageFolders{"components", "player", "objects", "enemies", "level"};
  std::vector<std::pair<std::string, Sections>> folders;
  // Every entry directly under `src/game` has to be a folder, because the recursive iterator
  // throws on a plain file.
  for (const auto& folder : std::filesystem::directory_iterator(projectPath("src/game"))) {
    std::string code;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
      code += engine::files::read(file.path().native()).value_or("");
    }
    const std::string name = folder.path().filename();
    // Code outside the stage and menu folders may run in either, so its assets are held to both
    // sections.
    folders.emplace_back(code, stageFolders.contains(name) ? kInStage : name == "menus" ? kInMenus : kAnywhere);
  }
  return folders;
}

/// "a{1,2}b" gives "a1b" and "a2b".
std::vector<std::string> expand(const std::string& word) {
  const std::size_t open = word.find('{');
  if (open == std::string::npos) return {word};
  const std::size_t close = word.find('}', open);
  std::vector<std::string> words;
  for (const std::string& choice : Utils::parseString(word.substr(open + 1, close - open - 1) + ',', ',')) {
    // Only the first brace is opened here, and the recursion opens the rest: "a{1,2}_{x,y}"
    // becomes "a1_{x,y}" and "a2_{x,y}", then a1_x, a1_y, a2_x and a2_y.
    std::ranges::copy(expand(word.substr(0, open) + choice + word.substr(close + 1)), std::back_inserter(words));
  }
  return words;
}

// Judges one need, whose parts are split by colons. "no:run" wants no such animation; "skin:",
// "slot:" and "box:" want the thing named. Anything else is an animation, and "hit:a|b" also wants
// it to have at least one of the events a and b.
bool meets(SpineNode& skeleton, const std::string& need) {
  const std::vector<std::string> parts = Utils::parseString(need, ':');
  if (parts[0] == "no") return !skeleton.hasAnimation(parts[1]);
  // The skin is not taken off again, so later needs on the same line are judged with it on.
  if (parts[0] == "skin") return skeleton.setSkin(parts[1]);
  if (parts[0] == "slot") return skeleton.findSlot(parts[1]) != nullptr;
  if (parts[0] == "box") {
    // The box must have an area at the start of every animation, not just in one. Each is set and
    // advanced by no time before the slot is measured. A skeleton without animations passes.
    return std::ranges::all_of(skeleton.getData().animations, [&](const skeleton::Animation& animation) {
      skeleton.setAnimation(0, animation.name, false);
      skeleton.advance(0);
      Rect box;
      Utils::getBoxForSlot(skeleton.findSlot(parts[1]), box);
      return !box.isEmpty();
    });
  }
  const skeleton::Animation* animation = skeleton.findAnimation(parts[0]);
  if (!animation || parts.size() == 1) return animation != nullptr;
  const std::vector<std::string> events = Utils::parseString(parts[1], '|');
  return std::ranges::any_of(animation->events,
                             [&](const auto& event) { return std::ranges::count(events, event.name); });
}

class AssetCheck : public GameTest {
 protected:
  // Records a failure without leaving the test, so one run can list many faults.
  static void expectNo(const std::string& fault) {
    if (!fault.empty()) ADD_FAILURE() << fault;
  }

  // The test framework makes a new fixture for each test, so each starts with its own catalogue.
  Catalogue assets;
};

TEST_F(AssetCheck, EverythingThatIsPreloadedCanBeRead) {
  for (const std::string section : {"common", "menu", "game"}) {
    const Value& lists = assets.getResources()[section];
    for (const Value& name : lists["images"].asVector()) engine::SpriteFrameCache::get().findPicture(name.asString());
    for (const Value& name : lists["plists"].asVector())
      engine::SpriteFrameCache::get().addSheet(name.asString() + ".plist");
    for (const Value& name : lists["sounds"].asVector()) expectNo(assets.checkSound(name.asString(), {section}));
    for (const Value& name : lists["spines"].asVector()) expectNo(assets.checkSkeleton(name.asString(), {section}));
  }
  // Looking up pictures and adding sheets gives no verdict above, so their failures show only in
  // this list. Comparing it with an empty one prints the names.
  EXPECT_EQ(engine::diagnostics::getMissing(), std::vector<std::string>());
}

// What a phone downloads and keeps. The largest files come first in the message, as the places to look.
TEST_F(AssetCheck, AllOfTheAssetsFitInFortyMegabytes) {
  // Decimal megabytes; forty binary ones would be 41,943,040 bytes.
  constexpr std::uintmax_t kBudget = 40'000'000;  // bytes
  std::uintmax_t total = 0;
  std::vector<std::pair<std::uintmax_t, std::string>> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(projectPath("assets"))) {
    if (!entry.is_regular_file()) continue;
    total += entry.file_size();
    files.emplace_back(entry.file_size(), entry.path().native());
  }
  // Pairs compare by size first, and the path only breaks ties.
  std::ranges::sort(files, std::greater());
  std::ostringstream largest;
  for (size_t i = 0; i < std::min<size_t>(files.size(), 5); ++i)
    largest << '\n' << files[i].first << ' ' << files[i].second;
  EXPECT_LE(total, kBudget) << "the largest:" << largest.str();
}

// The large sheets lead, and each needs a file of the same name in the 1x folder. Equal frame
// counts, together with every large name being found in the small sheet, prove that both hold the
// same set of names.
TEST_F(AssetCheck, EverySheetIsAlsoDrawnAtOneTexelToAPixelWithTheSameFrames) {
  const auto read = [](const std::filesystem::path& file) {
    return engine::parsePlist(engine::files::read(file.native()).value_or(""));
  };
  const auto designSize = [](const Value& sheet, const Value& frame) {
    std::string size = frame["sourceSize"].asString();
    // Blanks all but the digits, so "{128,64}" reads as 128 and 64. A decimal point would be
    // blanked too, so sizes have to be whole numbers.
    std::ranges::replace_if(
        size, [](char c) { return !std::isdigit(c); }, ' ');
    float width = 0, height = 0;
    std::istringstream(size) >> width >> height;
    const float density = sheet["metadata"]["density"].asFloat();
    // Rounding lets a large frame of odd size match its twin: 255 at density 2 is 127.5, which
    // rounds to 128.
    return std::pair(std::lround(width / density), std::lround(height / density));
  };
  int sheets = 0;
  for (const auto& file : std::filesystem::directory_iterator(projectPath("assets/images"))) {
    if (file.path().extension() != ".plist") continue;
    ++sheets;
    const Value large = read(file.path());
    const Value small = read(file.path().parent_path() / "1x" / file.path().filename());
    ASSERT_TRUE(small["frames"].isMap()) << file.path().filename() << " has no sheet in 1x";
    EXPECT_EQ(small["metadata"]["density"].asFloat(), 1);
    EXPECT_EQ(small["frames"].asMap().size(), large["frames"].asMap().size()) << file.path().filename();
    for (const auto& [name, frame] : large["frames"].asMap()) {
      ASSERT_TRUE(small["frames"].contains(name)) << name;
      EXPECT_EQ(designSize(small, small["frames"][name]), designSize(large, frame)) << name;
      EXPECT_EQ(small["frames"][name]["insets"].asString(), frame["insets"].asString()) << name;
    }
  }
  // Without this, a folder with no sheets in it would pass with nothing compared.
  EXPECT_GT(sheets, 10);
}

TEST_F(AssetCheck, WhatTheCodeNames) {
  const std::regex sound(R"re("([^"\n]+\.mp3)")re");
  // The `[,)]` after the closing quote demands that the literal be the whole argument.
  // `localized("score")` matches, while `localized("score_" + name)` does not, since its full name
  // is known only at run time.
  const std::regex text(R"re(localized\("(\w+)"[,)])re");
  const std::regex skeleton(R"re((?:newAnim|addSpine|initSpine|leaveEffect)\("(\w+)"[,)])re");
  // The optional part before the type admits a namespace, so both `create<Sprite>("coin")` and
  // `createChild<ui::Button>("coin")` match.
  const std::regex picture(
      R"re((?:create(?:Child)?<[\w:]*(?:Sprite|NineSlice|ImageView|Button)>|setPicture)\("(\w+)"[,)])re");
  // Catches literals such as "hero_idle" wherever they stand, even outside a known call. Many are
  // not pictures, so the loop below checks only those that the catalogue knows as frames.
  const std::regex anyName(R"re("([a-z]+_\w+)")re");
  for (const auto& [code, sections] : readGameCode()) {
    for (const std::string& name : findAll(code, sound)) expectNo(assets.checkSound(name, sections));
    for (const std::string& name : findAll(code, text)) expectNo(assets.checkText(name));
    for (const std::string& name : findAll(code, skeleton)) expectNo(assets.checkSkeleton(name, sections));
    for (const std::string& name : findAll(code, picture)) expectNo(assets.checkPicture(name, sections));
    for (const std::string& name : findAll(code, anyName)) {
      if (assets.isFrame(name)) expectNo(assets.checkPicture(name, sections));
    }
  }
}

TEST_F(AssetCheck, WhatTheLayoutsName) {
  const auto folders = readGameCode();
  for (const Value& layout : JSONParser::getValueFromFile("configs/scenes.json").asVector()) {
    // A layout is shown by the folder that alone names it; any other must do everywhere.
    const std::string literal = "return \"" + layout["name"].asString() + '"';
    // The literal ends with its quote, so a layout called "shop" is not claimed by code that
    // returns "shop_big". If several folders return the name, the first one found decides.
    const auto owner = std::ranges::find_if(
        folders, [&](const auto& folder) { return folder.first.find(literal) != std::string::npos; });
    const Sections& sections = owner == folders.end() ? kAnywhere : owner->second;
    for (const Value& element : layout["elements"].asVector()) {
      for (const char* key : {"fileName", "iconName"}) {
        // An empty name asks for nothing and is passed over.
        if (const std::string name = element[key].asString(); !name.empty())
          expectNo(assets.checkPicture(name, sections));
      }
      // Layouts give a sound without its extension, unlike the literals in the code.
      if (const std::string name = element["sfx"].asString(); !name.empty())
        expectNo(assets.checkSound(name + ".mp3", sections));
      if (const std::string key = element["text"].asString(); !key.empty()) expectNo(assets.checkText(key));
    }
  }
}

// Kinds and character forms appear in a stage, so their assets are held to the game section. Daily
// tasks are checked for their texts alone.
TEST_F(AssetCheck, WhatTheKindsName) {
  for (const char* file : {"configs/objects.json", "configs/enemies.json"}) {
    for (const auto& [label, kind] : JSONParser::getValueFromFile(file).asMap()) {
      if (kind.contains("spine")) expectNo(assets.checkSkeleton(kind["spine"].asString(), kInStage));
      for (const char* key : {"image", "rope", "roller"}) {
        if (kind.contains(key)) expectNo(assets.checkPicture(kind[key].asString(), kInStage));
      }
      // A ground is drawn from three pictures: "grass" needs grass_left, grass_center and
      // grass_right.
      for (const char* piece : {"_left", "_center", "_right"}) {
        if (kind.contains("ground")) expectNo(assets.checkPicture(kind["ground"].asString() + piece, kInStage));
      }
    }
  }
  for (const auto& [label, skin] : JSONParser::getValueFromFile("configs/character.json").asMap()) {
    for (const Value& form : skin["animation"].asVector()) expectNo(assets.checkSkeleton(form.asString(), kInStage));
  }
  for (const auto& [id, task] : JSONParser::getValueFromFile("configs/daily_tasks.json").asMap()) {
    expectNo(assets.checkText(task["name"].asString()));
  }
}

TEST_F(AssetCheck, EnemiesCanWakeAndOnlyThoseThatCanDieAreCounted) {
  using enum EnemyType;
  // Walks the enum by number, so it relies on Mumpet being the first type, Grokkar the last and no
  // gaps between them. A type added outside that range would not be visited.
  for (int number = static_cast<int>(Mumpet); number <= static_cast<int>(Grokkar); ++number) {
    const auto type = static_cast<EnemyType>(number);
    const auto* config = EnemyManager::getInstance()->newEnemy(type)->getComponent<ConfigComponent>();
    // Enemies count unless their configuration says otherwise, so one that cannot be killed has to
    // turn this off itself.
    const bool counts = config->getBool("isAchievement", true);
    if (type == Grokkar) {  // each stage names his skeleton by his weapon
      EXPECT_TRUE(counts) << "his death would not win the stage";
      expectNo(assets.checkSkeleton(format("boss%d", config->getInt("weapon", 0)), kInStage));
      // His skeleton was checked by its built name, so the tests for a fixed "spine" below do not
      // apply to him.
      continue;
    }
    EXPECT_NE(config->getString("spine"), "") << number << " would never wake";
    EXPECT_FALSE(counts && (type == TurtleCannon || type == LavaBubble)) << number << " cannot be killed";
  }
}

TEST_F(AssetCheck, EveryLanguageHasEveryTextWithItsPlaceholders) {
  const auto placeholders = [](const std::string& text) {
    // Keeps the placeholders and drops the rest, because only the first alternative captures
    // anything. "%s has %d coins" becomes "%s%d". A translation that puts the number first gives
    // "%d%s" and fails, as order counts too.
    return std::regex_replace(text, std::regex("(%[ds%])|[^%]+|%"), "$1");
  };
  // English is the yardstick; a key that only another language has is not compared.
  const auto& english = assets.getTexts().at("en");
  for (const auto& [language, texts] : assets.getTexts()) {
    for (const auto& [key, text] : english) {
      if (key.starts_with("lang_")) continue;  // a language's own name for itself is the same in all
      // The `contains` test comes first because `at` throws on an absent key.
      EXPECT_TRUE(texts.contains(key) && placeholders(texts.at(key)) == placeholders(text)) << language << ' ' << key;
    }
  }
}

TEST_F(AssetCheck, SkeletonsHaveWhatTheirCodeWaitsOn) {
  // `value()` throws if the list cannot be read, where an empty default would let the test pass
  // without checking anything.
  const std::string needs = engine::files::read(projectPath("tests/assets/skeleton_needs.txt")).value();
  for (const std::string& line : Utils::parseString(needs, '\n')) {
    if (line.empty() || line.starts_with('#')) continue;
    std::vector<std::string> words = Utils::parseString(line, ' ');
    // Runs of spaces, used to line up columns, would otherwise leave empty words among the needs.
    std::erase(words, "");
    // The first word names the skeletons and the others their needs, and both may hold braces.
    // "boss{1,2} idle slot:hand" asks two things of each of two skeletons.
    for (const std::string& name : expand(words[0])) {
      SpineNode* skeleton = assets.loadSkeleton(name);
      EXPECT_TRUE(skeleton) << "there is no skeleton " << name;
      // A null skeleton has already been reported, so its needs are skipped. All the needs of a
      // name share one node, in the order written.
      for (std::size_t i = 1; skeleton && i < words.size(); ++i) {
        for (const std::string& need : expand(words[i])) EXPECT_TRUE(meets(*skeleton, need)) << name << ' ' << need;
      }
    }
  }
}

}  // namespace
