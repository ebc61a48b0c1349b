// The desktop program's window, run in the test's own process so that it can look inside, and fed with events as the
// system would send them.
#include <GLES2/gl2.h>
#include <SDL.h>
#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <vector>

#include "Shell.h"
#include "desktop/Desktop.h"
#include "desktop/KeyTargets.h"
#include "engine/base/Format.h"
#include "engine/files/Files.h"
#include "engine/files/Settings.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Reach.h"
#include "engine/widgets/Widget.h"
#include "game/data/Milestones.h"
#include "game/level/GameLayer.h"
#include "game/level/StageMap.h"
#include "game/stages/StageManager.h"
#include "game/ui/LayerManager.h"
#include "game/ui/LoadingLayer.h"
#include "game/ui/Navigation.h"
#include "game/ui/UIElement.h"
#include "playtest/StageEntry.h"
#include "support/Paths.h"

// Last, for its macros.
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

// The touch screens, as the system lists the fingers on them. None is real here, so these take the place of SDL's own
// in this program, and the test keeps the lists as the system would from the events that it sends.
namespace {
std::map<SDL_TouchID, std::vector<SDL_Finger>> listedFingers;
}

extern "C" int SDL_GetNumTouchFingers(SDL_TouchID device) {
  const auto found = listedFingers.find(device);
  return found == listedFingers.end() ? 0 : static_cast<int>(found->second.size());
}

extern "C" SDL_Finger* SDL_GetTouchFinger(SDL_TouchID device, int index) {
  return index < SDL_GetNumTouchFingers(device) ? &listedFingers[device][index] : nullptr;
}

namespace engine {

void PrintTo(const Rect& rect, std::ostream* out) {
  *out << rect.width << 'x' << rect.height << '+' << rect.x << '+' << rect.y;
}
void PrintTo(const Size& size, std::ostream* out) { *out << size.width << 'x' << size.height; }

}  // namespace engine

