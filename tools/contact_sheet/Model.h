#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Options.h"
#include "Sheet.h"
#include "skeleton/data/SkeletonData.h"

/// A skeleton that poses for the sheet. A *mix* is the names of animations on rising tracks, joined by '+'.
/// What is missing is thrown as a std::runtime_error.
class Model {
 public:
  Model(const std::string& name, const Options& options);

  /// The animations whose names match a pattern, or the pattern itself if none does.
  std::vector<std::string> expand(const std::string& pattern) const;
  /// Frames from the start to the end of the topmost animation, captioned with their times and the events passed.
  std::vector<Sheet::Figure> strip(const std::string& mix) const;
  /// One frame from half way through; with an empty mix, the setup pose.
  Sheet::Figure portrait(const std::string& mix) const;

 private:
  std::vector<const skeleton::Animation*> animationsOf(const std::string& mix) const;
  float durationOf(const std::string& mix) const;
  Sheet::Figure pose(const std::string& mix, float time) const;

  std::string _name;
  const Options& _options;
  std::shared_ptr<const skeleton::SkeletonData> _data;
};
