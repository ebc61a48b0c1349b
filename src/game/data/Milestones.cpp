/*
 * Keeps two counters in the settings store and reads them afresh on each call, so no copy in
 * memory can go stale; absent entries count as kNotStarted and 0.
 */
#include "game/data/Milestones.h"

#include "engine/files/Settings.h"

namespace {

constexpr const char* kTutorialKey = "current_tutorial";
constexpr const char* kRateKey = "rate_dialog_show";
// Counted from 0, so a zone's fifth stage.
constexpr int kBossStage = 4;

}  // namespace

int Milestones::getTutorialLevel() { return engine::settings::getInt(kTutorialKey, kNotStarted); }

void Milestones::setTutorialLevel(int level) { engine::settings::setInt(kTutorialKey, level); }

int Milestones::getRateShowings() { return engine::settings::getInt(kRateKey, 0); }

void Milestones::countRateShowing() { engine::settings::setInt(kRateKey, getRateShowings() + 1); }

bool Milestones::isRatePopupDue(int stage) { return stage == kBossStage && getRateShowings() == 0; }
