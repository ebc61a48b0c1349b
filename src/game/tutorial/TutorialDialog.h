#pragma once

#include <string>

#include "game/ui/BaseLayer.h"

/// The frame of every step of the tutorial: a veil, a skip button, and a speech bubble and a finger to explain with.
class TutorialDialog : public BaseLayer {
 public:
  bool init();

  const char* getSceneName() const override { return "TutorialDialog"; }
  bool isPopup() const override { return true; }
  bool onBackPressed() override { return true; }

  /// Closes the step if it is the top layer, and otherwise does nothing.
  virtual void hideDialog();

 protected:
  /// Whether a finger at a point of the window is kept from the screen beneath.
  virtual bool blocksAt(Vec2 /*location*/) const { return _blocking; }
  virtual void onTouchBlocked() {}

  /// Closes the step now or, if it is covered, as soon as it is the top layer again.
  void close();
  void closeAfter(float seconds);
  /// For steps that point at something on the right.
  void moveSkipButtonLeft();

  void addBubble(const std::string& textKey, Vec2 position);
  enum class Pointing { Down, Up };
  void addFinger(Vec2 position, Pointing pointing = Pointing::Down);
  /// Lays a working copy of a button of another layer exactly over it, above the veil.
  engine::Button* addCopy(const engine::Button& original);

  /// How far the middle of the window is from that of the canvas that screens are designed on.
  static Vec2 getCanvasOffset();

  bool _blocking = true;

 private:
  void addSkipButton();

  Node* _skipButton = nullptr;
};
