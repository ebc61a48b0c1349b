#pragma once

#include "game/ui/BaseLayer.h"

/// The offer to go on after the last life, for an extra-life item. It runs exactly one of its two callbacks, in the
/// tick after it has closed at the latest.
class TryAgainDialog : public BaseLayer {
 public:
  static bool ownsExtraLife();

  bool init(std::function<void()> onContinue, std::function<void()> onGiveUp);

  const char* getSceneName() const override { return "TryAgainDialog"; }
  bool isPopup() const override { return true; }
  bool isBannerEnabled() const override { return true; }

 protected:
  /// As analytics numbers them.
  enum class Choice { Video = 3, ExtraLife, GiveUp };

  /// Which offer this is, in the names of its report.
  virtual const char* getChanceName() const { return "last_chance_state"; }
  void sendAnalyticsEvent(Choice choice) const;
  /// Continues.
  void resetGame() { close(_onContinue); }

  bool _chosen = false;  ///< a video is playing or has paid, so no other button may act

 private:
  void tryagainButtonHandler();
  void exitButtonHandler();
  void close(const std::function<void()>& callback);

  std::function<void()> _onContinue;
  std::function<void()> _onGiveUp;
};
