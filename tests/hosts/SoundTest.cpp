#include <algorithm>

#include "Shell.h"
#include "support/Paths.h"

namespace {

const std::string kStart = "xvfb-run -a -s '-screen 0 800x600x24' sh " + projectPath("tests/hosts/sound.sh");

TEST(DesktopSound, SaysInOneLineThatItPlaysWithoutSoundWhereThereIsNoSoundCard) {
  // A card of that name is on no machine.
  const Outcome outcome = check({(kStart + " SDL_AUDIODRIVER=alsa ALSA_CARD=Absent").c_str(), 0, "ended"});
  const std::string said = outcome.output.substr(outcome.output.find('\n') + 1);
  EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
  EXPECT_NE(said.find("plays without sound"), std::string::npos) << said;
}

}  // namespace
