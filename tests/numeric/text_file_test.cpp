// Whole text files: atomic writes (temporary names, links, a program being stopped)
// and reading.

#include "numeric/TextFile.h"
#include "support/RecordingReporter.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace grafida {
namespace {

using testing::ReadFile;
using testing::ScratchDir;

std::set<std::string> FilesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// The longest file name is 255 bytes; the temporary beside the target must fit too.
TEST(AtomicWrite, TargetsUpToTheLongestFileNameAreWritten) {
    const std::string letter = "\xC3\xA4"; // ä, two bytes
    const struct {
        const char* label;
        std::string name;
    } cases[] = {
        {"short", "benzene.M"},
        {"250 bytes", std::string(248, 'a') + ".M"},
        {"255 bytes", std::string(253, 'b') + ".M"},
        {"two-byte letters across the cut", std::string(1, 'c') +
                                                [&] {
                                                    std::string many;
                                                    for (int k = 0; k < 126; ++k)
                                                        many += letter;
                                                    return many;
                                                }() +
                                                ".M"},
    };
    for (const auto& c : cases) {
        ScratchDir dir;
        const std::string path = dir.file(c.name);
        ASSERT_TRUE(WriteFileAtomically(path, "new")) << c.label;
        EXPECT_EQ(ReadFile(path), "new") << c.label;
        ASSERT_TRUE(WriteFileAtomically(path, "newer")) << c.label << ", replacing";
        EXPECT_EQ(ReadFile(path), "newer") << c.label;
        EXPECT_EQ(FilesIn(dir.path()), std::set<std::string>{c.name}) << c.label;
    }
}

TEST(AtomicWrite, TemporaryNamesAreRecognisable) {
    const struct {
        const char* name;
        bool temporary;
    } cases[] = {
        {".benzene.M.grafida-a1B2c3.tmp", true},
        {".x.grafida-zzzzzz.tmp", true},
        {"benzene.M", false},
        {".benzene.M.grafida-a1B2c.tmp", false}, // five random characters
        {"benzene.M.grafida-a1B2c3.tmp", false}, // not hidden
        {".benzene.M.XXXXXX", false},
        {".grafida-a1B2c3.tmp", false}, // no target name
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsAtomicWriteTemporary(c.name), c.temporary) << c.name;
}

// A link planted in an output folder must not carry the write outside it; a file the
// user opened through a link is saved where the link points.
TEST(AtomicWrite, LinksAreFollowedOrReplacedAsAsked) {
    for (const Links links : {Links::Replace, Links::Follow}) {
        ScratchDir dir;
        const std::string victim = dir.write("victim.txt", "precious");
        std::filesystem::create_directory(dir.file("out"));
        const std::string link = dir.file("out/benzene.M");
        std::filesystem::create_symlink("../victim.txt", link);
        ASSERT_TRUE(WriteFileAtomically(link, "matrices", links));
        EXPECT_EQ(ReadFile(link), "matrices");
        if (links == Links::Replace) {
            EXPECT_EQ(ReadFile(victim), "precious");
            EXPECT_FALSE(std::filesystem::is_symlink(link));
        } else {
            EXPECT_EQ(ReadFile(victim), "matrices");
            EXPECT_TRUE(std::filesystem::is_symlink(link));
        }
        EXPECT_EQ(FilesIn(dir.file("out")), std::set<std::string>{"benzene.M"});
        EXPECT_EQ(FilesIn(dir.path()), (std::set<std::string>{"out", "victim.txt"}));
    }
}

// Once a program is being stopped its writes give up and remove their temporaries;
// the flag is for good, so this runs in a child process of its own.
TEST(AtomicWriteDeathTest, AbandonedWritesLeaveNothingBehind) {
    ScratchDir dir;
    const std::string old = dir.write("kept.M", "old");
    EXPECT_EXIT(
        {
            AbandonFileWrites();
            const bool written = WriteFileAtomically(old, std::string(3 << 20, 'x')) ||
                                 WriteFileAtomically(dir.file("new.M"), "y");
            std::exit(written ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadFile(old), "old");
    EXPECT_EQ(FilesIn(dir.path()), std::set<std::string>{"kept.M"});
}

} // namespace
} // namespace grafida

namespace grafida {
namespace {

// Files come from Windows, Unix and old Macs, sometimes mixed: every line end is one
// break, a CR LF pair too, and the last line needs none.
TEST(SplitLines, EveryKindOfLineEndBreaksOnce) {
    using Lines = std::vector<std::string_view>;
    const std::vector<std::pair<std::string_view, Lines>> cases = {
        {"", {}},
        {"one", {"one"}},
        {"one\n", {"one"}},
        {"one\r\ntwo\rthree\nfour", {"one", "two", "three", "four"}},
        {"\n\n", {"", ""}},
        {"\r\n\r\n", {"", ""}},
        {"\n\r", {"", ""}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\r", {"a"}},
        {"a\n\rb", {"a", "", "b"}},
        {" a b \t\r\n", {" a b \t"}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(SplitLines(text), lines) << ::testing::PrintToString(std::string(text));
}

} // namespace
} // namespace grafida
