/*
 * Tests IniFile, which reads INI text and looks values up by section and key, ignoring case and
 * surrounding blanks; for a section or key given twice, the first one wins. SetValue edits a value
 * where it stands, adds a missing key after the last key of its section, and adds a missing
 * section at the end. It refuses any text that would change how the lines read back.
 */
#include "workspace/settings/IniFile.h"

#include <gtest/gtest.h>

namespace grafida {
namespace {

TEST(IniFile, ReadsValuesWhateverTheCaseBlanksAndLineEnds) {
    const IniFile file("[Window]\nWidth=1\n"
                       "[ preferences ]\r\n"
                       "; Width=2 is a comment\r\n"
                       "  width =  3  \r\n"
                       "Width=4\n"
                       "Empty=\n"
                       "no equals sign here\n"
                       "[Preferences]\nWidth=5\nLate=6\n");
    // Blanks around the section name and around the key and value are trimmed, and the line
    // commented out with a semicolon is skipped.
    EXPECT_EQ(file.Value("Preferences", "Width"), "3") << "first section and first key win";
    EXPECT_EQ(file.Value("Preferences", "Empty"), "");
    EXPECT_EQ(file.Value("Preferences", "Late"), std::nullopt) << "only the first section is read";
    EXPECT_EQ(file.Value("Window", "Width"), "1");
    EXPECT_EQ(file.Value("Preferences", "no equals sign here"), std::nullopt);
    EXPECT_EQ(file.Value("Missing", "Width"), std::nullopt);
}

TEST(IniFile, UpdatesKeysWhereTheyStandAndKeepsEveryOtherByte) {
    IniFile file("\xEF\xBB\xBF; hand-made\r\n"
                 "[A]\r\n"
                 "Key = old   \r\n"
                 "Other=1\r\n"
                 "; trailing comment of A\r\n"
                 "\r\n"
                 "[B]\n"
                 "Key=b");
    // The section and key match case-insensitively, so this replaces Key's value. The spacing
    // before the value stays and the trailing blanks go.
    EXPECT_TRUE(file.SetValue("a", "KEY", "new"));
    // New keys go after Other=1, before the section's trailing comment and blank line.
    EXPECT_TRUE(file.SetValue("A", "Added", "x"));
    EXPECT_TRUE(file.SetValue("A", "Added 2", "y"));
    EXPECT_TRUE(file.SetValue("C", "Key", "c"));
    // The BOM and the leading comment are kept, [B]'s bare LF lines come out ending in CR LF, and
    // a blank line separates the new section [C].
    EXPECT_EQ(file.Text(), "\xEF\xBB\xBF; hand-made\r\n"
                           "[A]\r\n"
                           "Key = new\r\n"
                           "Other=1\r\n"
                           "Added=x\r\n"
                           "Added 2=y\r\n"
                           "; trailing comment of A\r\n"
                           "\r\n"
                           "[B]\r\n"
                           "Key=b\r\n"
                           "\r\n"
                           "[C]\r\n"
                           "Key=c\r\n");
}

TEST(IniFile, RefusesTextThatWouldBreakTheLineStructure) {
    IniFile file("[A]\r\nKey=1\r\n");
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"A", "Key", "two\nlines"}, {"A", "Key", "cr\r"}, {"A", "K=ey", "1"}, {"A", "", "1"},
        {"A", "[Key]", "1"},        {"A", ";Key", "1"},   {"A]", "Key", "1"}, {"", "Key", "1"},
    };
    // Refused: a line break in a value, an '=' in a key, a key that is empty or starts with '[' or
    // ';', and a section that is empty or contains ']'.
    for (const auto& c : cases)
        EXPECT_FALSE(file.SetValue(c.section, c.key, c.value)) << c.section << " " << c.key;
    // Refusals leave the text untouched.
    EXPECT_EQ(file.Text(), "[A]\r\nKey=1\r\n");
}

TEST(IniFile, EmptyTextGetsTheNewSectionOnly) {
    IniFile file("");
    EXPECT_EQ(file.Text(), "");
    file.SetValue("S", "K", "v");
    // With no text before it, the new section gets no separating blank line.
    EXPECT_EQ(file.Text(), "[S]\r\nK=v\r\n");
}

} // namespace
} // namespace grafida
