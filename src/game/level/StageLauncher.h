#pragma once

#include <functional>

class GameLayer;

/// Makes a new scene of the current stage the whole layer stack, with no loading screen.
///
/// A stage that cannot be built leads back to the stage map with a message, and standard error names its file.
void launchStage();
/// The same with a kind of scene that `newScene` creates.
void launchStage(const std::function<GameLayer*()>& newScene);
