/*
 * Keeps the preferences as strings in one map, loaded from the file when the store is built and
 * written back whole after a change. The typed functions at the end all go through a single store
 * and convert on the way in or out. One mutex guards the map and the unsaved flag, and is released
 * before anyone is told of a refused write.
 */
#include "engine/files/Settings.h"

#include <tinyxml2.h>

#include <mutex>
#include <utility>

#include "engine/base/Diagnostics.h"
#include "engine/base/Immortal.h"
#include "engine/base/Value.h"
#include "engine/files/Files.h"
#include "engine/files/Xml.h"

namespace engine::settings {
namespace {

class Store final : private XmlHandler {
 public:
  Store() : _path(files::getWritablePath() + "settings.xml") {
    const auto text = files::read(_path);
    // A missing file gives the defaults without a warning. A malformed one leaves the map empty,
    // since parseXml then reports no elements at all.
    if (text && !parseXml(*text, *this)) diagnostics::warn(_path + " is damaged; using the default settings");
  }

  Value get(std::string_view key, Value fallback) {
    const std::scoped_lock lock(_mutex);
    const auto entry = _values.find(key);
    // The value is copied out while the lock is held, so a later change cannot touch what the
    // caller got.
    return entry == _values.end() ? std::move(fallback) : entry->second;
  }

  void set(std::string_view key, const Value& value) {
    // Kept as text, the form that the file gives back, so values compare alike whether they were
    // loaded or set.
    const Value text = value.asString();
    {
      const std::scoped_lock lock(_mutex);
      // The new value is in the map before the comparison with the old one, so it stays there even
      // if the write fails. An equal value skips the write, and does not retry an earlier refused
      // one either.
      if (std::exchange(_values[std::string(key)], text) == text || write()) return;
    }
    refused();
  }

  bool storeUnsaved() {
    {
      const std::scoped_lock lock(_mutex);
      if (!_unsaved || write()) return true;
    }
    refused();
    return false;
  }

 private:
  void startElement(std::string_view name, const ValueMap& attributes) override {
    const Value entry = attributes;
    // Other elements, such as the enclosing one, are passed over. When a key occurs twice, the
    // later entry wins.
    if (name == "setting" && entry.contains("value")) _values[entry["key"].asString()] = entry["value"];
  }

  /// The whole of it, under the lock.
  bool write() {
    // The file receives the whole map, so one success also stores every change refused before it.
    _unsaved = !files::writeAtomically(_path, toXml());
    return !_unsaved;
  }

  /// Outside the lock, since whoever hears it may read the settings.
  void refused() const {
    diagnostics::warn("cannot write " + _path);
    if (_onRefused) _onRefused();
  }

  std::string toXml() const {
    tinyxml2::XMLPrinter printer;
    printer.OpenElement("settings");
    for (const auto& [key, value] : _values) {
      printer.OpenElement("setting");
      printer.PushAttribute("key", key.c_str());
      printer.PushAttribute("value", value.asString().c_str());
      printer.CloseElement();
    }
    printer.CloseElement();
    // The text belongs to the printer, so it is copied into the returned string before the printer
    // goes.
    return printer.CStr();
  }

  const std::string _path;
  std::mutex _mutex;
  ValueMap _values;
  bool _unsaved = false;  ///< the values hold a change that the file does not
};

}  // namespace

bool getBool(std::string_view key, bool fallback) { return immortal<Store>().get(key, fallback).asBool(); }
int getInt(std::string_view key, int fallback) { return immortal<Store>().get(key, fallback).asInt(); }
float getFloat(std::string_view key, float fallback) { return immortal<Store>().get(key, fallback).asFloat(); }

std::string getString(std::string_view key, std::string_view fallback) {
  return immortal<Store>().get(key, std::string(fallback)).asString();
}

void setBool(std::string_view key, bool value) { immortal<Store>().set(key, value); }
void setInt(std::string_view key, int value) { immortal<Store>().set(key, value); }
void setFloat(std::string_view key, float value) { immortal<Store>().set(key, value); }
void setString(std::string_view key, std::string value) { immortal<Store>().set(key, std::move(value)); }

bool storeUnsaved() { return immortal<Store>().storeUnsaved(); }

}  // namespace engine::settings
