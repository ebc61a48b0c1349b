/*
 * Adds the game's search paths for the current view, after the base constructor has brought the
 * engine up.
 */
#include "support/GameTest.h"

#include "engine/scene/Director.h"
#include "game/core/SearchPaths.h"

GameTest::GameTest() { addAssetSearchPaths(engine::Director::get().getView()); }
