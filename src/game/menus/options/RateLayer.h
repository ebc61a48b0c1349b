#pragma once

#include <array>

#include "game/ui/BaseLayer.h"

class RateLayer1;

/// Asks for a rating. It holds two pages and shows one: the stars, then what could be better.
class RateLayer : public BaseLayer {
 public:
  enum Page { kStarsPage, kReasonsPage, kPageCount };

  /// How many times the popup has been opened.
  static int getShowed();

  /// `onClosed` runs as the popup leaves the scene.
  bool init(std::function<void()> onClosed = {});

  const char* getSceneName() const override { return "Rate"; }
  bool isPopup() const override { return true; }

  void selectLayer(Page page, int stars);

 protected:
  void onRemoved() override;

 private:
  std::array<RateLayer1*, kPageCount> _pages{};
  std::function<void()> _onClosed;
};
