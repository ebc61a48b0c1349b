#pragma once

#include "desktop/FramePacer.h"
#include "desktop/GameKeys.h"
#include "desktop/TouchFingers.h"
#include "engine/app/EndSignals.h"
#include "engine/app/Host.h"
#include "engine/app/Window.h"
#include "engine/app/XFailures.h"
#include "engine/input/Listeners.h"
#include "engine/render/Renderer.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_TouchFingerEvent;
struct SDL_WindowEvent;

/// The game in a window, or on the whole screen as the player last chose. It keeps the shape it started with, between
/// black bars if need be. The mouse and each finger on a touch screen are fingers of the game. However it ends, by the
/// window's close, a signal of the system's or the loss of the X server, the game's own end stores what waits.
class Desktop {
 public:
  static constexpr const char* kTitle = "Super Fendrel";

  /// The size of the window, whether it starts in one or goes back to one. Throws FolderInUse, having read nothing in
  /// the data folder, when another program holds it.
  explicit Desktop(engine::Size windowSize);

  /// Until the window is closed or the game ends.
  void run();
  /// Waits until a tick is due, plays it and draws.
  void runFrame();
  GameKeys& getKeys() { return _keys; }
  const engine::Window& getWindow() const { return _window; }
  /// Where the game lies in the window, in pixels.
  engine::Rect getViewport() const;

 private:
  void handle(const SDL_Event& event);
  void handleWindow(const SDL_WindowEvent& event);
  void handleKey(const SDL_KeyboardEvent& event);
  void handleFinger(const SDL_TouchFingerEvent& event);
  /// A finger that its touch screen no longer lists has left it, whether or not the system said so.
  void liftLostFingers();
  /// Between the window and the whole screen, for this run and the next.
  void switchFullscreen();
  void postMouse(engine::TouchPhase phase, int x, int y);
  /// False for a finger that comes down outside the game, which then never counts.
  bool postTouch(int finger, engine::TouchPhase phase, engine::Vec2 pixel);

  engine::EndSignals _signals;  // before SDL starts
  engine::Host _host;
  engine::XFailures _xFailures;  // before the window is made
  engine::Window _window;
  engine::Renderer _renderer;
  FramePacer _pacer;
  GameKeys _keys;
  TouchFingers _fingers;
};
