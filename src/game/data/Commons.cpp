#include "game/data/Commons.h"

#include <charconv>
#include <utility>

#include "engine/base/Calendar.h"
#include "game/core/SoundUtils.h"
#include "game/data/Amounts.h"
#include "game/data/CurrencyCounters.h"
#include "game/data/SaveManager.h"

namespace {

void showBalance(SaveKey key, int amount) {
  key == SaveKey::Gold ? Commons::updateGoldText(amount) : Commons::updateGemText(amount);
}

int changeBalance(SaveKey key, const char* currency, int delta) {
  SaveManager& save = *SaveManager::_singleton;
  // Alone, a gain is earned and a spending paid for; within a purchase or a reward, that decides.
  const SaveManager::Transaction change(delta >= 0 ? SaveManager::Change::Earned : SaveManager::Change::Paid);
  const int before = save.getInt(key);
  const int balance = changedAmount(before, delta);
  save.setInt(key, balance);
  // Worked out from the fallback: not stored, and nothing to report or undo.
  if (save.isUnreadable(key)) return balance;
  // The caller may show the new balance before it is known to be saved.
  change.onRollBack([key, before] { showBalance(key, before); });
  if (Commons::_onCurrencyChanged) change.onCommit([currency, delta] { Commons::_onCurrencyChanged(currency, delta); });
  return balance;
}

/// The local year and day of the year, which sort as dates do.
std::pair<int, int> dayOf(std::time_t time) {
  const std::tm local = engine::calendar::toLocal(time);
  return {local.tm_year, local.tm_yday};
}

}  // namespace

int Commons::addGold(int delta) { return changeBalance(SaveKey::Gold, "gold", delta); }

int Commons::addGem(int delta) { return changeBalance(SaveKey::Gem, "gem", delta); }

bool Commons::claimReward(RewardType type, int amount) {
  // Within the claim's transaction: the sound goes with a reward that stands.
  const SaveManager::Transaction reward(SaveManager::Change::Earned);
  if (type == RewardType::Gold || type == RewardType::Gem) {
    const SaveKey key = type == RewardType::Gold ? SaveKey::Gold : SaveKey::Gem;
    const int balance = type == RewardType::Gold ? addGold(amount) : addGem(amount);
    if (SaveManager::_singleton->isUnreadable(key)) return false;
    showBalance(key, balance);
  }
  reward.onCommit([] { SoundUtils::playSound("sfx/sfx_get_daylyreward.mp3"); });
  return true;
}

bool Commons::checkDailyReward() {
  SaveManager& save = *SaveManager::_singleton;
  const std::string text = save.getString(SaveKey::DailyRewardTime);
  // A save that cannot be read now tells nothing of the day: no second reward, and today's tasks are kept.
  if (save.isUnreadable(SaveKey::DailyRewardTime)) return false;
  std::time_t lastClaim = 0;
  // A time that is not a number, which only a damaged save holds, counts as no claim instead of stopping the game.
  const bool everClaimed = std::from_chars(text.data(), text.data() + text.size(), lastClaim).ec == std::errc();
  return !everClaimed || dayOf(lastClaim) < dayOf(engine::calendar::now());
}

void Commons::updateGoldText(int amount) {
  if (CurrencyCounters::_shown) CurrencyCounters::_shown->updateGoldText(amount);
}

void Commons::updateGemText(int amount) {
  if (CurrencyCounters::_shown) CurrencyCounters::_shown->updateGemText(amount);
}
