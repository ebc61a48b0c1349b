#pragma once

namespace engine {

/// While it lives, the program holds a connection of its own to the X display, if there is one. An X server resets once
/// its last client has left, and refuses clients meanwhile: where the game's video is its only client, a restart of the
/// video would find no server.
class XServerHold {
 public:
  XServerHold();
  ~XServerHold();
  XServerHold(const XServerHold&) = delete;
  XServerHold& operator=(const XServerHold&) = delete;

 private:
  void* _display;  // Xlib's, whose header this one leaves out for its macros
};

}  // namespace engine
