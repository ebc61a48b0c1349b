#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class Label;
class ProgressBar;
}  // namespace engine

namespace sdk::java {

/// The desktop's full-screen ad: a poster that counts down and closes itself. Its button "adClose" and the Back key
/// close it early. The game stands still beneath it, as it would behind a phone's ad.
class AdCard : public engine::Node {
 public:
  enum class Kind { Interstitial, Rewarded };

  /// `onClosed` runs once, however the card goes, and is told whether the countdown had ended.
  bool init(Kind kind, std::function<void(bool watched)> onClosed);

 protected:
  void onRemoved() override;

 private:
  void freezeScene();
  void blockInput();
  void addCountdown(engine::Node& poster, const std::string& caption);
  void addCloseButton(engine::Node& poster);
  void showProgress(float progress, float seconds);
  void finish(const std::string& caption);

  std::function<void(bool)> _onClosed;
  std::vector<engine::RefPtr<engine::Node>> _frozen;
  engine::ProgressBar* _bar = nullptr;
  engine::Label* _secondsLeft = nullptr;
  engine::Label* _caption = nullptr;
  bool _watched = false;
};

}  // namespace sdk::java
