#include "game/data/Commons.h"

#include <charconv>
#include <utility>

#include "engine/base/Calendar.h"
#include "game/core/SoundUtils.h"
#include "game/data/Amounts.h"
#include "game/data/CurrencyCounters.h"
#include "game/data/SaveManager.h"

namespace {

void showBalance(SaveKey key, std::optional<int> amount) {
  key == SaveKey::Gold ? Commons::updateGoldText(amount) : Commons::updateGemText(amount);
}

Commons::Outcome changeBalance(SaveKey key, int delta) {
  SaveManager& save = *SaveManager::_singleton;
  // Alone, a gain is earned and a spending paid for; within a purchase or a reward, that decides.
  const SaveManager::Transaction change(delta >= 0 ? SaveManager::Change::Earned : SaveManager::Change::Paid);
  const std::optional<int> before = save.readInt(key);
  // Nothing worked out from the fallback is stored, reported or undone.
  if (!before) return Commons::Outcome::Unread;
  const std::optional<int> balance = changedAmount(*before, delta);
  if (!balance) return Commons::Outcome::Full;
  save.setInt(key, *balance);
  showBalance(key, *balance);
  change.onRollBack([key, before] { showBalance(key, before); });
  if (Commons::_onCurrencyChanged) {
    change.onCommit([key, delta] { Commons::_onCurrencyChanged(key == SaveKey::Gold ? "gold" : "gem", delta); });
  }
  return Commons::Outcome::Made;
}

/// The local year and day of the year, which sort as dates do.
std::pair<int, int> dayOf(std::time_t time) {
  const std::tm local = engine::calendar::toLocal(time);
  return {local.tm_year, local.tm_yday};
}

}  // namespace

std::optional<int> Commons::getBalance(SaveKey currency) { return SaveManager::_singleton->readInt(currency); }

Commons::Funds Commons::checkFunds(SaveKey currency, int price) {
  const std::optional<int> balance = getBalance(currency);
  if (!balance) return Funds::Unread;
  return *balance >= price ? Funds::Enough : Funds::TooFew;
}

Commons::Outcome Commons::addGold(int delta) { return changeBalance(SaveKey::Gold, delta); }

Commons::Outcome Commons::addGem(int delta) { return changeBalance(SaveKey::Gem, delta); }

Commons::Outcome Commons::earn(SaveKey currency, int gain) {
  const Outcome outcome = changeBalance(currency, gain);
  if (outcome == Outcome::Unread) SaveManager::_singleton->addWhenReadable(currency, gain);
  return outcome == Outcome::Unread ? Outcome::Owed : outcome;
}

Commons::Outcome Commons::claimReward(RewardType type, int amount) {
  // Within the claim's transaction: the sound goes with a reward that stands.
  const SaveManager::Transaction reward(SaveManager::Change::Earned);
  if (type == RewardType::Gold || type == RewardType::Gem) {
    const Outcome outcome = type == RewardType::Gold ? addGold(amount) : addGem(amount);
    if (outcome != Outcome::Made) return outcome;
  }
  reward.onCommit([] { SoundUtils::playSound("sfx/sfx_get_daylyreward.mp3"); });
  return Outcome::Made;
}

bool Commons::checkDailyReward() {
  // A save that cannot be read now tells nothing of the day: no second reward, and today's tasks are kept.
  const std::optional<std::string> text = SaveManager::_singleton->readString(SaveKey::DailyRewardTime);
  if (!text) return false;
  std::time_t lastClaim = 0;
  // A time that is not a number, which only a damaged save holds, counts as no claim instead of stopping the game.
  const bool everClaimed = std::from_chars(text->data(), text->data() + text->size(), lastClaim).ec == std::errc();
  return !everClaimed || dayOf(lastClaim) < dayOf(engine::calendar::now());
}

void Commons::updateGoldText(std::optional<int> amount) {
  if (CurrencyCounters::_shown) CurrencyCounters::_shown->updateGoldText(amount);
}

void Commons::updateGemText(std::optional<int> amount) {
  if (CurrencyCounters::_shown) CurrencyCounters::_shown->updateGemText(amount);
}
