#pragma once

#include "game/ui/BaseLayer.h"

/// The title screen. It loads the game's data behind its picture, and then takes a tap.
class StartLayer : public BaseLayer {
 public:
  /// Reads the save and every data file. On the worker, while nothing else uses them.
  static void initConfig();
  /// Whether the data has loaded, so that the save is the main thread's from now on.
  static bool hasLoadedData() { return _dataLoaded; }

  bool init();

  const char* getSceneName() const override { return "Start"; }
  /// Whether a tap would start the game.
  bool isReady() const { return _startGroup->isVisible(); }

 private:
  Node* addLoadingGroup();
  Node* addStartGroup();
  void startLoading();
  void onDataLoaded();
  void nextStep();

  Node* _loadingGroup = nullptr;
  Node* _startGroup = nullptr;
  int _loadsPending = 0;
  static inline bool _dataLoaded = false;
};
