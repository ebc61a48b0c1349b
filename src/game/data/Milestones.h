#pragma once

/// What the player has been shown so far: the tutorial and the rate popup. Kept in the settings store.
class Milestones {
 public:
  /// The values of the tutorial level, which only rises.
  enum TutorialLevel { kNotStarted, kFirstStageWon, kItemsBought, kFinished, kSkipped };

  static int getTutorialLevel();
  static void setTutorialLevel(int level);
  static bool isTutorial() { return getTutorialLevel() < kFinished; }

  /// How many times the rate popup has been opened.
  static int getRateShowings();
  static void countRateShowing();
  /// Whether winning this stage of a zone, counted from 0, brings the rate popup up.
  static bool isRatePopupDue(int stage);
};