namespace {

using engine::Rect;
using engine::Size;
using engine::Vec2;

constexpr const char* kOwnDisplay = "FENDREL_TEST_ON_OWN_DISPLAY";
constexpr Size kWindow{640, 360};
constexpr Size kScreen{800, 600};
constexpr Size kFineScreen{1920, 1080};  // one and a half times the design
constexpr int kPatience = 1200;          // frames

/// Plays the running test again in a process of its own on a fresh X server of that size with no window manager, and
/// with a data folder of its own, with the environment's settings before it.
void playOnOwnDisplay(Size screen, const std::string& settings = "") {
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  const std::string command =
      settings + ' ' + kOwnDisplay + "=1 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 " +
      std::to_string(static_cast<int>(screen.width)) + 'x' + std::to_string(static_cast<int>(screen.height)) + "x24' " +
      kPrograms.native() + "/hosts_tests --gtest_filter=" + test.test_suite_name() + '.' + test.name();
  check({command.c_str(), 0, "[  PASSED  ] 1 test"});
}

/// True in a process of the test's own on a fresh X server, of 800x600 unless the test says otherwise. A test calls it
/// first and, where it is false, stops: it has just been played in such a process.
bool isOnOwnDisplay(Size screen = kScreen) {
  if (std::getenv(kOwnDisplay)) return true;
  playOnOwnDisplay(screen);
  return false;
}

void runUntil(Desktop& desktop, const std::function<bool()>& condition) {
  for (int frame = 0; !condition(); ++frame) {
    ASSERT_LT(frame, kPatience) << "waited in vain";
    desktop.runFrame();
  }
}

void runFrames(Desktop& desktop, int frames) {
  for (int frame = 0; frame < frames; ++frame) desktop.runFrame();
}

float heroX() { return GameLayer::find()->getMap()->getPlayer()->getPosition().x; }
float heroY() { return GameLayer::find()->getMap()->getPlayer()->getPosition().y; }

/// Plays the short test course as the first stage, up to the moment the hero stands still on the ground.
void enterStage(Desktop& desktop, const std::string& scratch) {
  std::filesystem::create_directories(scratch + "/maps");
  std::filesystem::copy_file(projectPath("assets/maps/test-course.tmx"),
                             scratch + "/" + StageManager::getMapPath(0, 0));
  engine::files::addRoot(scratch);
  runUntil(desktop, playtest::isStartedUp);
  Milestones::setTutorialLevel(Milestones::kSkipped);
  StageManager::_singleton->currentZone = 0;
  StageManager::_singleton->currentStage = 0;
  navigation::startStage();
  runUntil(desktop, [] {
    const GameLayer* stage = GameLayer::find();
    return stage && !dynamic_cast<LoadingLayer*>(layers().getTopLayer()) && stage->getControlNode()->isTicking();
  });
  runUntil(desktop, [height = -1.0f]() mutable { return std::exchange(height, heroY()) == height; });
}

void pushKey(bool pressed, SDL_Scancode code, Uint16 modifiers = KMOD_NONE) {
  SDL_Event event{};
  event.key.type = pressed ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = pressed ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym = {.scancode = code, .sym = SDL_GetKeyFromScancode(code), .mod = modifiers};
  SDL_PushEvent(&event);
}

/// Where a place of the game lies in the window, in fractions of its width and height from the top left, as touch
/// screens give it.
Vec2 toFraction(const Desktop& desktop, Vec2 design) {
  const Rect viewport = desktop.getViewport();
  const Vec2 pixel = viewport.origin() + design * (viewport.width / engine::winSize().width);
  const Size window = desktop.getWindow().getPixelSize();
  return {pixel.x / window.width, 1 - pixel.y / window.height};
}

/// Lists the finger on its screen as it comes down and moves, and no more once it is up.
void listFinger(Uint32 type, SDL_FingerID finger, Vec2 fraction, SDL_TouchID device) {
  std::vector<SDL_Finger>& listed = listedFingers[device];
  std::erase_if(listed, [finger](const SDL_Finger& each) { return each.id == finger; });
  if (type != SDL_FINGERUP) listed.push_back({finger, fraction.x, fraction.y, 1});
}

void pushFinger(Uint32 type, SDL_FingerID finger, Vec2 fraction, SDL_TouchID device = 1) {
  listFinger(type, finger, fraction, device);
  SDL_Event event{};
  event.tfinger = {.type = type, .touchId = device, .fingerId = finger, .x = fraction.x, .y = fraction.y};
  SDL_PushEvent(&event);
}

/// A press of the left button, such as the system makes up from a touch.
void pushMouseFromTouch(const Desktop& desktop, Vec2 fraction) {
  const Size window = desktop.getWindow().getPixelSize();
  SDL_Event event{};
  event.button = {.type = SDL_MOUSEBUTTONDOWN,
                  .which = SDL_TOUCH_MOUSEID,
                  .button = SDL_BUTTON_LEFT,
                  .state = SDL_PRESSED,
                  .clicks = 1,
                  .x = static_cast<int>(fraction.x * window.width),
                  .y = static_cast<int>(fraction.y * window.height)};
  SDL_PushEvent(&event);
}

/// The game's window on the X server, and the program's connection to it.
std::pair<Display*, ::Window> getShownWindow() {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &info) || info.subsystem != SDL_SYSWM_X11) return {};
  return {info.info.x11.display, info.info.x11.window};
}

/// The window's size as the X server has it, which is what shows, whatever SDL counts.
Size getShownSize() {
  XWindowAttributes attributes{};
  if (const auto [display, window] = getShownWindow(); display) XGetWindowAttributes(display, window, &attributes);
  return Size::of(attributes.width, attributes.height);
}

/// What the screen shows of the window now, from the top left.
engine::Image capture(Display* display, ::Window window, Size size) {
  engine::Image image(static_cast<int>(size.width), static_cast<int>(size.height));
  XImage* shown = XGetImage(display, window, 0, 0, image.getWidth(), image.getHeight(), AllPlanes, ZPixmap);
  if (!shown) return image;
  for (int y = 0; y < image.getHeight(); ++y) {
    for (int x = 0; x < image.getWidth(); ++x) {
      const unsigned long pixel = XGetPixel(shown, x, y);
      image.at(x, y) = {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                        static_cast<std::uint8_t>(pixel), 255};
    }
  }
  XDestroyImage(shown);
  return image;
}

