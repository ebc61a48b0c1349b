#pragma once

/// What the player has done in one run of a stage. A respawn resets none of it.
struct StageTally {
  int score = 0;
  int coins = 0;
  int kills = 0;
  int deaths = 0;
  bool lifeUpTaken = false;
  float playTime = 0;      ///< seconds for which the stage has run
  float timerElapsed = 0;  ///< seconds for which its countdown has
};
