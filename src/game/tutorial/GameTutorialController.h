#pragma once

#include "game/core/ControlEvent.h"
#include "game/tutorial/TutorialDialog.h"

/// A step that teaches a control of the stage by showing a copy of it. It closes at a touch on a copied button, which
/// does nothing else, or as soon as the hero is steered.
class GameTutorialController : public TutorialDialog, public EventHandler {
 public:
  ~GameTutorialController() override { stopListening(); }

  /// There must be a stage on the layer stack.
  bool init();
  void handleEvent(pel::Event*) override { close(); }

 protected:
  void onRemoved() override { stopListening(); }

  /// Controls are named by their stem, such as "jump" for "jumpButton". Each of these adds a finger.
  void teachPad();
  void teachButton(const std::string& control, Vec2 fingerOffset);
  void pointAtButton(const std::string& control, Vec2 fingerOffset);

 private:
  void stopListening();
  /// In the window; the origin if the stage has no such control.
  Vec2 findControl(std::string_view name) const;

  const Node* _controlNode = nullptr;
};