/// The icon as the window carries it for the desktop: its width and height, then a pixel to each number, in ARGB
/// with straight alpha.
std::vector<unsigned long> getShownIcon() {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &info) || info.subsystem != SDL_SYSWM_X11) return {};
  Display* display = info.info.x11.display;
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* value = nullptr;
  XGetWindowProperty(display, info.info.x11.window, XInternAtom(display, "_NET_WM_ICON", False), 0, 1 << 20, False,
                     AnyPropertyType, &type, &format, &count, &remaining, &value);
  const auto* numbers = reinterpret_cast<const unsigned long*>(value);
  std::vector<unsigned long> icon(numbers, numbers + (format == 32 ? count : 0));
  if (value) XFree(value);
  return icon;
}

Vec2 targetOf(GameKey key) { return findKeyTarget(key).value_or(Vec2{-1, -1}); }

void switchScreen() {
  pushKey(true, SDL_SCANCODE_F11);
  pushKey(false, SDL_SCANCODE_F11);
}

/// The game's part of the window, drawn as it is now, from the top left.
engine::Image shoot(const Desktop& desktop) {
  static engine::Renderer renderer;  // its own, which leaves the context to the window's when the test ends
  const Rect viewport = desktop.getViewport();
  renderer.render(engine::Director::get().getScene(), engine::winSize(), viewport);
  engine::Image image(static_cast<int>(viewport.width), static_cast<int>(viewport.height));
  glReadPixels(static_cast<int>(viewport.x), static_cast<int>(viewport.y), image.getWidth(), image.getHeight(), GL_RGBA,
               GL_UNSIGNED_BYTE, image.data());
  for (int top = 0, bottom = image.getHeight() - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(&image.at(0, top), &image.at(0, top) + image.getWidth(), &image.at(0, bottom));
  }
  return image;
}

/// The ground and the controls along the bottom of the game's part of the window, in its pixels from the top left:
/// what stays still while the hero stands, unlike the coins that turn and the clock.
Rect bottomBand(const Desktop& desktop) {
  const float scale = desktop.getViewport().width / engine::winSize().width;
  return Rect{0, 560 * scale, 1280 * scale, 160 * scale};
}

