#include "Shell.h"
#include "support/Paths.h"

namespace {

// The game as a player gets it: the data, pictures, sounds, skeletons and maps load on real workers in real time, the
// ad cards answer from a thread of their own, and every frame is drawn. Nothing lands on a set frame, so the scripts
// wait for what they need. The last run ends while the title is still loading.
TEST(ThreadedGame, StartsUpPlaysAndQuitsForANewPlayerAndForOneWhoComesBack) {
  const std::string play = "playtest --threads --draw --size 960x540 --data save ";
  const std::string script = projectPath("tests/hosts/threads-");
  check({(play + script + "new.play && " + play + script + "returning.play && echo wait 20 | " + play + "-").c_str(), 0,
         ""});
}

}  // namespace
