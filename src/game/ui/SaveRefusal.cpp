#include "engine/threads/MainThread.h"
#include "game/core/GlobalInitFunction.h"
#include "game/core/Utils.h"
#include "game/data/SaveManager.h"
#include "game/data/Texts.h"

namespace {

/// A notice over whatever is shown, since a popup would come between a stage and its result. The save may refuse on a
/// worker, during the start.
void tellRefusal() {
  engine::mainThread::post([] { Utils::showToast(localized("save_refused")); });
}

const GlobalInitFunction listenToRefusals([] { SaveManager::_onRefused = tellRefusal; });

}  // namespace
