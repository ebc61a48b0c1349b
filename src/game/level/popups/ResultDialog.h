#pragma once

#include "game/ui/BaseLayer.h"
#include "sdk/cloud/Parameter.h"

/// What the popups at the end of a stage share: every button reports the run and leaves, and an ad may follow.
class ResultDialog : public BaseLayer {
 public:
  /// What is reported with the player's choice. The time is in seconds.
  void setReport(float playTime, sdk::Parameters parameters);

  bool isPopup() const override { return true; }

 protected:
  /// As analytics numbers them.
  enum class Choice { Next = 1, Replay = 2, Shop = 6, Map = 7, Home = 8 };

  explicit ResultDialog(bool won) : _won(won) {}

  /// Both return the button.
  engine::Button* offerReplay(std::string_view buttonName);
  /// `open` runs once the menus have been loaded.
  engine::Button* offerMenu(std::string_view buttonName, Choice choice, const std::function<void()>& open);
  void onRemoved() override;

 private:
  engine::Button* offer(std::string_view buttonName, Choice choice, std::function<void()> leave);
  void sendAnalyticsEvent(Choice choice) const;

  bool _won;
  float _playTime = 0;
  sdk::Parameters _parameters;
};
