#include "game/menus/daily/DailyRewardLayer.h"

#include "engine/actions/Actions.h"
#include "engine/base/Calendar.h"
#include "game/data/Commons.h"
#include "game/data/ConfigManager.h"
#include "game/data/SaveManager.h"
#include "game/data/Texts.h"
#include "game/menus/MenuParts.h"

namespace {

constexpr Vec2 kSlotPositions[] = {{-360, 71},   {-125, 71},  {110, 71},  {344, 71},
                                   {-247, -170}, {-13, -170}, {222, -170}};
constexpr Vec2 kIconPosition{110, 123};
constexpr Vec2 kTickPosition{110, 80};
constexpr menu::TextLook kDayLook{{110, 206}, 25, {216, 127, 69}};
constexpr menu::TextLook kAmountLook{{110, 30}, 25, {255, 212, 42}};

constexpr float kGlowDegreesPerSecond = 80;
constexpr float kGlowFadeSeconds = 0.5f;
constexpr std::uint8_t kGlowDimmest = 100;
constexpr float kStampSeconds = 0.3f;
constexpr float kStampScale = 3;
constexpr const char* kTickName = "tick";

RewardType typeOf(const Config& reward) { return static_cast<RewardType>(reward.getInt("rewardType")); }

void shimmer(Node& glow) {
  glow.runAction(act::forever(act::rotateBy(1, kGlowDegreesPerSecond)));
  glow.runAction(
      act::forever(act::sequence(act::fadeTo(kGlowFadeSeconds, kGlowDimmest), act::fadeIn(kGlowFadeSeconds))));
}

void stamp(Node& tick) {
  tick.setScale(kStampScale);
  tick.runAction(act::sequence(act::delay(kStampSeconds), act::show(), act::scaleTo(kStampSeconds, 1)));
}

}  // namespace

bool DailyRewardLayer::init() {
  BaseLayer::init();
  const std::vector<Config>& rewards = ConfigManager::_singleton->getConfig(ConfigType::DailyRewards).getItems();
  const int days = static_cast<int>(std::min(rewards.size(), std::size(kSlotPositions)));
  const std::optional<int> day = SaveManager::_singleton->readInt(SaveKey::DailyRewardDay);
  _day = day.value_or(0);
  // A day that could not be read is not built on.
  const bool claimDue = Commons::checkDailyReward() && day;
  if (claimDue && (_day < 0 || _day >= days)) _day = 0;

  Node* popup = require("popupNode");
  std::vector<Node*> slots;
  for (int index = 0; index < days; ++index) {
    slots.push_back(addItem(index, rewards[index]));
    slots.back()->setPosition(kSlotPositions[index]);
    popup->addChild(slots.back());
  }
  // Once every slot is built.
  if (claimDue && _day < days && claim(rewards[_day])) {
    slots[_day]->setZOrder(1);
    stamp(*slots[_day]->getChild(kTickName));
  }
  return true;
}

Node* DailyRewardLayer::addItem(int index, const Config& reward) {
  const std::string currency = typeOf(reward) == RewardType::Gem ? "gem" : "gold";
  auto* slot = create<engine::ImageView>("dailyreward_bg_item_" + currency);
  shimmer(*menu::addImage(*slot, "dailyreward_ic_effect", kIconPosition));
  menu::addImage(*slot, "dailyreward_ic_" + currency, kIconPosition);
  menu::addText(*slot, localized("Day %d", index + 1), kDayLook);
  menu::addText(*slot, format("x%d", reward.getInt("rewardValue")), kAmountLook);
  Node* tick = menu::addImage(*slot, "dailyreward_ic_complete", kTickPosition);
  tick->setName(kTickName);
  tick->setVisible(index < _day);
  return slot;
}

bool DailyRewardLayer::claim(const Config& reward) {
  // The reward and its stamp together: kept until the file takes them, should it refuse them now.
  // Before the transaction, which may still end as this returns.
  bool stands = false;
  SaveManager::Transaction claim(SaveManager::Change::Earned);
  claim.onCommit([&stands] { stands = true; });
  // A reward that cannot be given whole, to a balance that could not be read or is at its largest, is refused: then
  // the day is not stamped, and stays due.
  const RewardType type = typeOf(reward);
  const SaveKey currency = type == RewardType::Gem ? SaveKey::Gem : SaveKey::Gold;
  const Commons::Outcome outcome = Commons::claimReward(type, reward.getInt("rewardValue"));
  if (outcome != Commons::Outcome::Made) {
    runAction(act::call([outcome, currency] { menu::tellOutcome(outcome, currency); }));
    return false;
  }
  SaveManager::_singleton->setString(SaveKey::DailyRewardTime, std::to_string(engine::calendar::now()));
  SaveManager::_singleton->setInt(SaveKey::DailyRewardDay, _day + 1);
  claim.commit();
  return stands;
}
