#pragma once

#include <ctime>

/// The one calendar clock: the system's, unless a host has set it.
namespace engine::calendar {

/// Seconds since the epoch.
std::time_t now();

/// A moment in the local time zone.
std::tm toLocal(std::time_t time);

/// Stops the clock at the given moment.
void set(std::time_t time);

/// Stops the clock at local noon of a day; months and days count from 1.
void setDate(int year, int month, int day);

}  // namespace engine::calendar
