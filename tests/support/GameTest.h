#pragma once

#include "game/core/Prelude.h"
#include "support/EngineTest.h"

/// An EngineTest that finds the shipped assets by the names the game uses.
class GameTest : public EngineTest {
 protected:
  GameTest();
};