/// The mean of the greatest difference of red, green or blue over the pixels of a box.
float meanDifference(const engine::Image& one, const engine::Image& other, const Rect& box) {
  double sum = 0;
  for (int y = static_cast<int>(box.y); y < static_cast<int>(box.maxY()); ++y) {
    for (int x = static_cast<int>(box.x); x < static_cast<int>(box.maxX()); ++x) {
      const engine::Color& a = one.at(x, y);
      const engine::Color& b = other.at(x, y);
      sum += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
  }
  return static_cast<float>(sum / (box.width * box.height));
}

/// The mean step of brightness from a pixel to the next on its right and below it: the sharper, the greater.
float meanGradient(const engine::Image& image, const Rect& box) {
  const auto light = [&](int x, int y) {
    const engine::Color& c = image.at(x, y);
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  };
  double sum = 0;
  for (int y = static_cast<int>(box.y); y < static_cast<int>(box.maxY()) - 1; ++y) {
    for (int x = static_cast<int>(box.x); x < static_cast<int>(box.maxX()) - 1; ++x) {
      sum += std::abs(light(x + 1, y) - light(x, y)) + std::abs(light(x, y + 1) - light(x, y));
    }
  }
  return static_cast<float>(sum / ((box.width - 1) * (box.height - 1)));
}

TEST(DesktopWindow, SwitchesToTheWholeScreenAndBackWithoutLettingGoOfWhatIsHeld) {
  if (!isOnOwnDisplay()) return;
  const playtest::TemporaryFolder scratch;
  Desktop desktop(kWindow);
  enterStage(desktop, scratch.getPath());
  EXPECT_EQ(desktop.getViewport(), Rect::at({}, kWindow));

  pushKey(true, SDL_SCANCODE_RIGHT);
  runFrames(desktop, 20);
  float walked = heroX();
  pushKey(true, SDL_SCANCODE_F11);
  pushKey(false, SDL_SCANCODE_F11);
  runFrames(desktop, 20);
  EXPECT_TRUE(desktop.getWindow().isFullscreen());
  EXPECT_EQ(getShownSize(), kScreen);
  EXPECT_EQ(desktop.getViewport(), Rect::of(0, 75, 800, 450)) << "the shape that it started with, between bars";
  EXPECT_EQ(engine::winSize(), (Size{1280, 720}));
  EXPECT_TRUE(engine::settings::getBool("fullscreen", false));
  EXPECT_GT(heroX(), walked + 50) << "the key is still held";

  // A finger now holds the way on, and Alt with Enter goes back to the window.
  const Vec2 right = targetOf(GameKey::Right);
  pushKey(false, SDL_SCANCODE_RIGHT);
  desktop.runFrame();
  pushFinger(SDL_FINGERDOWN, 7, toFraction(desktop, right));
  runFrames(desktop, 10);
  walked = heroX();
  pushKey(true, SDL_SCANCODE_RETURN, KMOD_LALT);
  pushKey(false, SDL_SCANCODE_RETURN, KMOD_LALT);
  runFrames(desktop, 20);
  EXPECT_FALSE(desktop.getWindow().isFullscreen());
  EXPECT_EQ(getShownSize(), kWindow);
  EXPECT_EQ(desktop.getViewport(), Rect::at({}, kWindow));
  EXPECT_FALSE(engine::settings::getBool("fullscreen", true));
  EXPECT_GT(heroX(), walked + 50) << "the finger is still held";
}

std::string topScene() { return layers().getTopLayer()->getSceneName(); }

/// Gives the keys to a window of the X server, as a window manager does when the player turns to it.
void giveFocus(Display* display, ::Window window) {
  XSetInputFocus(display, window, RevertToParent, CurrentTime);
  XSync(display, False);
}

void pushWindowEvent(SDL_WindowEventID id) {
  SDL_Event event{};
  event.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(id)};
  SDL_PushEvent(&event);
}

void resumeByKey(Desktop& desktop) {
  pushKey(true, SDL_SCANCODE_ESCAPE);
  pushKey(false, SDL_SCANCODE_ESCAPE);
  runUntil(desktop, [] { return topScene() == "Game"; });
  runFrames(desktop, 10);
  EXPECT_EQ(topScene(), "Game") << "the stage waits for a player who is back";
}

// The stage waits for the player until the window has the keys again.
TEST(DesktopWindow, PausesAStageWhenTheWindowLosesTheKeys) {
  if (!isOnOwnDisplay()) return;
  const playtest::TemporaryFolder scratch;
  Desktop desktop(kWindow);
  enterStage(desktop, scratch.getPath());

  // As the system says it,
  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  desktop.runFrame();
  ASSERT_EQ(topScene(), "Pause");
  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  resumeByKey(desktop);

  // and as it comes of another window that takes the keys.
  const auto [display, window] = getShownWindow();
  Display* other = XOpenDisplay(nullptr);
  ASSERT_TRUE(other);
  const ::Window taker = XCreateSimpleWindow(other, DefaultRootWindow(other), 0, 0, 10, 10, 0, 0, 0);
  XMapWindow(other, taker);
  giveFocus(other, window);
  runUntil(desktop, [] { return SDL_GetKeyboardFocus() == SDL_GL_GetCurrentWindow(); });
  runFrames(desktop, 10);
  EXPECT_EQ(topScene(), "Game");
  giveFocus(other, taker);
  runUntil(desktop, [] { return topScene() == "Pause"; });
  giveFocus(other, window);
  runUntil(desktop, [] { return SDL_GetKeyboardFocus() == SDL_GL_GetCurrentWindow(); });
  resumeByKey(desktop);
  XCloseDisplay(other);
}

