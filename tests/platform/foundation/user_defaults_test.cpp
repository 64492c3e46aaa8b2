#include "platform/foundation/user_defaults.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/foundation/property_list.h"
#include "tests/platform/foundation/temp_home.h"

namespace foundation {
namespace {

using foundation::testing::readBytes;
using foundation::testing::writeBytes;

class UserDefaultsTest : public foundation::testing::TempHomeTest {
protected:
    std::string file() const { return home() + "/Preferences/defaults.plist"; }
    // What a new start of the application would read.
    UserDefaults& restarted() {
        UserDefaults::resetStandardForTesting();
        return UserDefaults::standard();
    }
};

TEST_F(UserDefaultsTest, AbsentKeysAnswerTheirDefaults) {
    auto& defaults = UserDefaults::standard();
    EXPECT_EQ(defaults.filePath(), file());
    EXPECT_EQ(defaults.integerForKey("lang_override"), 0);
    EXPECT_EQ(defaults.stringForKey("locale_manual"), std::nullopt);
    EXPECT_EQ(defaults.arrayForKey("AppleLanguages"), std::nullopt);
    EXPECT_TRUE(defaults.objectForKey("m8_chaching").isNull());
    EXPECT_TRUE(defaults.synchronize());
    EXPECT_FALSE(std::filesystem::exists(file()));  // nothing to store yet
}

TEST_F(UserDefaultsTest, EverySetIsOnDiskAtOnce) {
    auto& defaults = UserDefaults::standard();
    defaults.setInteger("m8_chaching", 1);
    auto stored = PropertyList::readDictionary(file());
    ASSERT_TRUE(stored);
    EXPECT_EQ((*stored)["m8_chaching"], Value(1));

    defaults.setObject("AppleLanguages", Value(Value::Array{Value("de")}));
    defaults.setObject("locale_manual", Value("de"));
    EXPECT_NE(readBytes(file()).find("<?xml"), std::string::npos);

    auto& again = restarted();
    EXPECT_EQ(again.integerForKey("m8_chaching"), 1);
    EXPECT_EQ(again.stringForKey("locale_manual"), "de");
    ASSERT_TRUE(again.arrayForKey("AppleLanguages"));
    EXPECT_EQ(*again.arrayForKey("AppleLanguages"), (Value::Array{Value("de")}));

    again.removeObjectForKey("AppleLanguages");
    EXPECT_TRUE(restarted().objectForKey("AppleLanguages").isNull());
    EXPECT_EQ(restarted().integerForKey("m8_chaching"), 1);
}

TEST_F(UserDefaultsTest, ReadsAsThePlatformConverts) {
    auto& defaults = UserDefaults::standard();
    defaults.setObject("text", Value("12abc"));
    defaults.setObject("real", Value(2.9));
    defaults.setBool("flag", true);
    defaults.setObject("list", Value(Value::Array{Value(1)}));
    EXPECT_EQ(defaults.integerForKey("text"), 12);
    EXPECT_EQ(defaults.integerForKey("real"), 2);
    EXPECT_EQ(defaults.integerForKey("flag"), 1);
    EXPECT_EQ(defaults.integerForKey("list"), 0);
    EXPECT_TRUE(defaults.boolForKey("flag"));
    EXPECT_EQ(defaults.stringForKey("real"), std::nullopt);  // a number is no string
    EXPECT_EQ(defaults.arrayForKey("text"), std::nullopt);
}

TEST_F(UserDefaultsTest, NullAndUnwritableValuesAreNotKept) {
    auto& defaults = UserDefaults::standard();
    defaults.setObject("key", Value("v"));
    defaults.setObject("key", Value());  // a null removes
    EXPECT_TRUE(defaults.objectForKey("key").isNull());
    defaults.setObject("bad", Value(Value::Array{Value()}));
    EXPECT_TRUE(defaults.objectForKey("bad").isNull());
    EXPECT_TRUE(restarted().objectForKey("bad").isNull());
}

TEST_F(UserDefaultsTest, DamagedFileStartsEmptyAndIsKeptAside) {
    writeBytes(file(), "<plist><dict><key>lang_override</key><integer>1</in");
    auto& defaults = UserDefaults::standard();
    EXPECT_EQ(defaults.integerForKey("lang_override"), 0);
    defaults.setInteger("avr8_chaching", 0);
    EXPECT_EQ(readBytes(file() + ".damaged"), "<plist><dict><key>lang_override</key><integer>1</in");
    EXPECT_EQ(restarted().objectForKey("avr8_chaching"), Value(0));
}

TEST_F(UserDefaultsTest, AFileWithAnotherRootIsNotUsed) {
    ASSERT_TRUE(std::filesystem::create_directories(home() + "/Preferences"));
    ASSERT_TRUE(PropertyList::writeFile(Value(Value::Array{Value("x")}), file()));
    EXPECT_TRUE(UserDefaults::standard().objectForKey("x").isNull());
}

TEST_F(UserDefaultsTest, AFailedWriteIsRetriedBySynchronize) {
    // A file where the Preferences folder should be: the write cannot happen.
    writeBytes(home() + "/Preferences", "in the way");
    auto& defaults = UserDefaults::standard();
    defaults.setInteger("lang_override", 1);
    EXPECT_EQ(defaults.integerForKey("lang_override"), 1);  // kept for this run
    EXPECT_FALSE(defaults.synchronize());
    std::filesystem::remove(home() + "/Preferences");
    EXPECT_TRUE(defaults.synchronize());
    EXPECT_EQ(restarted().integerForKey("lang_override"), 1);
}

TEST_F(UserDefaultsTest, ResetFollowsANewHome) {
    UserDefaults::standard().setInteger("m8_chaching", 1);
    foundation::testing::TempDir other;
    foundation::testing::ScopedEnv home("ZELVOR_HOME", other.path());
    auto& defaults = restarted();
    EXPECT_EQ(defaults.filePath(), other / "Preferences/defaults.plist");
    EXPECT_EQ(defaults.integerForKey("m8_chaching"), 0);
}

}  // namespace
}  // namespace foundation
