#pragma once

#include <string>

#include "game/core/Prelude.h"

/// The offer of a few gems for watching a video, so many times a day. It is the animated face of a button.
///
///     button->setOnClick([offer = FreeGemVideo::addOver(*button, getSceneName())] { offer->propose(); });
class FreeGemVideo : public Node {
 public:
  static constexpr int kRewardedSlot = 1;

  /// Adds the face to the button's parent. Both are hidden once today's videos are used up.
  static FreeGemVideo* addOver(Node& button, std::string screenName);
  /// Restores the day's allowance.
  static void refill();

  FreeGemVideo(Node& button, std::string screenName);

  /// Announces the video and shows it, or says that there is none.
  void propose();

 private:
  /// Pays for a video watched to its end, on the home screen or the stage map.
  void onFreeGemVideoRewarded();
  void hideIfUsedUp();

  RefPtr<Node> _button;
  std::string _screenName;  // for analytics
};
