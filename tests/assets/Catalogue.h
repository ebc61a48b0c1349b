#pragma once

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "game/components/SpineNode.h"
#include "game/core/Prelude.h"

/// What assets/ holds, and what each loading screen brings in.
class Catalogue {
 public:
  /// The sections of "configs/resources.json" in which a name may be needed; it must be loaded in one of them.
  using Sections = std::vector<std::string>;

  Catalogue();

  /// Each gives what is wrong, or nothing.
  std::string checkPicture(const std::string& name, const Sections& sections) const;
  std::string checkSound(const std::string& file, const Sections& sections) const;
  std::string checkSkeleton(const std::string& name, const Sections& sections) const;
  std::string checkText(const std::string& key) const;

  bool isFrame(const std::string& name) const { return _sheetOfFrame.contains(name); }
  /// Null when it cannot be read with the atlas that the game would use.
  SpineNode* loadSkeleton(const std::string& name) const;
  const Value& getResources() const { return _resources; }
  /// By language, then by key.
  const std::map<std::string, std::map<std::string, std::string>>& getTexts() const { return _texts; }

 private:
  std::string checkListed(const char* list, const std::string& name, const Sections& sections) const;

  Value _resources;
  std::map<std::string, std::string> _sheetOfFrame;
  std::map<std::string, std::map<std::string, std::string>> _texts;
};

/// The first group of every match.
std::set<std::string> findAll(const std::string& text, const std::regex& pattern);
