#include "Shell.h"
#include "support/Paths.h"

namespace {

// The game as a player gets it: the data, pictures, sounds, skeletons and maps load on real workers in real time, the
// ad cards answer from a thread of their own, and every frame is drawn. Nothing lands on a set frame, so the scripts
// wait for what they need. The last run ends while the title is still loading.
TEST(ThreadedGame, StartsUpPlaysAndQuitsForANewPlayerAndForOneWhoComesBack) {
  const std::string play = "playtest --threads --draw --size 960x540 --data save ";
  const std::string scripts = projectPath("tests/hosts/threads-");
  std::string command =
      R"(mkdir save && echo '{"show_banner_cards": true, "show_interstitial_cards": true}' >save/remote_config.json)";
  for (const std::string& run :
       {play + scripts + "new.play", play + scripts + "returning.play", "echo wait 20 | " + play + "-"}) {
    command += " && " + run;
  }
  check({command.c_str(), 0, ""});
}

}  // namespace
