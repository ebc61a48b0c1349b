#pragma once

#include <optional>

#include "game/core/Prelude.h"

class BaseLayer;

namespace engine {
class TextNode;
}

/// The read-outs of a stage's layout: gold, score, time, lives and the way still to go.
class StageHeader {
 public:
  /// The layout must have been built into the stage.
  StageHeader(const BaseLayer& stage, bool hasBoss);

  /// Nothing while the balance cannot be read.
  void showGold(std::optional<int> gold);
  void showScore(int score);
  void showTime(float seconds);
  /// The life in play has no icon.
  void showLives(int lives);
  /// From 0 at the start to 1 at the goal.
  void showProgress(float progress);

 private:
  engine::TextNode* _goldLabel;
  engine::TextNode* _scoreLabel;
  engine::TextNode* _timeLabel;
  Node* _runnerIcon;
  Node* _lifeIcons;  // null when the layout shows no lives
  float _barMiddle;
  long _shownSeconds = -1;
};
