/*
 * Checks file lookup, saved settings, the folder lock, the decoders and the conversions of Value.
 * The Files tests work on real files in the writable folder and provoke failures there: a
 * truncated settings file, an obstacle in the way of a write, a disk that refuses writes. The
 * Codecs and Value tests need no fixture, as they work in memory.
 */
#include <zlib.h>

#include <cstdio>
#include <filesystem>

#include "engine/base/Value.h"
#include "engine/files/Codecs.h"
#include "engine/files/Files.h"
#include "engine/files/FolderLock.h"
#include "engine/files/Settings.h"
#include "support/EngineTest.h"
#include "support/RefusingDisk.h"

using namespace engine;

namespace {

class Files : public EngineTest {
 protected:
  static std::string settingsPath() { return files::getWritablePath() + "settings.xml"; }
};

TEST_F(Files, ALaterRootWinsEvenThroughASearchPath) {
  writeAsset("picture.png", "shipped");
  // The file lies two levels below the root that is added, so "images" is a search path within
  // both roots.
  const std::filesystem::path overlay = writeAsset("overlay/images/picture.png", "overlaid");
  files::addSearchPath("images");
  files::addRoot(overlay.parent_path().parent_path());
  EXPECT_EQ(files::read("picture.png"), "overlaid");
  EXPECT_EQ(files::read("absent.png"), std::nullopt);
  EXPECT_FALSE(files::exists("images")) << "a folder is not a file";
}

TEST_F(Files, SettingsSurviveARestart) {
  const std::string awkward = "<\"é\" & more>";
  // The statement runs in a child process, so the values read below must come from disk.
  // std::_Exit skips destructors and exit handlers: the setters have to write by themselves.
  EXPECT_EXIT((settings::setString("name", awkward), settings::setFloat("volume", 0.3f), std::_Exit(0)),
              testing::ExitedWithCode(0), "");
  EXPECT_EQ(settings::getString("name"), awkward);
  EXPECT_EQ(settings::getFloat("volume", 1), 0.3f);
  EXPECT_TRUE(settings::getBool("absent", true));
}

TEST_F(Files, DamagedSettingsGiveDefaultsAndAFailedWriteKeepsTheOldFile) {
  // Cut off within a tag. The complete "level" entry before the damage is dropped as well, hence 0
  // and not 3.
  files::writeAtomically(settingsPath(), "<settings><setting key=\"level\" value=\"3\"/><sett");
  EXPECT_EQ(settings::getInt("level", 0), 0);
  settings::setInt("level", 1);
  const auto saved = files::read(settingsPath());

  // A folder that is not empty stands where the new file would be written, so the write fails. The
  // old file stays, while the running game still sees the new value.
  std::filesystem::create_directories(settingsPath() + ".new/in-the-way");
  settings::setInt("level", 2);
  EXPECT_EQ(files::read(settingsPath()), saved);
  EXPECT_EQ(settings::getInt("level", 0), 2);
}

// As a second copy of the game would meet it, and a program that the first one starts, such as a browser for a link.
TEST_F(Files, AFolderLockKeepsOthersOutUntilItGoesAndNoProgramStartedMeanwhileKeepsIt) {
  const std::string folder = files::getWritablePath();
  std::FILE* started = nullptr;
  {
    const files::FolderLock held(folder);
    EXPECT_THROW(files::FolderLock{folder}, files::FolderInUse);
    // Waits for input until pclose(), so it outlives the lock's scope. Had it inherited the lock,
    // taking the folder again below would throw.
    started = popen("cat", "w");
    // Deleting the lock file must not open the folder to others while `held` lives.
    std::filesystem::remove(folder + "running.lock");
    EXPECT_THROW(files::FolderLock{folder}, files::FolderInUse);
    EXPECT_FALSE(std::filesystem::exists(folder + "running.lock")) << "a second copy writes nothing";
  }
  EXPECT_NO_THROW(files::FolderLock{folder});
  pclose(started);

  // No program can write where there is no folder, so none is kept out.
  files::writeAtomically(settingsPath(), "");
  // A file, a path below a file and a folder that does not exist: in each case two locks may be
  // held at once.
  for (const std::string& nowhere : {settingsPath(), settingsPath() + "/deeper", folder + "absent/"}) {
    const files::FolderLock first(nowhere);
    EXPECT_NO_THROW(files::FolderLock{nowhere}) << nowhere;
    EXPECT_FALSE(std::filesystem::exists(folder + "absent")) << "made nothing";
  }
}

// The folder refuses writes, so the lock file cannot be made; it takes them again before another copy starts.
TEST_F(Files, AFolderLockHoldsAFolderThatRefusesWrites) {
  const std::string folder = files::getWritablePath();
  RefusingDisk disk(folder, RefusingDisk::Kind::ReadOnly);
  ASSERT_TRUE(disk.isMounted()) << "it mounts in a namespace of its own, which takes root or user namespaces";
  disk.refuse();
  // Taken while nothing can be written, and it must still hold once the folder accepts writes
  // again.
  const files::FolderLock held(folder);
  EXPECT_THROW(files::FolderLock{folder}, files::FolderInUse);
  disk.allow();
  EXPECT_THROW(files::FolderLock{folder}, files::FolderInUse);
  EXPECT_FALSE(std::filesystem::exists(folder + "running.lock")) << "a second copy writes nothing";
}

TEST(Codecs, DecodeAndRefuseWhatIsDamagedOrTooLarge) {
  // White space between the characters is skipped, but any other foreign character makes the whole
  // text invalid.
  EXPECT_EQ(decodeBase64("\n  RmVu ZHJl\nbA==\n"), "Fendrel");
  EXPECT_EQ(decodeBase64("Rm*u"), std::nullopt);

  const std::string plain(100'000, 'x');
  std::string packed(1000, '\0');
  uLongf size = packed.size();
  // `size` goes in as the room available and comes back as the length used.
  compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(plain.data()), plain.size());
  packed.resize(size);
  // The second argument is the largest result accepted: exactly 100,000 passes, one less is
  // refused. A stream cut in half gives nothing rather than a part.
  EXPECT_EQ(engine::inflate(packed, plain.size()), plain);
  EXPECT_EQ(engine::inflate(packed, plain.size() - 1), std::nullopt);
  EXPECT_EQ(engine::inflate(packed.substr(0, size / 2), plain.size()), std::nullopt);
}

TEST(Value, ScalarsConvertAndEveryOtherWrongKindReadsAsEmpty) {
  // The leading number counts and its fraction is cut off towards zero. A number beyond the range
  // of int stops at the limit.
  EXPECT_EQ(Value("-12.75px").asInt(), -12);
  EXPECT_EQ(Value(1e20).asInt(), std::numeric_limits<int>::max());
  EXPECT_EQ(Value(0.1f).asString(), "0.1");
  EXPECT_FALSE(Value("false").asBool());

  const Value map = ValueMap{{"list", ValueVector{1, 2}}};
  EXPECT_EQ(map.asString(), "");
  EXPECT_EQ(map["list"].asInt(), 0);
  EXPECT_TRUE(map.asVector().empty());
  // operator[] can be chained through values that are no maps and ends in null, whereas at()
  // throws.
  EXPECT_TRUE(map["list"]["deeper"].isNull());
  EXPECT_THROW(map.at("absent"), std::out_of_range);
}

}  // namespace