/// A window manager on the test's display while it lives. It gives the keys to each new window, and to a window that
/// is clicked, with the click.
class WindowManager {
 public:
  WindowManager() : _process(fork()) {
    if (_process == 0) {
      std::freopen("/dev/null", "w", stderr);  // it misses a menu that it has no use for here
      execlp("openbox", "openbox", "--sm-disable", nullptr);
      _exit(EXIT_FAILURE);
    }
  }
  ~WindowManager() {
    kill(_process, SIGTERM);
    waitpid(_process, nullptr, 0);
  }
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

  /// Waits until it manages the screen.
  bool start() const {
    constexpr const char* kUntilManaging =
        "timeout 20 sh -c 'until xprop -root _NET_SUPPORTING_WM_CHECK | grep -q WINDOW; do sleep 0.1; done'";
    return std::system(kUntilManaging) == 0;
  }

 private:
  pid_t _process;
};

// Where the window manager gives the window the keys back for a click, on Resume, the click resumes the stage.
TEST(DesktopWindow, TakesTheClickThatGivesItTheKeysUnderAWindowManager) {
  if (!isOnOwnDisplay()) return;
  const WindowManager manager;
  ASSERT_TRUE(manager.start());
  const playtest::TemporaryFolder scratch;
  Desktop desktop(kWindow);
  enterStage(desktop, scratch.getPath());

  Display* other = XOpenDisplay(nullptr);
  ASSERT_TRUE(other);
  XMapWindow(other, XCreateSimpleWindow(other, DefaultRootWindow(other), 0, 0, 10, 10, 0, 0, 0));
  XSync(other, False);
  runUntil(desktop, [] { return topScene() == "Pause"; });
  runFrames(desktop, 60);  // for the popup to come into view
  const engine::Widget* resume = nullptr;
  for (const engine::Widget* widget : engine::getReachableWidgets()) {
    if (widget->getName() == "btnResume") resume = widget;
  }
  ASSERT_TRUE(resume);
  const Vec2 place = toFraction(desktop, engine::findTapPoint(*resume).value()).scaled(kWindow.toVec2());
  const auto [display, window] = getShownWindow();
  const std::string click = engine::format("xdotool mousemove --window %lu %d %d click 1", window,
                                           static_cast<int>(place.x), static_cast<int>(place.y));
  ASSERT_EQ(std::system(click.c_str()), 0);
  runUntil(desktop, [] { return topScene() == "Game"; });
  XCloseDisplay(other);
}

constexpr const char* kControlFrame = "ingame_button_jump";
constexpr const char* kPanelFrame = "panel";  // of another sheet

