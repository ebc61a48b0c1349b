/*
 * Turns the program's arguments into Options in one pass from the front. An option with a value
 * takes the next word, and small readers check that word when it is a size, folder or date.
 * Anything they cannot accept is thrown as badScript, so the caller gets complete Options or none.
 */
#include "playtest/Options.h"

#include <cstdio>
#include <filesystem>

#include "engine/app/Host.h"
#include "playtest/Words.h"

namespace playtest {
namespace {

constexpr const char* kUsage =
    "usage: playtest [--data DIR] [--assets DIR] [--size WxH] [--seed N] [--date YYYY-MM-DD] "
    "[--language CODE] [--draw] [--threads] SCRIPT";

engine::Size readSize(const std::string& text) {
  if (const auto size = engine::parseWindowSize(text)) return *size;
  throw badScript("not a window size: " + text);
}

std::chrono::year_month_day readDate(const std::string& text) {
  int year = 0;
  int month = 0;
  int day = 0;
  char extra = 0;
  // The last field catches whatever follows the day, so only a count of three means a full match:
  // 2025-3-10 gives 3, while 2025-03-10x gives 4.
  const int fields = std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &extra);
  const auto date = std::chrono::year(year) / month / day;
  // ok() turns down days that the calendar lacks, such as 2025-02-30.
  if (fields != 3 || !date.ok()) throw badScript("not a date: " + text);
  return date;
}

std::string readFolder(const std::string& path) {
  if (!std::filesystem::is_directory(path)) throw badScript("not a folder: " + path);
  return std::filesystem::absolute(path);
}

// It need not be there yet. An empty name is none, rather than the folder that the run starts in.
std::string readDataFolder(const std::string& path) {
  if (path.empty()) throw badScript("--data names no folder");
  return std::filesystem::absolute(path);
}

}  // namespace

Options parseOptions(Words arguments) {
  Options options;
  // An option given twice keeps its last value.
  while (!arguments.empty()) {
    const std::string word = arguments.take();
    if (word == "--data") {
      options.dataFolder = readDataFolder(arguments.take());
    } else if (word == "--assets") {
      options.assetsFolder = readFolder(arguments.take());
    } else if (word == "--size") {
      options.size = readSize(arguments.take());
    } else if (word == "--seed") {
      options.seed = arguments.takeNumber<std::uint32_t>();
    } else if (word == "--date") {
      options.date = readDate(arguments.take());
    } else if (word == "--language") {
      options.language = arguments.take();
    } else if (word == "--draw") {
      options.draws = true;
    } else if (word == "--threads") {
      options.threads = true;
    } else if (word.starts_with("--") || !options.script.empty()) {
      // An unknown option or a second script. A lone - passes as a script name, since it takes two
      // dashes to mark an option.
      throw badScript(kUsage);
    } else {
      options.script = word;
    }
  }
  if (options.script.empty()) throw badScript(kUsage);
  return options;
}

}  // namespace playtest
