/*
 * Reads typed entries from JSON objects and value maps, finds pictures by base name, converts
 * short texts and times, and acts on nodes, slots and frames. The readers let findMember() and
 * entryOr() settle whether an entry is there and leave number conversion to Value. The only state
 * is the cache of picture names, which a mutex guards. getAnimation() passes a format to
 * withIndex() only after takesOneIndex() has accepted it.
 */
#include "game/core/Utils.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string_view>

#include "engine/base/Immortal.h"
#include "engine/base/Random.h"
#include "engine/files/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "sdk/java/Java.h"
#include "skeleton/Slot.h"

namespace {

// In order of preference: where a picture exists in several formats, the first one listed here is
// taken.
constexpr const char* kImageExtensions[] = {".pvr.ccz", ".png", ".jpg"};
constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

struct FileNameCache {
  std::mutex mutex;
  std::map<std::string, std::string> byBaseName;
};

// Both checks come before the lookup, as rapidjson asserts on a lookup in something other than an
// object or of a missing name.
const rapidjson::Value* findMember(const rapidjson::Value& json, const char* name) {
  return json.IsObject() && json.HasMember(name) ? &json[name] : nullptr;
}

// May return a reference to the fallback, which the callers below pass as a temporary Value. It
// lives to the end of their full expression, so convert the result at once and do not store it.
const Value& entryOr(const ValueMap& map, std::string_view key, const Value& fallback) {
  const auto entry = map.find(key);
  return entry == map.end() ? fallback : entry->second;
}

std::string findImage(const std::string& name) {
  for (const char* extension : kImageExtensions) {
    if (engine::files::exists(name + extension)) return name + extension;
  }
  return {};
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

/// The length of the "%d" that the text starts with, which may have a leading zero and a width of up to two digits; 0
/// when it starts with none.
std::size_t indexLength(std::string_view text) {
  // The caller has checked for the '%'. In "%02d", end starts at 2, passes the digit 2 and finds
  // the d at 3, giving 4. In "%123d" it stops after two digits at the 3, giving 0.
  std::size_t end = text.starts_with("%0") ? 2 : 1;
  for (const std::size_t widest = end + 2; end < widest && end < text.size() && isDigit(text[end]);) ++end;
  return end < text.size() && text[end] == 'd' ? end + 1 : 0;
}

// Any other conversion would read an argument that is never passed. A scan, since a regular expression recurses for
// every character and overflows the stack on a long format.
bool takesOneIndex(std::string_view format) {
  int indices = 0;
  for (std::size_t at = 0; at < format.size();) {
    const std::string_view rest = format.substr(at);
    if (!rest.starts_with('%')) {
      ++at;
    } else if (rest.starts_with("%%")) {
      // An escaped percent sign prints one character and takes no argument.
      at += 2;
    } else if (const std::size_t index = indexLength(rest); index > 0 && ++indices == 1) {
      at += index;
    } else {
      return false;
    }
  }
  // A format without an index is refused as well: it would name the same frame for every index.
  return indices == 1;
}

std::string withIndex(const std::string& format, int index) {
  // The first snprintf() only measures. The second needs room for the terminator, hence the size
  // plus one, and puts it where the string keeps its own.
  std::string text(std::snprintf(nullptr, 0, format.c_str(), index), '\0');
  std::snprintf(text.data(), text.size() + 1, format.c_str(), index);
  return text;
}

void setTreePaused(Node* node, bool paused) {
  if (!node) return;
  node->setPaused(paused);
  for (Node* child : std::vector(node->getChildren())) setTreePaused(child, paused);
}

}  // namespace

bool Utils::getBool(const rapidjson::Value& json, const char* name, bool fallback) {
  const auto* member = findMember(json, name);
  // A member that is there but is not the literal true, such as 1 or "true", gives false and not
  // the fallback.
  return member ? member->IsTrue() : fallback;
}

int Utils::getInt(const rapidjson::Value& json, const char* name, int fallback) {
  const auto* member = findMember(json, name);
  return member && member->IsNumber() ? Value(member->GetDouble()).asInt() : fallback;
}

float Utils::getFloat(const rapidjson::Value& json, const char* name, float fallback) {
  const auto* member = findMember(json, name);
  return member && member->IsNumber() ? Value(member->GetDouble()).asFloat() : fallback;
}

std::string Utils::getString(const rapidjson::Value& json, const char* name, const std::string& fallback) {
  const auto* member = findMember(json, name);
  return member && member->IsString() ? member->GetString() : fallback;
}

bool Utils::getBool(const ValueMap& map, std::string_view key, bool fallback) {
  return entryOr(map, key, fallback).asBool();
}

int Utils::getInt(const ValueMap& map, std::string_view key, int fallback) {
  return entryOr(map, key, fallback).asInt();
}

float Utils::getFloat(const ValueMap& map, std::string_view key, float fallback) {
  return entryOr(map, key, fallback).asFloat();
}

std::string Utils::getString(const ValueMap& map, std::string_view key, const std::string& fallback) {
  return entryOr(map, key, fallback).asString();
}

std::string Utils::getFilePath(const std::string& name) {
  auto& cache = engine::immortal<FileNameCache>();
  const std::scoped_lock lock(cache.mutex);
  const auto [entry, isNew] = cache.byBaseName.try_emplace(name);
  // An empty result is kept too, so a missing picture is searched for only once, and a file that
  // appears later under that name is not noticed.
  if (isNew) entry->second = findImage(name);
  return entry->second;
}

std::vector<std::string> Utils::parseString(std::string_view text, char delimiter) {
  std::vector<std::string> pieces;
  while (!text.empty()) {
    const std::string_view piece = text.substr(0, text.find(delimiter));
    pieces.emplace_back(piece);
    // The last piece has no delimiter after it, so size plus one would pass the end, which
    // remove_prefix() does not allow. "a,,b," gives "a", "" and "b"; an empty text gives no
    // pieces.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
  }
  return pieces;
}

void Utils::getRectFromString(Rect& rect, std::string_view text) {
  const std::vector<std::string> pieces = parseString(text, ',');
  // Does not check the index, so it is called only once four pieces are certain.
  const auto number = [&](int index) { return Value(pieces[index]).asFloat(); };
  if (pieces.size() == 4) rect = {number(0), number(1), number(2), number(3)};
}

Vec2 Utils::positionFormValue(const Value& value) {
  const ValueVector& pair = value.asVector();
  return pair.size() >= 2 ? Vec2{pair[0].asFloat(), pair[1].asFloat()} : Vec2{};
}

// The draw starts at 1, so a rate of 0 never succeeds and a rate equal to the total always does.
bool Utils::isPercentRate(int rate, int total) { return rate >= engine::random::between(1, total); }

std::string Utils::getTimeStringFromSec(int seconds) {
  if (seconds / kHour == 0) return format("%02d:%02d", seconds / kMinute, seconds % kMinute);
  // 3725 seconds give 1 hour, a rest of 125 that holds 2 minutes, and 5 seconds: "01:02:05".
  return format("%02d:%02d:%02d", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

std::string Utils::toHourMinSecString(int seconds) {
  return format("%02dh : %02dm : %02ds", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

std::string Utils::toDayHourMinString(int seconds) {
  // Seconds left over are dropped: 93784 gives "01D : 02h : 03m", losing 4.
  return format("%02dD : %02dh : %02dm", seconds / kDay, seconds % kDay / kHour, seconds % kHour / kMinute);
}

Color Utils::stringToColor(const std::string& text) {
  Color color;
  // sscanf() stops at the first component it cannot read, so those after it keep their defaults
  // too: "12" sets only red, and "#FF8000" sets nothing.
  std::sscanf(text.c_str(), "%2hhx%2hhx%2hhx", &color.r, &color.g, &color.b);
  return color;
}

void Utils::pauseNode(Node* node) { setTreePaused(node, true); }

void Utils::resumeNode(Node* node) { setTreePaused(node, false); }

void Utils::getBoxForSlot(const skeleton::Slot* slot, Rect& rect) {
  if (slot) rect = slot->getBounds().value_or(rect);
}

std::vector<RefPtr<engine::SpriteFrame>> Utils::getAnimation(const std::string& format, int last, int first) {
  std::vector<RefPtr<engine::SpriteFrame>> frames;
  if (!takesOneIndex(format)) return frames;
  // Wider than int, so that the loop still ends when `last` is the largest int, where an int
  // counter would overflow.
  for (std::int64_t index = first; index <= last; ++index) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::get().findFrame(withIndex(format, static_cast<int>(index)));
    if (frame) frames.emplace_back(frame);
  }
  return frames;
}

void Utils::copyTextToClipboard(const std::string& text) {
  sdk::java::callStatic(sdk::java::kHelperClass, "copyTextToClipboard", {text});
}

void Utils::showToast(const std::string& text) { sdk::java::callStatic(sdk::java::kHelperClass, "showToast", {text}); }
