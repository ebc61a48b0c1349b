#include "support/GameTest.h"

#include "game/core/SearchPaths.h"

GameTest::GameTest() { addAssetSearchPaths(); }
