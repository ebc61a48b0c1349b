#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/threads/MainThread.h"
#include "game/core/GlobalInitFunction.h"
#include "game/core/Utils.h"
#include "game/data/SaveManager.h"
#include "game/data/Texts.h"

namespace {

/// Whether the notice is on screen still, from a change refused a moment before: one start, say, refuses several.
bool isShown(const std::string& notice) {
  const engine::Scene* scene = engine::Director::get().getScene();
  if (!scene) return false;
  for (const engine::Node* child : scene->getChildren()) {
    const auto* label = dynamic_cast<const engine::Label*>(child);
    if (label && label->getText() == notice) return true;
  }
  return false;
}

/// A notice over whatever is shown, since a popup would come between a stage and its result. The save may refuse on a
/// worker, during the start.
void tellRefusal() {
  engine::mainThread::post([] {
    const std::string notice = localized("save_refused");
    if (!isShown(notice)) Utils::showToast(notice);
  });
}

const GlobalInitFunction listenToRefusals([] { SaveManager::_onRefused = tellRefusal; });

}  // namespace
