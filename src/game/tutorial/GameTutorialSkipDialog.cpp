/*
 * Asks whether to skip the tutorial: a yes stores that, then closes this dialog before hiding the
 * lesson, which has to be the top layer to be found.
 */
#include "game/tutorial/GameTutorialSkipDialog.h"

#include "game/data/Milestones.h"
#include "game/tutorial/TutorialDialog.h"
#include "game/ui/LayerManager.h"

bool GameTutorialSkipDialog::init() {
  if (!BaseLayer::init()) return false;
  onClick("btnContinue", [] { layers().popLayer(); });
  onClick("btnYes", [] {
    Milestones::setTutorialLevel(Milestones::kSkipped);
    layers().popLayer();
    if (auto* step = dynamic_cast<TutorialDialog*>(layers().getTopLayer())) step->hideDialog();
  });
  return true;
}