TEST(DesktopWindow, DrawsTheWholeScreenAsSharplyAsAStartOnItAndTheWindowAsBefore) {
  if (!isOnOwnDisplay(kFineScreen)) return;
  constexpr const char* kStartShot = "FENDREL_TEST_START_SHOT";
  const playtest::TemporaryFolder scratch;
  if (const char* path = std::getenv(kStartShot)) {
    engine::settings::setBool("fullscreen", true);
    Desktop desktop(UIElement::kCanvas);
    enterStage(desktop, scratch.getPath());
    ASSERT_EQ(desktop.getViewport(), Rect::at({}, kFineScreen));
    EXPECT_TRUE(shoot(desktop).savePng(path));
    return;
  }
  const std::string startShot = scratch.getPath() + "/start.png";
  playOnOwnDisplay(kFineScreen, std::string(kStartShot) + '=' + startShot);
  const auto onStart = engine::Image::decode(engine::files::read(startShot).value_or(""));
  ASSERT_TRUE(onStart);

  Desktop desktop(UIElement::kCanvas);
  enterStage(desktop, scratch.getPath());
  const engine::SpriteFrame* control = engine::SpriteFrameCache::get().findFrame(kControlFrame);
  const engine::SpriteFrame* panel = engine::SpriteFrameCache::get().findFrame(kPanelFrame);
  ASSERT_TRUE(control && panel);
  EXPECT_EQ(control->getDensity(), 1);
  const Size coarseSheet = control->getTexture()->getSize();
  const engine::Image windowed = shoot(desktop);

  switchScreen();
  runUntil(desktop,
           [&] { return desktop.getWindow().isFullscreen() && desktop.getViewport().width == kFineScreen.width; });
  const engine::Image enlarged = shoot(desktop);
  runUntil(desktop, [&] { return control->getDensity() == 1.5f; });
  EXPECT_EQ(panel->getDensity(), 1.5f) << "every sheet at once";
  EXPECT_GT(control->getTexture()->getSize().width, coarseSheet.width);
  const engine::Image switched = shoot(desktop);
  const Rect band = bottomBand(desktop);
  EXPECT_LT(meanDifference(switched, *onStart, band), 0.5f) << "as on a start on the whole screen";
  EXPECT_GT(meanDifference(enlarged, *onStart, band), 2) << "unlike the window's sheets enlarged";
  EXPECT_GT(meanGradient(switched, band), meanGradient(enlarged, band) * 1.05f) << "and sharper than they are";

  switchScreen();
  runUntil(desktop, [&] { return control->getDensity() == 1; });
  EXPECT_EQ(control->getTexture()->getSize(), coarseSheet);
  ASSERT_EQ(desktop.getViewport(), Rect::at({}, UIElement::kCanvas));
  EXPECT_LT(meanDifference(shoot(desktop), windowed, bottomBand(desktop)), 0.5f) << "as before the switch";
}

TEST(DesktopWindow, StartsOnTheWholeScreenAsLeftAndKeepsItsShapeInAWindow) {
  if (!isOnOwnDisplay()) return;
  engine::settings::setBool("fullscreen", true);
  Desktop desktop(kWindow);
  desktop.runFrame();
  EXPECT_TRUE(desktop.getWindow().isFullscreen());
  EXPECT_EQ(getShownSize(), kScreen);
  EXPECT_EQ(engine::Director::get().getView().getResolutionPolicy(), engine::ResolutionPolicy::FixedWidth);
  EXPECT_EQ(engine::winSize(), (Size{1280, 960})) << "the design's width, and the height of a 4:3 screen";
  EXPECT_EQ(desktop.getViewport(), Rect::at({}, kScreen));

  pushKey(true, SDL_SCANCODE_F11);
  pushKey(false, SDL_SCANCODE_F11);
  runFrames(desktop, 5);
  EXPECT_EQ(getShownSize(), kWindow);
  EXPECT_EQ(desktop.getViewport(), Rect::of(80, 0, 480, 360));
  EXPECT_EQ(engine::winSize(), (Size{1280, 960}));
}

TEST(DesktopWindow, ShowsNothingOnAStartOnTheWholeScreenUntilItFillsIt) {
  if (!isOnOwnDisplay()) return;
  engine::settings::setBool("fullscreen", true);
  Display* watcher = XOpenDisplay(nullptr);  // sees the windows come and change as another program would
  ASSERT_TRUE(watcher);
  XSelectInput(watcher, DefaultRootWindow(watcher), SubstructureNotifyMask);
  XSync(watcher, False);
  Desktop desktop(kWindow);
  desktop.runFrame();
  const auto [display, window] = getShownWindow();
  XSync(display, False);
  XSync(watcher, False);

  Size size;
  std::optional<Size> sizeOnShowing;
  for (XEvent event; XPending(watcher);) {
    XNextEvent(watcher, &event);
    if (event.type == CreateNotify && event.xcreatewindow.window == window) {
      size = Size::of(event.xcreatewindow.width, event.xcreatewindow.height);
    } else if (event.type == ConfigureNotify && event.xconfigure.window == window) {
      size = Size::of(event.xconfigure.width, event.xconfigure.height);
    } else if (event.type == MapNotify && event.xmap.window == window && !sizeOnShowing) {
      sizeOnShowing = size;
    }
  }
  EXPECT_EQ(sizeOnShowing, kScreen);
  const engine::Image firstFrame = capture(watcher, window, kScreen);
  EXPECT_LT(meanDifference(firstFrame, shoot(desktop), Rect::at({}, kScreen)), 0.5f)
      << "the first frame is the game drawn on the whole screen";
  XCloseDisplay(watcher);
}

