#include "game/ui/SaveRefusal.h"

#include <cstdint>
#include <optional>

#include "engine/files/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Time.h"
#include "engine/threads/MainThread.h"
#include "game/core/GlobalInitFunction.h"
#include "game/core/Utils.h"
#include "game/data/SaveManager.h"
#include "game/data/Texts.h"

namespace {

/// How long a short toast stays on screen, its fading included, on a phone as on the desktop.
constexpr std::uint64_t kNoticeTicks = engine::kTicksPerSecond * 23 / 10;

/// The tick at which the notice was last shown. The host draws the toast where it likes, often outside the scene.
std::optional<std::uint64_t> shownAt;

/// Whether the notice is on screen still, from a change refused a moment before: one start, say, refuses several.
bool isShown() { return shownAt && engine::Director::get().getTickCount() - *shownAt < kNoticeTicks; }

void markShown() { shownAt = engine::Director::get().getTickCount(); }

/// A notice over whatever is shown, since a popup would come between a stage and its result. The save may refuse on a
/// worker, during the start.
void tellRefusal() {
  engine::mainThread::post([] {
    if (isShown()) return;
    markShown();
    Utils::showToast(localized("save_refused"));
  });
}

const GlobalInitFunction listenToRefusals([] { SaveManager::_onRefused = tellRefusal; });
// The settings hold progress too, the tutorial's among them.
const GlobalInitFunction listenToSettingsRefusals([] { engine::settings::_onRefused = tellRefusal; });

}  // namespace

void saveRefusal::markTold() { markShown(); }
