#pragma once

#include "desktop/FramePacer.h"
#include "desktop/GameKeys.h"
#include "engine/app/Host.h"
#include "engine/app/Window.h"
#include "engine/input/Listeners.h"
#include "engine/render/Renderer.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;

/// The game in a window. It keeps the shape it started with, between black bars if need be; the mouse is a finger.
class Desktop {
 public:
  explicit Desktop(engine::Size windowSize);

  /// Until the window is closed or the game ends.
  void run();
  /// Waits until a tick is due, plays it and draws.
  void runFrame();
  GameKeys& getKeys() { return _keys; }

 private:
  void handle(const SDL_Event& event);
  void handleWindow(const SDL_WindowEvent& event);
  void handleKey(const SDL_KeyboardEvent& event);
  void postMouse(engine::TouchPhase phase, int x, int y);
  /// Where the game lies in the window, in pixels.
  engine::Rect getViewport() const;

  engine::Host _host;
  engine::Window _window;
  engine::Renderer _renderer;
  FramePacer _pacer;
  GameKeys _keys;
};
