/*
 * Formats each event as one line of JSON and appends it to a file of bounded size. The line is
 * built in memory first, so its length is known before the file is touched. If the two together
 * would pass the limit, the file is trimmed before the line is added.
 */
#include "sdk/cloud/EventLog.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/base/Calendar.h"
#include "engine/files/Files.h"

namespace sdk {
namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

void write(Writer& writer, bool value) { writer.Bool(value); }
void write(Writer& writer, std::int64_t value) { writer.Int64(value); }
// JSON has no way to write infinity or NaN, so they become null.
void write(Writer& writer, double value) { std::isfinite(value) ? writer.Double(value) : writer.Null(); }
void write(Writer& writer, const std::string& text) { writer.String(text.c_str()); }

void writeMembers(Writer& writer, const Parameters& members) {
  for (const auto& [name, value] : members) {
    writer.Key(name.c_str());
    std::visit([&writer](const auto& alternative) { write(writer, alternative); }, value);
  }
}

std::string lineOf(const std::string& kind, const std::string& name, const Parameters& parameters) {
  rapidjson::StringBuffer buffer;
  Writer writer(buffer);
  writer.StartObject();
  writeMembers(writer, {{"time", engine::calendar::now()}, {"kind", kind}, {"name", name}});
  writer.Key("parameters");
  writer.StartObject();
  writeMembers(writer, parameters);
  writer.EndObject();
  writer.EndObject();
  return std::string(buffer.GetString()) + '\n';
}

void dropOlderHalf(const std::string& path) {
  const std::string log = engine::files::read(path).value_or("");
  // The search starts half the limit before the end, or at the start of a shorter log, and cuts
  // after the next line break, so what is kept begins with a whole line. In a log of 262000 bytes
  // it starts at 262000 - 131072 = 130928.
  const std::size_t cut = log.find('\n', log.size() - std::min(log.size(), kMaxEventLogSize / 2));
  engine::files::writeAtomically(path, cut == std::string::npos ? "" : log.substr(cut + 1));
}

}  // namespace

void appendToEventLog(const std::string& kind, const std::string& name, const Parameters& parameters) {
  const std::string line = lineOf(kind, name, parameters);
  // Trimming leaves less than half the limit, so a line of at most the other half is sure to fit.
  if (line.size() > kMaxEventLogSize / 2) return;
  const std::string path = engine::files::getWritablePath() + "analytics.jsonl";
  std::error_code absent;
  const auto size = std::filesystem::file_size(path, absent);
  // The error is tested first, because the size means nothing when the file could not be measured.
  if (!absent && size + line.size() > kMaxEventLogSize) dropOlderHalf(path);
  std::ofstream(path, std::ios::app | std::ios::binary) << line;
}

}  // namespace sdk
