/*
 * Writes a stage's current figures into nodes that the layout already holds. The constructor looks
 * these nodes up once and keeps plain pointers, so they must outlive the header.
 */
#include "game/level/StageHeader.h"

#include "engine/nodes/Sprite.h"
#include "engine/text/TextNode.h"
#include "game/ui/BaseLayer.h"

namespace {
constexpr float kBarLength = 334;
constexpr float kLifeIconScale = 0.55f;
constexpr Vec2 kFirstLifeIcon{0, 560};
constexpr Vec2 kLifeIconStep{0, -50};
}  // namespace

StageHeader::StageHeader(const BaseLayer& stage, bool hasBoss)
    : _goldLabel(stage.require<engine::TextNode>("goldLabel")),
      _scoreLabel(stage.require<engine::TextNode>("scoreLabel")),
      _timeLabel(stage.require<engine::TextNode>("timeLabel")),
      _runnerIcon(stage.require("imgRunner")),
      _lifeIcons(stage.findDescendant("leftLayer")),
      _barMiddle(stage.require("ingame_line_map")->getPosition().x) {
  stage.require("imgIcBoss")->setVisible(hasBoss);
}

void StageHeader::showGold(std::optional<int> gold) { _goldLabel->setText(gold ? std::to_string(*gold) : ""); }

void StageHeader::showScore(int score) { _scoreLabel->setText(std::to_string(score)); }

// Rounds to the nearest second, so 59.4 reads "59 s" and 59.5 reads "60 s". The text is set only
// when that number changes; the initial -1 lets a first 0 through.
void StageHeader::showTime(float seconds) {
  const long whole = std::lround(seconds);
  if (std::exchange(_shownSeconds, whole) != whole) _timeLabel->setText(format("%ld s", whole));
}

void StageHeader::showLives(int lives) {
  if (!_lifeIcons) return;
  _lifeIcons->removeAllChildren();
  // Three lives give two icons, at heights 560 and 510; one life or none leaves the column empty.
  for (int i = 0; i < lives - 1; ++i) {
    Node* icon = _lifeIcons->createChild<engine::Sprite>("ingame_life_icon");
    icon->setScale(kLifeIconScale);
    icon->setPosition(kFirstLifeIcon + kLifeIconStep * static_cast<float>(i));
  }
}

void StageHeader::showProgress(float progress) {
  // The bar reaches 167 to either side of its middle, so 0.5 lands on the middle itself. Progress
  // is not clamped here.
  _runnerIcon->setPositionX(_barMiddle - kBarLength / 2 + kBarLength * progress);
}
