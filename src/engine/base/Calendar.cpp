/*
 * Serves the time from one atomic override when that holds a moment, and from the system clock
 * otherwise.
 */
#include "engine/base/Calendar.h"

#include <atomic>

namespace engine::calendar {
namespace {
constexpr std::time_t kNotSet = -1;
std::atomic<std::time_t> fixedTime = kNotSet;
}  // namespace

std::time_t now() {
  const std::time_t time = fixedTime;
  return time == kNotSet ? std::time(nullptr) : time;
}

std::tm toLocal(std::time_t time) {
  std::tm local{};
  localtime_r(&time, &local);
  return local;
}

void set(std::time_t time) { fixedTime = time; }

void setDate(int year, int month, int day) {
  // -1 leaves it to mktime to find whether daylight saving holds that day.
  std::tm noon{.tm_hour = 12, .tm_mday = day, .tm_mon = month - 1, .tm_year = year - 1900, .tm_isdst = -1};
  set(std::mktime(&noon));
}

}  // namespace engine::calendar