TEST(DesktopWindow, PlacesItselfOnTheWholeScreenWhereTheManagerThatTheScreenNamesIsGone) {
  constexpr const char* kLeft = "FENDREL_TEST_MANAGER_LEFT";
  if (!std::getenv(kOwnDisplay)) {
    for (const char* left : {"gone", "unnamed", "named"}) playOnOwnDisplay(kScreen, std::string(kLeft) + '=' + left);
    return;
  }
  // What a manager names on the root: a window that is gone, one that does not name itself, or one that does, as a
  // running manager's would.
  const std::string left = std::getenv(kLeft);
  Display* other = XOpenDisplay(nullptr);
  ASSERT_TRUE(other);
  const Atom check = XInternAtom(other, "_NET_SUPPORTING_WM_CHECK", False);
  ::Window named = XCreateSimpleWindow(other, DefaultRootWindow(other), 0, 0, 1, 1, 0, 0, 0);
  auto* value = reinterpret_cast<unsigned char*>(&named);
  if (left == "gone") XDestroyWindow(other, named);
  if (left == "named") XChangeProperty(other, named, check, XA_WINDOW, 32, PropModeReplace, value, 1);
  XChangeProperty(other, DefaultRootWindow(other), check, XA_WINDOW, 32, PropModeReplace, value, 1);
  XSync(other, False);

  engine::settings::setBool("fullscreen", true);
  Desktop desktop(kWindow);
  desktop.runFrame();
  EXPECT_EQ(getShownSize(), left == "named" ? kWindow : kScreen) << left;
  XCloseDisplay(other);
}

// An X server refuses GLX an indirect context unless it is told otherwise, and LIBGL_ALWAYS_INDIRECT, which is set for
// ssh -X, asks for one.
TEST(DesktopWindow, DrawsWhereTheXServerRefusesTheIndirectContextThatItIsAskedFor) {
  if (!std::getenv(kOwnDisplay)) return playOnOwnDisplay(kScreen, "LIBGL_ALWAYS_INDIRECT=1");
  // Kept loaded, so that the leak check can name what Mesa keeps to the end of the drivers that the game lets go.
  for (const char* library : {"libEGL_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
    dlopen(library, RTLD_NOW);
  }
  Desktop desktop(kWindow);
  runFrames(desktop, 3);
  const auto [display, window] = getShownWindow();
  ASSERT_TRUE(display);
  EXPECT_LT(meanDifference(capture(display, window, kWindow), shoot(desktop), Rect::at({}, kWindow)), 0.5f)
      << "the window shows the game";
}

// With no window manager, nobody gives the keys back to a window that another program hid and showed again.
TEST(DesktopWindow, TakesTheKeysBackWhenAnotherProgramHidesAndShowsIt) {
  if (!isOnOwnDisplay()) return;
  const playtest::TemporaryFolder scratch;
  Desktop desktop(kWindow);
  enterStage(desktop, scratch.getPath());
  const auto [display, window] = getShownWindow();
  ASSERT_TRUE(display);
  for (const char* step : {"windowunmap", "windowmap"}) {
    check({engine::format("xdotool %s --sync %lu", step, window).c_str(), 0, ""});
    runFrames(desktop, 5);
  }
  ::Window focus = None;
  int revert = RevertToNone;
  XGetInputFocus(display, &focus, &revert);
  EXPECT_EQ(focus, window);

  // Hidden, the window lost the keys, and the stage waits; a key on the keyboard takes it on again.
  EXPECT_EQ(topScene(), "Pause");
  check({"xdotool key Escape", 0, ""});
  runUntil(desktop, [] { return topScene() == "Game"; });
  const float startX = heroX();
  check({"xdotool keydown Right", 0, ""});
  runFrames(desktop, 30);
  check({"xdotool keyup Right", 0, ""});
  EXPECT_GT(heroX(), startX + 50) << "a key pressed on the keyboard reaches the game";
}

TEST(DesktopWindow, CarriesTheGameIcon) {
  if (!isOnOwnDisplay()) return;
  Desktop desktop(kWindow);
  const auto drawn = engine::Image::decode(engine::files::read("icons/fendrel-64.png").value_or(""));
  ASSERT_TRUE(drawn);
  const std::vector<unsigned long> shown = getShownIcon();
  ASSERT_EQ(shown.size(), 2 + 64 * 64);
  EXPECT_EQ(shown[0], 64u);
  EXPECT_EQ(shown[1], 64u);
  int unlike = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const unsigned long argb = shown[2 + y * 64 + x];
      const engine::Color straight{static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                                   static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24)};
      const engine::Color seen = engine::premultiplied(straight);
      const engine::Color& want = drawn->at(x, y);
      const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
      unlike += !(near(seen.r, want.r) && near(seen.g, want.g) && near(seen.b, want.b) && seen.a == want.a);
    }
  }
  EXPECT_EQ(unlike, 0) << "pixels unlike the picture's";
}

