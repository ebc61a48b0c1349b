/*
 * Tells whether a name resolves to an asset and whether a given section of the resource
 * configuration brings it in. The constructor reads that configuration, the sprite sheets' frame
 * lists and the string tables once; the checks are const and look things up there or on disk.
 * Pictures, sounds and skeletons must first exist and are then, with a few exceptions, passed to
 * checkListed. The answer is a text, empty when nothing is wrong.
 */
#include "assets/Catalogue.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "engine/files/Files.h"
#include "engine/files/Plist.h"
#include "engine/files/Xml.h"
#include "game/components/SpineManager.h"
#include "game/core/JSONParser.h"
#include "game/core/Utils.h"
#include "support/Paths.h"

namespace files = engine::files;

namespace {

// The loading screen adds these sheets itself: the rate popup's when it is due, the lessons' while the tutorial lasts.
constexpr std::array<std::string_view, 2> kSheetsAddedByLoading{"rate_dialog", "tutorial"};

struct TextTable : engine::XmlHandler {
  void startElement(std::string_view, const ValueMap& attributes) override {
    key = Value(attributes)["name"].asString();
  }
  // Appends, so that a text handed over in several pieces ends up whole under its key.
  void text(std::string_view text) override { texts[key] += text; }

  std::string key;
  std::map<std::string, std::string> texts;
};

bool holds(const Value& list, const std::string& name) { return std::ranges::count(list.asVector(), Value(name)) > 0; }

}  // namespace

Catalogue::Catalogue() : _resources(JSONParser::valueFromFile("configs/resources.json")) {
  for (const auto& file : std::filesystem::directory_iterator(projectPath("assets/images"))) {
    if (file.path().extension() != ".plist") continue;
    const Value sheet = engine::parsePlist(files::read(file.path().native()).value());
    // The stem is the form in which sheets are listed: "images/tutorial.plist" becomes "tutorial".
    // A frame name found in two sheets keeps the one read last.
    for (const auto& [frame, place] : sheet["frames"].asMap()) _sheetOfFrame[frame] = file.path().stem();
  }
  for (const char* language : {"en", "es", "fr", "de"}) {
    TextTable table;
    engine::parseXml(files::read(format("languages/values-%s/strings.xml", language)).value(), table);
    _texts[language] = table.texts;
  }
}

// "common" counts for every caller, and one of the sections is enough. `sections` must not be
// empty, since the message quotes its first entry.
std::string Catalogue::checkListed(const char* list, const std::string& name, const Sections& sections) const {
  const auto loads = [&](const std::string& section) { return holds(_resources[section][list], name); };
  if (loads("common") || std::ranges::any_of(sections, loads)) return {};
  return format("%s is not among the \"%s\" of \"%s\"", name.c_str(), list, sections.front().c_str());
}

std::string Catalogue::checkPicture(const std::string& name, const Sections& sections) const {
  // A name that is no frame is taken for a loose file, which needs to exist but not to be listed.
  if (!isFrame(name)) return Utils::getFilePath(name).empty() ? "there is no picture " + name : "";
  const std::string& sheet = _sheetOfFrame.at(name);
  const std::string fault =
      std::ranges::count(kSheetsAddedByLoading, sheet) > 0 ? "" : checkListed("plists", sheet, sections);
  return fault.empty() ? fault : name + "'s sheet " + fault;
}

std::string Catalogue::checkSound(const std::string& file, const Sections& sections) const {
  if (!files::exists(file)) return "there is no sound " + file;
  return file.starts_with("BG/") ? "" : checkListed("sounds", file, sections);  // tunes are streamed
}

std::string Catalogue::checkSkeleton(const std::string& name, const Sections& sections) const {
  // The node is made just to see whether it loads; null means it did not.
  return loadSkeleton(name) ? checkListed("spines", name, sections) : "there is no skeleton " + name;
}

std::string Catalogue::checkText(const std::string& key) const {
  return _texts.at("en").contains(key) ? "" : "there is no text " + key;
}

SpineNode* Catalogue::loadSkeleton(const std::string& name) const {
  // A skeleton uses the atlas of its own name. A shared one replaces it if "spines_data" names the
  // skeleton among that atlas's users and no own ".atlas" file exists.
  std::string atlas = name;
  for (const auto& [shared, users] : _resources["spines_data"].asMap()) {
    if (holds(users, name) && !files::exists(name + ".atlas")) atlas = shared;
  }
  return SpineManager::_singleton->newAnim(name, atlas, 1);
}

std::set<std::string> findAll(const std::string& text, const std::regex& pattern) {
  // The pattern needs a group, as submatch 1 is taken; the set drops repeats.
  return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), std::sregex_token_iterator()};
}
