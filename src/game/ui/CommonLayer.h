#pragma once

#include "game/data/CurrencyCounters.h"
#include "game/ui/BaseLayer.h"

/// The menu shell: the one stacked layer behind home, the stage map, the shop and the inventory. It shows one of them
/// at a time, with the gold and gem counters and a back button around it.
class CommonLayer : public BaseLayer, public CurrencyCounters {
 public:
  /// The live shell, or null.
  static inline CommonLayer* _instance = nullptr;

  ~CommonLayer() override { retire(); }

  /// Opens on the home screen, and starts the menu music.
  bool init();

  const char* getSceneName() const override { return "Common"; }
  bool isBannerEnabled() const override { return _screen && _screen->isBannerEnabled(); }

  /// Shows the screen in place of the present one. Null is ignored.
  void goScene(BaseLayer* screen);
  BaseLayer* getScreen() const { return _screen; }

  void updateGoldText(std::optional<int> amount) override { showAmount("txtGold", amount); }
  void updateGemText(std::optional<int> amount) override { showAmount("txtGem", amount); }

 protected:
  void onRemoved() override { retire(); }

 private:
  void wireCounter(std::string_view buttonName, std::string_view backgroundName);
  /// Shows nothing for a balance that cannot be read now, and reads the balances again in a while.
  void showAmount(std::string_view labelName, std::optional<int> amount);
  void showBalances();
  void leaveScreen();
  void retire() const;

  Node* _sceneNode = nullptr;
  Node* _currenciesNode = nullptr;
  Node* _homeBackground = nullptr;
  BaseLayer* _screen = nullptr;
};
