/*
 * Writes settings and reads them back through real files in a temporary folder, including damaged
 * files, a second writer and a process killed in the middle of a write. A Preferences object reads
 * its file when built and stores pending changes when destroyed, so the inner blocks and
 * temporaries mark the moments of reading and writing. The last test checks the messages of the
 * parser for data files.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/assets.h"
#include "engine/storage/data_node.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "support/engine/temp_folder.h"

namespace engine {
namespace {

class PreferencesTest : public testing::Test {
protected:
    testing_support::TempFolder folder;
    // Built from folder, so it has to be declared after it.
    std::string path = folder / "preferences.json";
};

TEST_F(PreferencesTest, KeepsTypesAcrossRunsAndAReadOfAnotherTypeLeavesTheKeyAlone) {
    {
        Preferences first(path);
        first.SetInt("count", -3);
        first.SetFloat("whole", 2);
        first.SetString("name", "\"Аня\"\n");
        first.SetInt("gone", 1);
        first.Save();
        // Deleted after the last explicit Save, so only the destructor can bring this to the file.
        first.DeleteKey("gone");
    }
    const Preferences second(path);
    // The value 2 was stored as a float and stays one, so asking for an integer gives the default
    // 7.
    EXPECT_EQ(second.GetInt("whole", 7), 7);
    EXPECT_EQ(second.GetString("count", "none"), "none");
    EXPECT_EQ(second.GetFloat("whole"), 2);
    EXPECT_EQ(second.GetInt("count"), -3);
    EXPECT_EQ(second.GetString("name"), "\"Аня\"\n");
    EXPECT_FALSE(second.HasKey("gone"));
}

TEST_F(PreferencesTest, WritesWithinASecondOfAChangeAndNotForAnUnchangedValue) {
    Preferences preferences(path);
    preferences.SetInt("key", 1);
    for (int frame = 0; frame < 60; ++frame) preferences.SaveWhenDue(1.0f / 60);
    // Doubles as the check that a write took place, since remove returns false when there is no
    // file. With the file gone, any later write would show.
    ASSERT_TRUE(std::filesystem::remove(path));

    preferences.SetInt("key", 1);
    preferences.Save();
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(PreferencesTest, KeepsWhatAnotherWindowStoredMeanwhile) {
    ASSERT_TRUE(WriteFileAtomically(path, R"({"theirs": 1})"));
    {
        Preferences preferences(path);
        // Changes the file after preferences has read 1. Writing its whole old state back would
        // undo this, so only its own change may be stored.
        ASSERT_TRUE(WriteFileAtomically(path, R"({"theirs": 2})"));
        preferences.SetInt("ours", 3);
    }
    EXPECT_EQ(Preferences(path).GetInt("theirs"), 2);
}

TEST_F(PreferencesTest, SetsEachDamagedFileAside) {
    for (const char* damaged : {"{\"a\": 1", "[1]", "{\"a\": {}}", "{\"a\": 99999999999}", ""}) {
        ASSERT_TRUE(WriteFileAtomically(path, damaged));
        EXPECT_FALSE(Preferences(path).HasKey("a")) << damaged;
    }
    // The first damaged text is still under the plain name, so later ones took numbered names
    // instead of overwriting it.
    EXPECT_EQ(ReadFile(path + ".damaged"), "{\"a\": 1");
    EXPECT_TRUE(std::filesystem::exists(path + ".damaged5"));
}

TEST_F(PreferencesTest, AProcessKilledWhileWritingLosesNoEarlierSetting) {
    Preferences(path).SetString("name", "Ana");
    const pid_t child = fork();
    if (child == 0) {
        // The kernel kills it as the file passes this size: certainly in the middle of the write.
        const rlimit size{1000, 1000};
        // The default action of SIGXFSZ also dumps core, which this prevents.
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_FSIZE, &size);
        setrlimit(RLIMIT_CORE, &noCore);
        Preferences(path).SetString("long", std::string(100'000, 'x'));
        // Reached only if the write survived the limit. It ends the child here, before it can go
        // on with the parent's tests, and the parent's check for the signal then fails.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
    EXPECT_EQ(Preferences(path).GetString("name"), "Ana");
}

TEST(DataNode, ErrorsNameTheFileAndTheEntry) {
    const DataNode file = DataNode::Parse("[[snake]]\nfrom = 9\n[[snake]]\nfrom = 1.5\n", "board.toml");
    const std::vector<DataNode> snakes = file["snake"].Items();
    EXPECT_EQ(snakes[0]["from"].Int(), 9);

    const auto fails = [](const char* message) {
        return testing::ThrowsMessage<AssetError>(testing::StartsWith(message));
    };
    // Messages count entries from 1, so snakes[1] is reported as snake[2].
    EXPECT_THAT([&] { snakes[1]["from"].Int(); }, fails("board.toml: snake[2].from: must be a whole number"));
    EXPECT_THAT([&] { file["size"].Point(); }, fails("board.toml: size: is missing"));
    EXPECT_THAT([] { DataNode::Parse("a = 1\nb = \n", "board.toml"); }, fails("board.toml: line 2"));
}

}  // namespace
}  // namespace engine
