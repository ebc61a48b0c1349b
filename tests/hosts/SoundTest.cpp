#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "Shell.h"
#include "support/Paths.h"

namespace {

const std::string kStart = "xvfb-run -a -s '-screen 0 800x600x24' sh " + projectPath("tests/hosts/sound.sh");

/// A sound server that takes every connection and never answers, as one that hangs does. The system takes them for it.
class DeafServer {
 public:
  explicit DeafServer(const std::string& path) : _socket(socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un address{.sun_family = AF_UNIX};
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    EXPECT_EQ(bind(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
    EXPECT_EQ(listen(_socket, SOMAXCONN), 0) << std::strerror(errno);
  }
  ~DeafServer() { close(_socket); }
  DeafServer(const DeafServer&) = delete;
  DeafServer& operator=(const DeafServer&) = delete;

 private:
  int _socket;
};

// It would wait half a minute for the server before it showed the title or heard the signal.
TEST(DesktopSound, ShowsTheTitleAndEndsAtOnceOnItsThreadsWhileTheSoundServerNeverAnswers) {
  const playtest::TemporaryFolder folder;
  const std::string socket = folder.getPath() + "/server";
  const DeafServer server(socket);
  check({(kStart + " SDL_AUDIODRIVER=pulseaudio PULSE_SERVER=unix:" + socket).c_str(), 0, "ended"});
}

TEST(DesktopSound, SaysInOneLineThatItPlaysWithoutSoundWhereThereIsNoSoundCard) {
  // A card of that name is on no machine.
  const Outcome outcome = check({(kStart + " SDL_AUDIODRIVER=alsa ALSA_CARD=Absent").c_str(), 0, "ended"});
  const std::string said = outcome.output.substr(outcome.output.find('\n') + 1);
  EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
  EXPECT_NE(said.find("plays without sound"), std::string::npos) << said;
}

}  // namespace
