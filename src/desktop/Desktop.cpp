#include "desktop/Desktop.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <random>

#include "engine/app/Platform.h"
#include "engine/audio/Audio.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/Random.h"
#include "engine/files/Files.h"
#include "engine/files/Settings.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr const char* kFullscreenKey = "fullscreen";
constexpr const char* kIcon = "icons/fendrel-64.png";  // which window lists shrink, or show as it is
constexpr int kMouseFinger = 0;

InputDispatcher& input() { return Director::get().getInput(); }

/// By its place on the keyboard, whatever the layout.
std::optional<GameKey> toGameKey(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_LEFT:
    case SDL_SCANCODE_A:
      return GameKey::Left;
    case SDL_SCANCODE_RIGHT:
    case SDL_SCANCODE_D:
      return GameKey::Right;
    case SDL_SCANCODE_DOWN:
    case SDL_SCANCODE_S:
      return GameKey::Down;
    case SDL_SCANCODE_UP:
    case SDL_SCANCODE_W:
      return GameKey::Up;
    case SDL_SCANCODE_SPACE:
      return GameKey::Jump;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT:
      return GameKey::Run;
    case SDL_SCANCODE_Z:
    case SDL_SCANCODE_J:
      return GameKey::Spin;
    case SDL_SCANCODE_X:
    case SDL_SCANCODE_K:
      return GameKey::Action;
    case SDL_SCANCODE_ESCAPE:
      return GameKey::Back;
    default:
      return std::nullopt;
  }
}

/// F11, or Alt with Enter.
bool isFullscreenSwitch(const SDL_Keysym& key) {
  const bool isEnter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
  return key.scancode == SDL_SCANCODE_F11 || (isEnter && (key.mod & KMOD_ALT));
}

std::optional<Key> toEditingKey(SDL_Keycode code) {
  if (code == SDLK_BACKSPACE) return Key::Backspace;
  if (code == SDLK_RETURN || code == SDLK_KP_ENTER) return Key::Enter;
  return std::nullopt;
}

/// From the system's entropy: else every start would draw the same daily tasks, loading picture and gift of gems.
std::uint32_t drawSeed() {
  std::uint32_t seed = 0;
  if (getentropy(&seed, sizeof seed) != 0) seed = std::random_device()();
  return seed;
}

/// An input method that is left on would swallow the keys that play.
void followTextInput() {
  const bool wanted = platform::isTextInputActive();
  if (wanted != static_cast<bool>(SDL_IsTextInputActive())) wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

/// As the player left it.
Window::Mode chosenMode() {
  return settings::getBool(kFullscreenKey, false) ? Window::Mode::Fullscreen : Window::Mode::Shown;
}

/// As its touch screen lists it now: a finger whose lift the system lost, or whose screen is gone, is not there.
bool isListed(TouchFingers::Finger finger) {
  const auto [device, id] = finger;
  for (int i = 0, count = SDL_GetNumTouchFingers(device); i < count; ++i) {
    const SDL_Finger* listed = SDL_GetTouchFinger(device, i);
    if (listed && listed->id == id) return true;
  }
  return false;
}

}  // namespace

Desktop::Desktop(Size windowSize)
    : _host(createApplication()),
      _xFailures([this] { _host.end(); }),
      _window(kTitle, windowSize, _host.getContextAttributes(), chosenMode()) {
  if (const auto icon = Image::decode(files::read(kIcon).value_or(""))) {
    _window.setIcon(*icon);
  } else {
    diagnostics::reportMissing(kIcon);
  }
  audio::openDevice();
  random::seed(drawSeed());
  _host.launch(_window.getPixelSize());
}

void Desktop::run() {
  _pacer.restart();
  while (!Director::get().hasEnded()) {
    if (!_host.isInBackground()) {
      runFrame();
    } else if (SDL_Event event; SDL_WaitEvent(&event)) {
      handle(event);
      _pacer.restart();
    }
  }
}

