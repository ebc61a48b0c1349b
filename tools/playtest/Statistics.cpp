/*
 * Collects times frame by frame and, when taken, reduces them to mean, percentile and worst
 * figures, then starts over empty.
 */
#include "playtest/Statistics.h"

#include <algorithm>
#include <numeric>

namespace playtest {
namespace {

double getMean(const std::vector<double>& times) {
  return times.empty() ? 0 : std::reduce(times.begin(), times.end()) / times.size();
}

double getPercentile(const std::vector<double>& sorted, std::size_t percent) {
  // The nearest rank, rounded up: of 200 times the 99th percentile is at index (19800 - 1) / 100 =
  // 197, and percent 100 gives the last, 199. The list has to be sorted already.
  return sorted.empty() ? 0 : sorted[(sorted.size() * percent - 1) / 100];
}

}  // namespace

void Statistics::addDrawing(const engine::FrameStats& frame, double milliseconds) {
  _drawings.push_back(milliseconds);
  _worst = {std::max(_worst.drawCalls, frame.drawCalls), std::max(_worst.overdraw, frame.overdraw)};
}

engine::ValueMap Statistics::take() {
  std::ranges::sort(_updates);
  engine::ValueMap figures{{"frames", static_cast<int>(_updates.size())},
                           {"update_ms_mean", getMean(_updates)},
                           {"update_ms_p99", getPercentile(_updates, 99)},
                           {"update_ms_max", getPercentile(_updates, 100)}};
  // Without drawings the drawing keys are left out, rather than reported as 0.
  if (!_drawings.empty()) {
    figures["draw_ms_mean"] = getMean(_drawings);
    figures["draw_calls_max"] = _worst.drawCalls;
    figures["overdraw_max"] = _worst.overdraw;
  }
  *this = {};
  return figures;
}

}  // namespace playtest
