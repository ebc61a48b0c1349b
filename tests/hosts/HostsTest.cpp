#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <tuple>

#include "BuildSettings.h"
#include "Shell.h"
#include "engine/base/Format.h"
#include "game/data/SaveDatabase.h"
#include "game/data/SaveKey.h"
#include "playtest/ValueText.h"
#include "playtest/Words.h"
#include "support/Paths.h"
#include "support/RefusingDisk.h"

// Last, for its macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

TEST(Playtest, ExitsWithWhatBecameOfTheScript) {
  for (const Case& test : std::initializer_list<Case>{
           {R"(printf 'wait 2 # rest\n\ntap 1 1\nexpect frame 4\nstate\n' | playtest -)", 0, "\"frame\":4"},
           {R"(printf 'wait 3\nstats\nwait 2\nstats\n' | playtest --draw --size 320x200 -)", 0,
            "\"frames\":2,\"overdraw_max\""},
           {"echo wait 2 | __EGL_VENDOR_LIBRARY_FILENAMES=none playtest -", 0, ""},
           {"echo shot a.png | playtest --size 320x200 - && head -c 4 a.png", 0, "PNG"},
           {"echo until frame 9 5 | playtest -", 1, "-:1: until frame 9 5: frame is 5"},
           {"echo tap nothing | playtest -", 1, "no tap can reach nothing\n{\"buttons\":[\"startButton\"]"},
           {"echo dance | playtest -", 2, "no such command"},
           {"echo wait soon | playtest -", 2, "soon"},
           {"echo wait 1 2 | playtest -", 2, "too many"},
           {"echo expect colour red | playtest -", 2, "no key colour"},
           {"playtest absent.play", 2, "absent.play"},
           {"playtest --date 2025-02-30 -", 2, "not a date"},
           {"playtest --size 0x720 -", 2, "not a window size"},
           {"echo shot a.png | __EGL_VENDOR_LIBRARY_FILENAMES=none playtest -", 3, "OpenGL"},
       }) {
    check(test);
  }
}

// An empty name and an environment whose temporary folder cannot be had are as wrong as any other setting.
TEST(Playtest, SaysInOneLineWhichSettingOfTheRunCannotServe) {
  for (const Case& test : std::initializer_list<Case>{
           {"echo wait 1 | playtest --data '' -", 2, "playtest: --data names no folder\n"},
           {"touch file && echo wait 1 | TMPDIR=file playtest -", 2, "in TMPDIR file: Not a directory\n"},
           {"echo wait 1 | TMPDIR=$PWD/gone playtest -", 2, "/gone: No such file or directory\n"},
       }) {
    EXPECT_EQ(std::ranges::count(check(test).output, '\n'), 1) << test.command;
  }
}

TEST(Playtest, ComparesValuesAsScriptsWriteThem) {
  const engine::Value list = engine::ValueVector{"Home", "Shop"};
  const std::tuple<engine::Value, const char*, bool> cases[] = {{"011", "011", true},
                                                                {"011", "11", false},
                                                                {2.5f, "2.50", true},
                                                                {0, "none", false},
                                                                {true, "true", true},
                                                                {{}, "0", false},
                                                                {list, "Home,Shop", true},
                                                                {list, R"(["Home","Shop"])", true},
                                                                {list, "Home", false},
                                                                {list, "+Shop", true},
                                                                {list, "-Shop", false},
                                                                {list, "[]", false},
                                                                {engine::ValueVector{}, "[]", true}};
  for (const auto& [value, text, same] : cases) {
    EXPECT_EQ(playtest::matches(value, playtest::Words::split(text).take()), same) << text;
  }
}

TEST(Playtest, ARecordSurvivesARestart) {
  check({R"(printf 'stage test-course\npress right\nuntil result won\n' | playtest --data save - &&
            printf 'stage test-course\nexpect stars 111\nexpect gold 5003\n' | playtest --data save -)",
         0, ""});
}

TEST(Playtest, HoldsItsDataFolderForItsWholeRunAndLetsGoOfItEvenWhenKilled) {
  const Outcome outcome = check({("sh " + projectPath("tests/hosts/held.sh")).c_str(), 0, "held"});
  EXPECT_NE(outcome.output.find("second: status 2, 1 line: playtest: another copy of the game is using /"),
            std::string::npos)
      << outcome.output;
  EXPECT_NE(outcome.output.find("/save/\n"), std::string::npos) << outcome.output;
  EXPECT_EQ(outcome.output.find("changed the folder"), std::string::npos) << outcome.output;
}

