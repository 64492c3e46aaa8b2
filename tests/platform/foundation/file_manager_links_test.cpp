// What stands at a stored file's path is not trusted: links, pipes, devices, folders and huge
// files are refused on read, replaced (never written through) on write, and an interrupted
// write leaves nothing that survives the next start.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/foundation/file_manager.h"
#include "platform/foundation/home.h"
#include "tests/platform/foundation/temp_home.h"

namespace foundation {
namespace {

using foundation::testing::readBytes;
using foundation::testing::TempDir;
using foundation::testing::writeBytes;
namespace fs = std::filesystem;

class StoredFileTest : public foundation::testing::TempHomeTest {
protected:
    void TearDown() override { FileManager::setBeforeRenameHookForTesting({}); }
    FileManager& fm = FileManager::defaultManager();
    std::string docs = fm.documentsDirectory();
    TempDir outside;
};

TEST_F(StoredFileTest, AWriteReplacesALinkAndLeavesItsTargetAlone) {
    const std::string path = joinPath(docs, "file.rev");
    writeBytes(outside / "target", "someone else's file");
    fs::create_symlink(outside / "target", path);
    ASSERT_TRUE(fm.writeUtf8TextAtomically(path, "03 01 2016 2.05"));
    EXPECT_EQ(readBytes(outside / "target"), "someone else's file");
    EXPECT_FALSE(fs::is_symlink(path));
    EXPECT_EQ(readBytes(path), "03 01 2016 2.05");

    // A dangling link makes no file where it points.
    const std::string dangling = joinPath(docs, "qrtx_others_web.plist");
    fs::create_symlink(outside / "made-by-a-write", dangling);
    ASSERT_TRUE(fm.writeFileAtomically(dangling, "<plist/>"));
    EXPECT_FALSE(fs::exists(outside / "made-by-a-write"));
    EXPECT_EQ(readBytes(dangling), "<plist/>");
    EXPECT_EQ(fm.contentsOfDirectory(outside.path()), std::vector<std::string>{"target"});
}

TEST_F(StoredFileTest, AWriteKeepsTheModeOfTheFileItReplaces) {
    const std::string path = joinPath(docs, "private.plist");
    writeBytes(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    ASSERT_TRUE(fm.writeFileAtomically(path, "new"));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(StoredFileTest, ReadsDoNotFollowALinkOutOfTheHome) {
    writeBytes(outside / "secret", "not ours");
    fs::create_symlink(outside / "secret", joinPath(docs, "out"));
    EXPECT_EQ(fm.readFile(joinPath(docs, "out")), std::nullopt);
    fs::create_symlink("/dev/zero", joinPath(docs, "zero"));
    EXPECT_EQ(fm.readFile(joinPath(docs, "zero")), std::nullopt);
    // A link that stays in the home is followed; files outside the home read as before.
    writeBytes(joinPath(docs, "real"), "ours");
    fs::create_symlink(joinPath(docs, "real"), joinPath(docs, "alias"));
    EXPECT_EQ(fm.readFile(joinPath(docs, "alias")), "ours");
    EXPECT_EQ(fm.readFile(outside / "secret"), "not ours");
}

TEST_F(StoredFileTest, AReadRefusesPipesAndFilesOverItsCap) {
    const std::string fifo = joinPath(docs, "defaults.plist");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(fm.readFile(fifo), std::nullopt);  // answers at once: nobody writes to it

    const std::string big = joinPath(docs, "big.plist");
    writeBytes(big, std::string(65, 'x'));
    EXPECT_EQ(fm.readFile(big, 64), std::nullopt);
    EXPECT_EQ(fm.readUtf8Text(big, 64), std::nullopt);
    EXPECT_EQ(fm.readFile(big, 65)->size(), 65u);
    // A sparse file far past any cap is refused by its size, not read.
    const std::string sparse = joinPath(docs, "sparse.plist");
    writeBytes(sparse, "");
    ASSERT_EQ(::truncate(sparse.c_str(), off_t{3} << 30), 0);
    EXPECT_EQ(fm.readFile(sparse), std::nullopt);
}

TEST_F(StoredFileTest, AKillBeforeTheRenameKeepsTheOldFileAndTheNextStartClearsTheLeftover) {
    const std::string path = joinPath(docs, "qrtx_others_web.plist");
    ASSERT_TRUE(fm.writeFileAtomically(path, "good"));
    std::string leftover;
    FileManager::setBeforeRenameHookForTesting([&](const std::string& temporary) {
        leftover = temporary;
        return false;
    });
    EXPECT_FALSE(fm.writeFileAtomically(path, "new, never renamed"));
    FileManager::setBeforeRenameHookForTesting({});
    ASSERT_FALSE(leftover.empty());
    EXPECT_EQ(readBytes(leftover), "new, never renamed");
    EXPECT_EQ(readBytes(path), "good");
    EXPECT_TRUE(isAtomicWriteTemporaryName(lastPathComponent(leftover)));

    // The kind of leftover an earlier version made, and files that only look like one.
    writeBytes(joinPath(docs, "qrtx_others_web.plist.a1B2c3"), "older leftover");
    writeBytes(joinPath(docs, "notes.backup"), "a user's file");  // no "notes" beside it
    fs::create_directory(joinPath(docs, "atmel8"));

    resetHomeForTesting();
    EXPECT_EQ(fm.documentsDirectory(), docs);
    EXPECT_EQ(fm.contentsOfDirectory(docs),
              (std::vector<std::string>{"atmel8", "notes.backup", "qrtx_others_web.plist"}));
    EXPECT_EQ(readBytes(path), "good");
}

TEST_F(StoredFileTest, AWriteStaysInTheFolderItNames) {
    EXPECT_FALSE(fm.writeFileAtomically(joinPath(docs, ".."), "x"));
    EXPECT_FALSE(fm.writeFileAtomically(docs + "/", "x"));
    fs::create_directory(joinPath(docs, "folder"));
    EXPECT_FALSE(fm.writeFileAtomically(joinPath(docs, "folder"), "x"));
    EXPECT_TRUE(fs::is_directory(joinPath(docs, "folder")));
    // A temporary name of our own is never a destination, so a sweep cannot take a real file.
    EXPECT_FALSE(fm.writeFileAtomically(joinPath(docs, "a.plist.zelvor-tmp-abc123"), "x"));
    EXPECT_EQ(fm.contentsOfDirectory(docs), std::vector<std::string>{"folder"});
}

}  // namespace
}  // namespace foundation