void Desktop::runFrame() {
  const int ticks = _pacer.waitForTicks();
  followTextInput();
  for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
  liftLostFingers();
  Director& director = Director::get();
  for (int i = 0; i < ticks; ++i) {
    director.tick();
    _keys.update();
  }
  // A change of size draws with the sheets that suit it, whether the whole screen or the window brought it.
  _host.resize(getViewport().size());
  _renderer.render(director.getScene(), winSize(), getViewport());
  _window.present();
}

void Desktop::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return Director::get().end();
    case SDL_WINDOWEVENT:
      return handleWindow(event.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return handleKey(event.key);
    case SDL_TEXTINPUT:
      return input().postText(event.text.text);
    // A touch screen's fingers come as they are, and again as the mouse, which would count them twice.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) return;
      return postMouse(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended, event.button.x,
                       event.button.y);
    case SDL_MOUSEMOTION:
      if (!(event.motion.state & SDL_BUTTON_LMASK) || event.motion.which == SDL_TOUCH_MOUSEID) return;
      return postMouse(TouchPhase::Moved, event.motion.x, event.motion.y);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return handleFinger(event.tfinger);
  }
}

void Desktop::handleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      _host.setInBackground(true);
      return _keys.update();  // ticks stop here, so the keys learn of it now and press again on the way back
    case SDL_WINDOWEVENT_SHOWN:
      _window.takeFocus();
      [[fallthrough]];
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return _host.setInBackground(false);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      _keys.reset();
      _fingers.clear();
      input().cancelAllTouches();
      return _host.setFocused(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return _host.setFocused(true);
  }
}

void Desktop::handleKey(const SDL_KeyboardEvent& event) {
  const bool pressed = event.state == SDL_PRESSED;
  if (isFullscreenSwitch(event.keysym)) {
    if (pressed && !event.repeat) switchFullscreen();
    return;
  }
  if (const auto key = toEditingKey(event.keysym.sym)) return input().postKey(*key, pressed);
  const auto key = toGameKey(event.keysym.scancode);
  const bool isTyping = pressed && key != GameKey::Back && platform::isTextInputActive();
  if (key && !event.repeat && !isTyping) _keys.setHeld(*key, pressed);
}

void Desktop::handleFinger(const SDL_TouchFingerEvent& event) {
  if (event.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse, which is a finger already
  const TouchFingers::Finger finger{event.touchId, event.fingerId};
  const Vec2 pixel = _window.toPixels(Vec2::of(event.x, event.y));
  // A finger that comes down again without having lifted only moves: the game has it down already.
  const auto id = _fingers.move(finger, pixel);
  if (!id) {
    if (event.type != SDL_FINGERDOWN) return;
    if (!postTouch(_fingers.press(finger, pixel), TouchPhase::Began, pixel)) _fingers.lift(finger);
    return;
  }
  if (event.type == SDL_FINGERUP) _fingers.lift(finger);
  postTouch(*id, event.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved, pixel);
}

void Desktop::liftLostFingers() {
  for (const auto& [id, pixel] : _fingers.liftAllBut(isListed)) postTouch(id, TouchPhase::Ended, pixel);
}

void Desktop::switchFullscreen() {
  _window.setFullscreen(!_window.isFullscreen());
  settings::setBool(kFullscreenKey, _window.isFullscreen());
}

void Desktop::postMouse(TouchPhase phase, int x, int y) { postTouch(kMouseFinger, phase, _window.toPixels(x, y)); }

bool Desktop::postTouch(int finger, TouchPhase phase, Vec2 pixel) {
  const Rect viewport = getViewport();
  if (phase == TouchPhase::Began && !viewport.contains(pixel)) return false;
  input().postTouch(finger, phase, (pixel - viewport.origin()) * (winSize().width / viewport.width));
  return true;
}

Rect Desktop::getViewport() const {
  const Size room = _window.getPixelSize();
  const Size shape = Director::get().getView().getFrameSize();
  const Size fitted = shape * std::min(room.width / shape.width, room.height / shape.height);
  const Size size{std::ceil(fitted.width - 0.5f), std::ceil(fitted.height - 0.5f)};
  return Rect::at({std::floor((room.width - size.width) / 2), std::floor((room.height - size.height) / 2)}, size);
}
