/*
 * Sets up settings, string files and a device language and checks which language and text come
 * out. The files and settings must be in place before load(), while substitution is checked by
 * itself.
 */
#include "engine/files/Settings.h"
#include "game/data/LanguageManager.h"
#include "game/data/Texts.h"
#include "sdk/device/Device.h"
#include "support/GameTest.h"

namespace {

class LanguageManagerTest : public GameTest {
 protected:
  void writeStrings(const std::string& file, const std::string& entries) {
    writeAsset("languages/" + file, "<resources>" + entries + "</resources>");
  }

  LanguageManager& _languages = *LanguageManager::_singleton;
};

TEST_F(LanguageManagerTest, SettlesTheLanguageAtTheFirstStart) {
  // A stored language beats the device's, but one that cannot be used, such as xx, is passed over,
  // and English is the last resort.
  const struct {
    const char *stored, *device, *chosen;
  } cases[] = {{"", "de", "de"}, {"", "xx", "en"}, {"fr", "de", "fr"}, {"xx", "es", "es"}};
  for (const auto& [stored, device, chosen] : cases) {
    engine::settings::setString("game_language_2", stored);
    sdk::device::setLanguageCode(device);
    _languages.load();
    EXPECT_EQ(_languages.getCurrentLanguage(), chosen);
    EXPECT_EQ(engine::settings::getString("game_language_2"), chosen);
  }
}

TEST_F(LanguageManagerTest, FallsFromTheDeviceToTheLanguageToEnglishToTheKey) {
  writeStrings("strings.xml", R"(<s name="@">@@</s>)");
  // Each @ in c becomes the string of that name, and the @@ put in is not expanded again.
  writeStrings("values-en/strings.xml", R"(<s name="a">en</s><s name="b">en</s><s name="c">@ &amp; @</s>)");
  writeStrings("values-de/strings.xml", R"(<s name="a">de</s><s name="b">de</s><s name="c"/><s>nameless</s>)");
  writeStrings("values-de/device_strings.xml", R"(<s name="a">device</s>)");
  sdk::device::setLanguageCode("de");
  _languages.load();
  EXPECT_EQ(localized("a"), "device");
  EXPECT_EQ(localized("b"), "de");
  EXPECT_EQ(localized("c"), "@@ & @@");
  EXPECT_EQ(localized("d"), "d");
  _languages.setCurrent("en");
  // The device text loaded with German still comes first after the switch to English.
  EXPECT_EQ(localized("a") + localized("b"), "deviceen");
}

TEST(TextsTest, NoTranslationCanHarmASubstitution) {
  const std::pair<const char*, const char*> cases[] = {
      {"%d of %s", "7 of %d"}, {"%s%s%s", "7%d%s"}, {"100%% %n %", "100% %n %"}, {"none", "none"}};
  // An inserted %d is not filled in turn, and a placeholder with no argument left stays as
  // written.
  for (const auto& [pattern, expected] : cases) EXPECT_EQ(substitute(pattern, {7, "%d"}), expected);
}

}  // namespace
