/*
 * Checks the store through which files are read, written and listed by bare names in a data and a
 * saves folder. Each test builds its own Store over a temporary directory, lays out files with
 * put(), then calls the store and looks at the result or at the disk. Names are matched without
 * regard to letter case, and where both folders are searched the saves come first. A name that
 * could lead out of its folder, or that starts with a dot, is refused for reading and writing
 * alike.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/FileStore.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

void put(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the store reads it.
    std::ofstream(file, std::ios::binary) << text;
}

// The order of the members matters: each is initialised from those above it, and the temporary
// directory goes last when the Store is destroyed. Neither subfolder exists until put() or a write
// creates it.
struct Store {
    TempDir root;
    fs::path data = root.path() / "data";
    fs::path saves = root.path() / "saves";
    FileStore files{data, saves};
};

std::string text(const std::optional<FileContents>& contents) {
    // The marker keeps a missing file apart from an empty one, which gives an empty string.
    return contents ? std::string(contents->bytes.begin(), contents->bytes.end()) : "<none>";
}

TEST(FileStore, FindsNamesInAnyLetterCase) {
    Store s;
    put(s.data / "eisk0.mcp", "picture");
    EXPECT_EQ(text(s.files.readFile(FileArea::Data, "EISK0.MCP", 100)), "picture");
    EXPECT_EQ(text(s.files.readFile(FileArea::Data, "Eisk0.Mcp", 100)), "picture");
    // Asking for the saves alone does not fall back on the data folder.
    EXPECT_EQ(text(s.files.readFile(FileArea::Saves, "EISK0.MCP", 100)), "<none>");
}

TEST(FileStore, ReadsAtMostTheAskedBytesAndTellsTheLength) {
    Store s;
    put(s.data / "A.MES", "0123456789");
    const auto contents = s.files.readFile(FileArea::Data, "A.MES", 4);
    ASSERT_TRUE(contents);
    EXPECT_EQ(text(contents), "0123");
    // The length is that of the whole file, so a caller can see that its 4 bytes are only a part.
    EXPECT_EQ(contents->length, 10u);
}

TEST(FileStore, AnySearchesTheSavesFirst) {
    Store s;
    put(s.data / "EIS.WLD", "shipped");
    put(s.saves / "eis.wld", "own");
    EXPECT_EQ(text(s.files.readFile(FileArea::Any, "EIS.WLD", 100)), "own");
    EXPECT_EQ(text(s.files.readFile(FileArea::Data, "EIS.WLD", 100)), "shipped");
}

TEST(FileStore, RefusesPathNames) {
    Store s;
    // Both files really exist, so ../SECRET and .hidden must be refused for their names and not
    // because nothing is found.
    put(s.root.path() / "SECRET", "outside");
    put(s.data / ".hidden", "hidden");
    for (const char* name : {"../SECRET", "/etc/passwd", "a/b", "a\\b", ".hidden", "..", ".", ""}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(s.files.readFile(FileArea::Data, name, 100));
        EXPECT_FALSE(s.files.writeFile(FileArea::Saves, name, {1, 2}));
    }
    // The length is given because a plain literal would end at the zero byte and ask for the
    // harmless name A.
    EXPECT_FALSE(s.files.readFile(FileArea::Data, std::string("A\0B", 3), 100));
    EXPECT_TRUE(!fs::exists(s.saves) || fs::is_empty(s.saves));
}

TEST(FileStore, WritesWholeFilesAndLeavesNoTemporaryFile) {
    Store s;
    ASSERT_TRUE(s.files.writeFile(FileArea::Saves, "GAME1.EST", {'a', 'b', 'c'}));  // creates the directory
    EXPECT_EQ(text(s.files.readFile(FileArea::Saves, "GAME1.EST", 100)), "abc");
    // The name differs in case only, so it replaces the existing file, which keeps its first
    // spelling.
    ASSERT_TRUE(s.files.writeFile(FileArea::Saves, "game1.est", {'x'}));  // over the same file
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(s.saves)) names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"GAME1.EST"});
    EXPECT_EQ(text(s.files.readFile(FileArea::Saves, "GAME1.EST", 100)), "x");
}

TEST(FileStore, AFailedWriteKeepsTheOldFile) {
    Store s;
    ASSERT_TRUE(s.files.writeFile(FileArea::Saves, "KEEP.EST", {'o', 'l', 'd'}));
    fs::create_directory(s.saves / "DIR.EST");  // a directory cannot be written over
    EXPECT_FALSE(s.files.writeFile(FileArea::Saves, "DIR.EST", {'n', 'e', 'w'}));
    EXPECT_EQ(text(s.files.readFile(FileArea::Saves, "KEEP.EST", 100)), "old");
    // Temporary files would start with a dot, and a failed write must not leave one behind either.
    for (const auto& entry : fs::directory_iterator(s.saves))
        EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
}

TEST(FileStore, ListsSortedWithoutCaseAndDuplicatesOnce) {
    Store s;
    put(s.data / "EIS.WLD", "");
    put(s.data / "zeta.wld", "");
    put(s.data / "readme.txt", "");
    put(s.data / ".hidden.wld", "");
    // A folder is not listed even though its name fits the pattern.
    fs::create_directories(s.data / "folder.wld");
    put(s.saves / "eis.wld", "");
    put(s.saves / "Alpha.WLD", "");
    // The two spellings of eis.wld count as one file, and the one from the saves is listed.
    // Sorting by plain bytes would give the same order here only by chance of the capital in
    // Alpha.
    EXPECT_EQ(s.files.listFiles(FileArea::Any, "*.WLD"), (std::vector<std::string>{"Alpha.WLD", "eis.wld", "zeta.wld"}));
    EXPECT_EQ(s.files.listFiles(FileArea::Data, "*.wld"), (std::vector<std::string>{"EIS.WLD", "zeta.wld"}));
    EXPECT_EQ(s.files.listFiles(FileArea::Saves, "*.EST"), std::vector<std::string>{});
}

TEST(FileStore, Patterns) {
    // A star may stand for nothing and may run across dots, as in A.B.EST, but the dot in the
    // pattern must be there, so EST alone fails. A question mark takes exactly one character:
    // EIS1.CMF fits and EIS10.CMF does not.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"GAME.EST", "*.EST", true}, {"game.est", "*.EST", true}, {"GAME.ESTX", "*.EST", false},
        {"EST", "*.EST", false},     {"A.B.EST", "*.EST", true},   {"EIS1.CMF", "EIS?.CMF", true},
        {"EIS10.CMF", "EIS?.CMF", false}, {"", "*", true},          {"X", "", false},
    };
    for (const auto& [name, pattern, matches] : cases)
        EXPECT_EQ(FileStore::matchesPattern(name, pattern), matches) << name << " " << pattern;
}

}  // namespace