// As where the folder cannot be made: what the player earns is kept and the save's failure is said once.
TEST(Playtest, PlaysOnADataFolderThatIsAFileAsOnOneThatCannotBeMade) {
  for (const char* folder : {"file", "file/deeper"}) {
    const std::string script =
        "until ready true\nexpect gold 5000\nstage test-course\npress right\n"
        "until result won\nexpect gold 5003\nexpect stars 111\n";
    const Outcome outcome =
        check({engine::format("touch file; printf '%s' | playtest --data %s -", script.c_str(), folder).c_str(), 0,
               "Cannot open the save"});
    int said = 0;
    for (std::size_t at = 0; (at = outcome.output.find("Cannot open", at)) != std::string::npos; ++at) ++said;
    EXPECT_EQ(said, 1) << outcome.output;
  }
}

TEST(Playtest, PlaysAStageTheSameHoweverItGotThere) {
  const Outcome outcome = runShell(R"sh(
    route='stage test-things\npress right\npress run\nwait 70\npress jump\nwait 400\nstate\n'
    play() { printf "$1$route" | playtest $2 - | grep -oE '"(hero_.|score|deaths|enemies_left|time_left)":[^,]*' | xargs; }
    { play; play '' '--draw --size 320x180'; play 'stage test-course\nmonkey 300\n'; } | uniq -c)sh");
  EXPECT_NE(outcome.output.find("3 deaths"), std::string::npos) << outcome.output;
}

TEST(Desktop, IsPlayedOnItsThreadsWithMouseAndKeysInARealWindow) {
  check({("xvfb-run -a -s '-screen 0 800x600x24' sh " + projectPath("tests/hosts/window.sh")).c_str(), 0, "played"});
}

// Each start draws three of the day's five tasks from pools of six, four and two, so that four starts draw alike once
// in a hundred thousand times, and always when the generator starts from the same seed.
TEST(Desktop, DrawsAfreshAtEveryStart) {
  const playtest::TemporaryFolder homes;
  std::string command = "xvfb-run -a -s '-screen 0 800x600x24' sh " + projectPath("tests/hosts/starts.sh");
  constexpr int kStarts = 4;
  for (int start = 0; start < kStarts; ++start) command += engine::format(" %s/%d", homes.getPath().c_str(), start);
  check({command.c_str(), 0, "started"});

  std::set<std::string> drawn;
  for (int start = 0; start < kStarts; ++start) {
    const auto save = SaveDatabase::open(engine::format("%s/%d/super-fendrel/data.db", homes.getPath().c_str(), start),
                                         build::kSavePassword);
    std::optional<std::string> tasks;
    ASSERT_TRUE(save && save->read(static_cast<int>(SaveKey::DailyTasks), tasks) && tasks) << start;
    drawn.insert(*tasks);
  }
  EXPECT_GT(drawn.size(), 1u) << *drawn.begin();
}

/// How wide the window is, and how wide what it draws in the upper half, which holds a message box's text: whatever
/// stands out from the colour of its top left corner.
std::pair<int, int> measureText(const std::string& displayName, ::Window window) {
  Display* display = XOpenDisplay(displayName.c_str());
  if (!display) return {};
  XWindowAttributes attributes{};
  XGetWindowAttributes(display, window, &attributes);
  XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height / 2, AllPlanes, ZPixmap);
  int left = attributes.width;
  int right = -1;
  const auto level = [image](int x, int y) {
    const unsigned long pixel = XGetPixel(image, x, y);
    return static_cast<int>((pixel >> 16 & 0xff) + (pixel >> 8 & 0xff) + (pixel & 0xff));
  };
  constexpr int kStandsOut = 3 * 64;
  for (int y = 0; image && y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) {
      if (std::abs(level(x, y) - level(0, 0)) < kStandsOut) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  if (image) XDestroyImage(image);
  XCloseDisplay(display);
  return {attributes.width, std::max(0, right - left + 1)};
}