TEST(DesktopWindow, TakesEveryFingerOfATouchScreenOnce) {
  if (!isOnOwnDisplay()) return;
  const playtest::TemporaryFolder scratch;
  Desktop desktop(kWindow);
  enterStage(desktop, scratch.getPath());
  auto& input = engine::Director::get().getInput();
  const float startX = heroX();
  const float groundY = heroY();

  // Two fingers of one screen and one of another, which numbers its fingers alike.
  const Vec2 right = toFraction(desktop, targetOf(GameKey::Right));
  const Vec2 jump = toFraction(desktop, targetOf(GameKey::Jump));
  pushFinger(SDL_FINGERDOWN, 1, right);
  pushMouseFromTouch(desktop, right);
  pushFinger(SDL_FINGERDOWN, 2, jump);
  pushFinger(SDL_FINGERDOWN, 1, {0.5f, 0.5f}, 2);
  float highest = groundY;
  for (int frame = 0; frame < 30; ++frame) {
    desktop.runFrame();
    highest = std::max(highest, heroY());
  }
  EXPECT_GT(heroX(), startX + 50) << "it runs";
  EXPECT_GT(highest, groundY + 50) << "and jumps at the same time";
  EXPECT_FALSE(input.isClaimed(0)) << "the mouse that the system made up of the first finger";

  pushFinger(SDL_FINGERUP, 1, right);
  pushFinger(SDL_FINGERUP, 2, jump);
  runFrames(desktop, 30);
  const float stopped = heroX();
  runFrames(desktop, 10);
  EXPECT_EQ(heroX(), stopped) << "the fingers have left";
}

TEST(DesktopWindow, MovesAFingerThatComesDownAgainAndLiftsOneThatItsScreenNoLongerLists) {
  if (!isOnOwnDisplay()) return;
  const playtest::TemporaryFolder scratch;
  Desktop desktop(kWindow);
  enterStage(desktop, scratch.getPath());
  const float startX = heroX();
  const float groundY = heroY();

  // The finger on the way on comes down again on the jump button without having lifted: it has slid there.
  pushFinger(SDL_FINGERDOWN, 3, toFraction(desktop, targetOf(GameKey::Right)));
  runFrames(desktop, 10);
  pushFinger(SDL_FINGERDOWN, 3, toFraction(desktop, targetOf(GameKey::Jump)));
  float highest = groundY;
  for (int frame = 0; frame < 30; ++frame) {
    desktop.runFrame();
    highest = std::max(highest, heroY());
  }
  EXPECT_GT(heroX(), startX + 50) << "it still walks";
  EXPECT_LT(highest, groundY + 5) << "and a button that nobody pressed does not jump";

  // The screen then lists the finger no more, though its lift never came.
  listedFingers[1].clear();
  runFrames(desktop, 30);
  const float stopped = heroX();
  runFrames(desktop, 10);
  EXPECT_EQ(heroX(), stopped) << "the finger has left";
}

}  // namespace
