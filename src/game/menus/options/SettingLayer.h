#pragma once

#include "game/ui/BaseLayer.h"

/// The switches for sound and music, and the choice between the direction pad and the stick.
class SettingLayer : public BaseLayer {
 public:
  bool init();

  const char* getSceneName() const override { return "Setting"; }
  bool isPopup() const override { return true; }

 protected:
  virtual void sendAnalyticsControllerEvent(int controlType);

 private:
  void addControlButton(int controlType, Node& border);
};