/// Hears what twice.sh says as the box shows, "box DISPLAY XAUTHORITY WINDOW FOLDER", and expects the box to show its
/// whole text once it has drawn. The box sizes itself to its text, so that the whole text spans most of its width, as a
/// text cut short does not. It then tells the script that it has looked.
void lookAtBox(const std::string& line) {
  std::istringstream words(line);
  std::string word;
  std::string display;
  std::string authority;
  std::string window;  // as X's tools write it, in hexadecimal
  std::string folder;
  if (!(words >> word >> display >> authority >> window >> folder) || word != "box") return;
  setenv("XAUTHORITY", authority.c_str(), 1);
  std::pair<int, int> box;
  for (int tries = 0; tries < 50 && box.second == 0; ++tries, usleep(100'000))
    box = measureText(display, std::stoul(window, nullptr, 0));
  EXPECT_GT(box.second, box.first * 3 / 4) << "of " << box.first << " pixels, the text spans " << box.second;
  const std::ofstream looked(folder + "/looked");
}

TEST(Desktop, RunsOnceOnADataFolderAndSaysSoInThePlayersLanguage) {
  const std::string command = "xvfb-run -a -s '-screen 0 800x600x24' sh " + projectPath("tests/hosts/twice.sh");
  const Outcome outcome = check({command.c_str(), 0, "let go"}, lookAtBox);
  for (const char* says : {"second: status 1: fendrel: /", "/super-fendrel/: Super Fendrel läuft schon.\n",
                           "no display: status 1: fendrel: /", "/super-fendrel/: Super Fendrel is already running.\n",
                           "playtest: status 2: playtest: another copy of the game is using /"}) {
    EXPECT_NE(outcome.output.find(says), std::string::npos) << says << '\n' << outcome.output;
  }
  for (const char* never : {"no message box", "the folder changed"}) {
    EXPECT_EQ(outcome.output.find(never), std::string::npos) << outcome.output;
  }
}

/// The game as tests/hosts/ended.sh started it, on an X server of its own.
struct Started {
  std::string display;
  pid_t game = 0;
  ::Window window = 0;
  pid_t server = 0;
};

using Ending = std::function<void(const Started&)>;

Ending bySignal(int number) {
  return [number](const Started& started) { kill(started.game, number); };
}

/// A request of another program's, which the X server has taken once this returns.
Ending byRequest(void (*request)(Display*, ::Window)) {
  return [request](const Started& started) {
    Display* display = XOpenDisplay(started.display.c_str());
    ASSERT_TRUE(display) << started.display;
    request(display, started.window);
    XSync(display, False);
    XCloseDisplay(display);
  };
}

/// What a window manager sends when the player closes the window.
void closeWindow(Display* display, ::Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
}

/// Once the game has gone to the background, where it draws nothing and asks nothing of the window.
void hideAndDestroy(Display* display, ::Window window) {
  XUnmapWindow(display, window);
  XSync(display, False);
  usleep(500'000);
  XDestroyWindow(display, window);
}

/// Runs ended.sh on a data folder in the home given that refuses writes until the game is to end, and ends it so.
/// What the script said, and its status.
Outcome endAsRefused(const std::string& home, const Ending& end, bool wholeScreen) {
  const std::string data = home + "/super-fendrel";
  std::filesystem::create_directories(data);
  RefusingDisk disk(data, RefusingDisk::Kind::ReadOnly);
  if (!disk.isMounted()) return {-1, "it mounts in a namespace of its own, which takes root or user namespaces"};
  disk.refuse();
  const std::string command = "PATH='" + kPrograms.native() + "':$PATH sh " + projectPath("tests/hosts/ended.sh") +
                              ' ' + home + (wholeScreen ? "" : " window") + " 2>&1";
  FILE* script = popen(command.c_str(), "r");
  std::string said;
  for (std::array<char, 4096> line{}; std::fgets(line.data(), line.size(), script);) {
    said += line.data();
    Started started;
    std::istringstream words(line.data());
    std::string word;
    if (!(words >> word >> started.display >> started.game >> started.window >> started.server) || word != "refused")
      continue;
    disk.allow();
    end(started);
  }
  return {pclose(script), said};
}

/// With the status and the line given, and never in Xlib's words.
void expectEnded(const Outcome& script, int status, const std::string& says, const std::string& way) {
  EXPECT_EQ(script.status, 0) << way << '\n' << script.output;
  EXPECT_NE(script.output.find(engine::format("ended with %d\n", status)), std::string::npos) << way << '\n'
                                                                                              << script.output;
  EXPECT_NE(script.output.find(says), std::string::npos) << way << '\n' << script.output;
  for (const char* xlibs : {"X connection to", "XIO", "X Error of failed request"}) {
    EXPECT_EQ(script.output.find(xlibs), std::string::npos) << way << '\n' << script.output;
  }
}

/// The first start's gold and the day's tasks, the language that it settled on, and the whole screen if it was chosen.
void expectKept(const std::string& data, const std::string& way, bool wholeScreen) {
  const auto save = SaveDatabase::open(data + "/data.db", build::kSavePassword);
  std::optional<double> gold;
  std::optional<std::string> tasks;
  ASSERT_TRUE(save && save->read(static_cast<int>(SaveKey::Gold), gold) &&
              save->read(static_cast<int>(SaveKey::DailyTasks), tasks))
      << way;
  EXPECT_EQ(gold, 5000) << way;
  EXPECT_NE(tasks.value_or(""), "") << way;
  std::ifstream file(data + "/settings.xml");
  const std::string settings(std::istreambuf_iterator<char>(file), {});
  EXPECT_NE(settings.find(R"(key="game_language_2")"), std::string::npos) << way << '\n' << settings;
  EXPECT_EQ(settings.find(R"(<setting key="fullscreen" value="true"/>)") != std::string::npos, wholeScreen)
      << way << '\n'
      << settings;
}

// The data folder refuses writes for real through the first start and the switch to the whole screen, and takes them
// again before the game is ended, in each way that a player, the system or another program may end it. The X server
// leaves the game no time to ask: it ends at once, with a line of its own. The last column: the player switched to
// the whole screen.
TEST(Desktop, StoresWhatTheDiskRefusedHoweverItEnds) {
  constexpr const char* kGone = "fendrel: lost the connection to the X server :";
  const std::tuple<const char*, Ending, int, const char*, bool> ends[] = {
      {"SIGTERM", bySignal(SIGTERM), 0, "", true},
      {"SIGINT", bySignal(SIGINT), 0, "", true},
      {"SIGHUP, as the terminal closes", bySignal(SIGHUP), 0, "", true},
      {"SIGQUIT", bySignal(SIGQUIT), 0, "", true},
      {"the window's close", byRequest(closeWindow), 0, "", true},
      {"the X server's end", [](const Started& started) { kill(started.server, SIGTERM); }, 1, kGone, true},
      {"xkill", byRequest([](Display* display, ::Window window) { XKillClient(display, window); }), 1, kGone, true},
      {"another program destroying the window",
       byRequest([](Display* display, ::Window window) { XDestroyWindow(display, window); }), 1, "; the game ends\n",
       true},
      // In a window: SDL asks something of a hidden whole screen, which meets the X server's refusal.
      {"another program hiding the window and destroying it", byRequest(hideAndDestroy), 1,
       "fendrel: another program destroyed the window; the game ends\n", false},
  };
  for (const auto& [way, end, status, says, wholeScreen] : ends) {
    const playtest::TemporaryFolder home;
    expectEnded(endAsRefused(home.getPath(), end, wholeScreen), status, says, way);
    expectKept(home.getPath() + "/super-fendrel", way, wholeScreen);
  }
}

TEST(Desktop, OpensAsLargeAWindowAsTheScreenHoldsAtTheDesignsShape) {
  const std::string fits = projectPath("tests/hosts/fits.sh");
  for (const auto& [screen, room, shown] : std::initializer_list<std::tuple<const char*, const char*, const char*>>{
           {"1024x768", "", "1024x576+0+96"},
           {"1024x768", "'0, 0, 1024, 500'", "880x495+72+2"},
           {"1920x1080", "", "1280x720+320+180"},
           {"1024x768", "'0, 0, 0, 0'", "1024x576+0+96"},            // an empty area counts as the whole screen
           {"800x600", "'2000, 2000, 100, 100'", "800x450+0+75"},    // and one off the screen
           {"1024x768", "'-200, -100, 700, 600'", "496x279+2+110"},  // of one partly off it, the part on it
           {"1024x768", "'0, 0, 1, 1'", "1024x576+0+96"},            // one too small for any window counts as none
           {"1600x900", "'0, 0, 63, 900'", "1280x720+160+90"},
           {"1600x900", "'0, 0, 64, 900'", "64x36+0+432"},
       }) {
    const std::string command =
        engine::format("xvfb-run -a -s '-noreset -screen 0 %sx24' sh %s %s", screen, fits.c_str(), room);
    check({command.c_str(), 0, (std::string("shown at ") + shown + '\n').c_str()});
  }
}

// Where the save lives does not hang on the folder that the game starts from, nor on what launchers leave out; the
// language is the first of the desktop's that the game has. The account's home is ./account, and the data folder
// here unless the case says otherwise.
TEST(Desktop, FindsItsFolderAndLanguageAsTheDesktopSays) {
  const std::string finds = "sh " + projectPath("tests/hosts/finds.sh");
  const std::string english = "is already running.";
  for (const auto& [held, environment, says] : std::initializer_list<std::tuple<const char*, const char*, std::string>>{
           {"./account/.local/share", "-u HOME -u XDG_DATA_HOME", english},
           {"./account/.local/share", "-u XDG_DATA_HOME HOME=", english},
           {"./account/.local/share", "-u XDG_DATA_HOME HOME=account", english},
           {"./elsewhere/.local/share", "-u XDG_DATA_HOME HOME=$PWD/elsewhere", english},
           {"./elsewhere/.local/share", "HOME=$PWD/elsewhere XDG_DATA_HOME=data", english},
           {"./data", "HOME=$PWD/elsewhere XDG_DATA_HOME=$PWD/data", english},
           {".", "LANG=en_US.UTF-8 LANGUAGE=de", "läuft schon."},
           {".", "LANG=de_DE.UTF-8 LANGUAGE=fr:de", "est déjà ouvert."},
           {".", "LANG=de_DE.UTF-8 LANGUAGE=pt_BR:es_ES.UTF-8", "ya está abierto."},
           {".", "LANG=es_ES.UTF-8 LANGUAGE=:xx::", "ya está abierto."},
           {".", "LANG=de_DE LANGUAGE=en:de", english},
           {".", "LANG=C.UTF-8 LANGUAGE=fr", "est déjà ouvert."},
           {".", "LANG=C LANGUAGE=de", english},  // the plain locales ask for no translation
           {".", "LC_ALL=POSIX LANG=de_DE LANGUAGE=de", english},
           {".", "LANGUAGE=de", english},
           {".", "LC_ALL=fr_FR.UTF-8 LC_MESSAGES=es_ES LANG=de_DE", "est déjà ouvert."},
           {".", "LC_MESSAGES=de_DE.UTF-8 LANG=fr_FR", "läuft schon."},
       }) {
    const std::string found = engine::format("fendrel: %s/super-fendrel/: Super Fendrel %s\n", held, says.c_str());
    const std::string command = engine::format("%s %s %s", finds.c_str(), held, environment);
    check({command.c_str(), 1, found.c_str()});
  }
}

TEST(Desktop, InstallsAnEntryThatStartsItFromTheMenu) {
  const std::string command = "xvfb-run -a -s '-screen 0 800x600x24' sh " + projectPath("tests/hosts/install.sh") +
                              ' ' + kPrograms.parent_path().native();
  check({command.c_str(), 0, "installed"});
}

TEST(Desktop, SaysInOneLineWhyItCannotStart) {
  for (const Case& test : std::initializer_list<Case>{
           {"SDL_VIDEODRIVER=dummy fendrel", 1, "OpenGL"},
           {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 fendrel", 1, "OpenGL"},
           {"mkdir -p a/b/c && cp \"$(command -v fendrel)\" a/b/c && a/b/c/fendrel", 1, "assets"},
           {"fendrel --size wide", 2, "usage"},
           {"LIBGL_ALWAYS_INDIRECT=1 __EGL_VENDOR_LIBRARY_FILENAMES=none SDL_VIDEODRIVER=x11 xvfb-run -a fendrel", 1,
            "without LIBGL_ALWAYS_INDIRECT"},
       }) {
    EXPECT_EQ(std::ranges::count(check(test).output, '\n'), 1) << test.command;
  }
}

}  // namespace
