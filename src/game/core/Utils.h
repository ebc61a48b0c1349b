#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SpriteFrame.h"
#include "game/core/Prelude.h"

namespace skeleton {
class Slot;
}

/// Small helpers shared by the screens, the layout reader and the stage.
class Utils {
 public:
  /// A JSON object's member. One that is absent, or is not a number or string as asked, gives the fallback.
  static bool getBool(const rapidjson::Value& json, const char* name, bool fallback);
  static int getInt(const rapidjson::Value& json, const char* name, int fallback);
  static float getFloat(const rapidjson::Value& json, const char* name, float fallback);
  static std::string getString(const rapidjson::Value& json, const char* name, const std::string& fallback = {});

  /// A map's entry, converted, or the fallback when it is absent.
  static bool getBool(const ValueMap& map, std::string_view key, bool fallback);
  static int getInt(const ValueMap& map, std::string_view key, int fallback);
  static float getFloat(const ValueMap& map, std::string_view key, float fallback);
  static std::string getString(const ValueMap& map, std::string_view key, const std::string& fallback = {});

  /// The file of a picture named without extension, or empty when there is none. Any thread.
  static std::string getFilePath(const std::string& name);
  static void getFileName(std::string& name) { name = getFilePath(name); }

  /// Splits at every delimiter, keeping empty pieces but for a last one.
  static std::vector<std::string> parseString(std::string_view text, char delimiter);
  /// Reads "x,y,width,height"; any other text leaves `rect` alone.
  static void getRectFromString(Rect& rect, std::string_view text);
  /// From a list [x, y], else zero.
  static Vec2 positionFormValue(const Value& value);
  /// True `rate` times out of `total`.
  static bool isPercentRate(int rate, int total);

  /// "mm:ss", or "hh:mm:ss" from one hour on.
  static std::string getTimeStringFromSec(int seconds);
  static std::string toHourMinSecString(int seconds);
  static std::string toDayHourMinString(int seconds);
  /// From "RRGGBB"; a component that cannot be read stays 255.
  static Color stringToColor(const std::string& text);

  /// Pauses or resumes a node and all below it.
  static void pauseNode(Node* node);
  static void resumeNode(Node* node);

  /// The box round what a slot shows, in its skeleton's space. A null or empty slot leaves `rect` alone.
  static void getBoxForSlot(const skeleton::Slot* slot, Rect& rect);
  /// The frames of the loaded sheets named `format` with each index from `first` to `last` put in, as in
  /// "coin_%02d". A name that no sheet has is left out; so is everything for a format with anything other than one
  /// "%d", which may have a 0 and a width.
  static std::vector<RefPtr<engine::SpriteFrame>> getAnimation(const std::string& format, int last, int first);

  /// Both go through the Java side.
  static void copyTextToClipboard(const std::string& text);
  static void showToast(const std::string& text);

  /// Hooks for outlining a box while debugging; they draw nothing in the game.
  static void showBounding(Node*) {}
  static void showBounding(const Rect&, Color, Node*) {}
};
