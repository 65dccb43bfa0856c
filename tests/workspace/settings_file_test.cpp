/*
 * Tests reading, loading and saving of the settings file. ReadSettings maps the [Preferences] keys
 * of a parsed IniFile onto Settings, falling back to the default for each key it cannot read.
 * LoadSettings and SaveSettings go through a SettingsLocation, which uses the file next to the
 * program or, when that folder is not writable, one in the user configuration folder. Saving
 * rewrites only the keys it owns, keeps other lines as they are with LF turned into CRLF, and on
 * failure reports the write path and leaves the old file. Places builds a scratch program and
 * configuration folder pair whose writability each test sets.
 */
#include "support/FileSizeLimit.h"
#include "support/RecordingReporter.h"
#include "workspace/settings/SettingsFile.h"

#include <clocale>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace grafida {
namespace {

using grafida::testing::FileSizeLimit;
using grafida::testing::ReadFile;
using grafida::testing::RecordedMessages;
using grafida::testing::ScratchDir;

const std::string kAppDir = "/opt/grafida/bin";

// ReadSettings falls back to the program folder when no WorkDir key is read, so the defaults carry
// kAppDir.
Settings Defaults() {
    Settings settings;
    settings.WorkDir = kAppDir;
    return settings;
}

TEST(SettingsValues, ReadAsTheProgramAlwaysReadThem) {
    const struct {
        const char* line;
        // Applied to a fresh Defaults(), it yields the settings the line should produce; an empty
        // change means the line is ignored.
        std::function<void(Settings&)> change; // from the defaults
    } cases[] = {
        {"Width=0x10", [](Settings& s) { s.Width = 16; }},
        {"Width=300", [](Settings& s) { s.Width = 44; }},
        {"Width=abc", [](Settings&) {}},
        {"Width=-1", [](Settings& s) { s.Width = 255; }},
        {"Width=0X1f", [](Settings& s) { s.Width = 31; }},
        {"Width=  12  ", [](Settings& s) { s.Width = 12; }},
        {"Width=0x", [](Settings&) {}},
        {"Width=0x1g", [](Settings&) {}},
        {"Width=0x100000000", [](Settings&) {}},
        {"Width=99999999999", [](Settings&) {}},
        {"Width=7.5", [](Settings&) {}},
        {"Width=", [](Settings&) {}},
        {"Decimals=0x105", [](Settings& s) { s.Decimals = 5; }},
        {"Decimals=0", [](Settings& s) { s.Decimals = 0; }},
        {"Iterations=0xFFFFFFFF", [](Settings& s) { s.Iterations = -1; }},
        {"Iterations=2147483647", [](Settings& s) { s.Iterations = 2147483647; }},
        {"Iterations=2147483648", [](Settings&) {}},
        {"Iterations=+250", [](Settings& s) { s.Iterations = 250; }},
        {"Formated Display=1", [](Settings& s) { s.FormattedDisplay = true; }},
        {"Formated Display=-3", [](Settings& s) { s.FormattedDisplay = true; }},
        {"Formated Display=yes", [](Settings&) {}},
        {"Clear previous context=0", [](Settings& s) { s.ClearPrevious = false; }},
        {"Clear previous context=0x0", [](Settings& s) { s.ClearPrevious = false; }},
        {"Clear previous context=no", [](Settings&) {}},
        {"Error=1e-3", [](Settings& s) { s.Error = 0.001; }},
        {"Error= .25 ", [](Settings& s) { s.Error = 0.25; }},
        {"Error=1,5", [](Settings&) {}},
        {"Error=1e-", [](Settings&) {}},
        {"Error=inf", [](Settings&) {}},
        {"WorkDir=/home/chem/work", [](Settings& s) { s.WorkDir = "/home/chem/work"; }},
        {"Unknown=1", [](Settings&) {}},
    };
    // Each line follows a [Window] section with Width=99 that must never be read, so only
    // [Preferences] counts.
    for (const auto& c : cases) {
        Settings expected = Defaults();
        c.change(expected);
        // The cases show Width keeps its low eight bits: 300 gives 44 (300 - 256) and -1 gives
        // 255. Iterations takes hex up to 0xFFFFFFFF, which wraps to -1, but rejects decimal above
        // 2147483647. Any nonzero number sets a boolean.
        const IniFile file(std::string("[Window]\r\nWidth=99\r\n[Preferences]\r\n") + c.line + "\r\n");
        EXPECT_EQ(ReadSettings(file, kAppDir), expected) << c.line;
    }
}

TEST(SettingsValues, WithoutTheSectionEveryValueIsTheDefault) {
    EXPECT_EQ(ReadSettings(IniFile(""), kAppDir), Defaults());
    // Keys outside [Preferences] are ignored, even known ones.
    EXPECT_EQ(ReadSettings(IniFile("[Other]\nWidth=9\nClear previous context=0\n"), kAppDir), Defaults());
}

// A program folder and a user configuration folder in a scratch folder; whether
// the program folder counts as writable is up to the test (tests run as root,
// for whom permission bits stop nothing).
struct Places {
    ScratchDir scratch;
    bool appDirWritable = true;
    // Declared after scratch, since members initialise in declaration order and this one needs
    // scratch's folder.
    std::string appDir = scratch.file("bin");
    std::string configFolder = scratch.file("config/grafida");
    // The lambda reads appDirWritable at each call, so a test can change it after construction and
    // the next load or save sees the change.
    SettingsLocation location{appDir, configFolder, [this](const std::string&) { return appDirWritable; }};

    Places() { std::filesystem::create_directories(appDir); }
    std::string AppFile() const { return appDir + "/GRAFIDA.INI"; }
    std::string ConfigFile() const { return configFolder + "/GRAFIDA.INI"; }
};

TEST(SettingsFile, MissingFileGivesDefaultsAndSavingWritesAllKeysInOrder) {
    Places places;
    // No file at all gives defaults, with WorkDir set to the program folder.
    EXPECT_EQ(LoadSettings(places.location), Settings{.WorkDir = places.appDir});

    Settings settings{.FormattedDisplay = true,
                      .ClearPrevious = false,
                      .Width = 12,
                      .Decimals = 5,
                      .Iterations = 250,
                      .Error = 1.0E-5,
                      .WorkDir = "/home/chem/work"};
    RecordedMessages messages;
    ASSERT_TRUE(SaveSettings(settings, places.location));
    EXPECT_TRUE(messages.errors().empty());
    // Into an empty file the seven keys are written under a new [Preferences] section in fixed
    // order, with Error in exponent form.
    EXPECT_EQ(ReadFile(places.AppFile()), "[Preferences]\r\n"
                                          "Formated Display=1\r\n"
                                          "Clear previous context=0\r\n"
                                          "Width=12\r\n"
                                          "Decimals=5\r\n"
                                          "Iterations=250\r\n"
                                          "Error=1e-05\r\n"
                                          "WorkDir=/home/chem/work\r\n");
    EXPECT_EQ(LoadSettings(places.location), settings);
}

TEST(SettingsFile, SavingKeepsCommentsSectionsAndUnknownKeysByteForByte) {
    Places places;
    const std::string before = "; GRAFIDA settings, edited by hand\r\n"
                               "\r\n"
                               "[Window]\r\n"
                               "Left=10\r\n"
                               "Width = 300\r\n"
                               "\r\n"
                               "[Preferences]\r\n"
                               "; width of printed numbers\r\n"
                               "Width = 0x10\r\n"
                               "Unknown key=keep me\r\n"
                               "Decimals=garbage\r\n"
                               "\r\n"
                               "[Other]\r\n"
                               "WorkDir=/not/ours\r\n";
    places.scratch.write("bin/GRAFIDA.INI", before);
    // Width = 0x10 reads as 16; the unreadable Decimals falls back to its default of 2; the
    // WorkDir in [Other] is ignored.
    Settings settings = LoadSettings(places.location);
    EXPECT_EQ(settings.Width, 16);
    EXPECT_EQ(settings.Decimals, 2);
    EXPECT_EQ(settings.WorkDir, places.appDir);

    settings.Width = 8;
    settings.Error = 0.5;
    settings.WorkDir = "/data/run 1";
    ASSERT_TRUE(SaveSettings(settings, places.location));
    // Existing keys are rewritten in place, keeping the spaces around "=", and an unreadable value
    // is replaced by the current one. Missing keys are appended after the section's last line,
    // ahead of the blank line before [Other].
    EXPECT_EQ(ReadFile(places.AppFile()), "; GRAFIDA settings, edited by hand\r\n"
                                          "\r\n"
                                          "[Window]\r\n"
                                          "Left=10\r\n"
                                          "Width = 300\r\n"
                                          "\r\n"
                                          "[Preferences]\r\n"
                                          "; width of printed numbers\r\n"
                                          "Width = 8\r\n"
                                          "Unknown key=keep me\r\n"
                                          "Decimals=2\r\n"
                                          "Formated Display=0\r\n"
                                          "Clear previous context=1\r\n"
                                          "Iterations=1000\r\n"
                                          "Error=0.5\r\n"
                                          "WorkDir=/data/run 1\r\n"
                                          "\r\n"
                                          "[Other]\r\n"
                                          "WorkDir=/not/ours\r\n");
}

TEST(SettingsFile, GarbageIsReadAsDefaultsAndKeptWithLfTurnedIntoCrLf) {
    Places places;
    const std::string garbage = "\x01\x02 binary\n"
                                "[Preferences\n"
                                "Width=9\n"
                                "=5\n"
                                "[Preferences]\n"
                                "Width\n"
                                "Iterations==3\n"
                                "Error=0.0.1\n"
                                "\xFF\xFE=\xFD";
    // "[Preferences" lacks its closing bracket, so the Width=9 after it belongs to no section and
    // is not read.
    places.scratch.write("bin/GRAFIDA.INI", garbage);
    const Settings settings = LoadSettings(places.location);
    EXPECT_EQ(settings, Settings{.WorkDir = places.appDir});
    ASSERT_TRUE(SaveSettings(settings, places.location));
    // In the real section, "Width" has no "=" and is kept, while "Iterations==3" and "Error=0.0.1"
    // are rewritten with the default values. Width counts as missing and is appended with the
    // other absent keys. The final line gains a CRLF.
    EXPECT_EQ(ReadFile(places.AppFile()), "\x01\x02 binary\r\n"
                                          "[Preferences\r\n"
                                          "Width=9\r\n"
                                          "=5\r\n"
                                          "[Preferences]\r\n"
                                          "Width\r\n"
                                          "Iterations=1000\r\n"
                                          "Error=1e-05\r\n"
                                          "\xFF\xFE=\xFD\r\n"
                                          "Formated Display=0\r\n"
                                          "Clear previous context=1\r\n"
                                          "Width=4\r\n"
                                          "Decimals=2\r\n"
                                          "WorkDir=" +
                                              places.appDir + "\r\n");
}

TEST(SettingsFile, NumbersUseAPointInAGermanLocale) {
    // Without the locale the test stops here, before the global locale has been changed.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "the de_DE.UTF-8 locale is missing: scripts/setup generates it";
    Places places;
    places.scratch.write("bin/GRAFIDA.INI", "[Preferences]\r\nError=2.5e-4\r\n");
    Settings settings = LoadSettings(places.location);
    const double read = settings.Error;
    settings.Error = 0.125;
    const bool saved = SaveSettings(settings, places.location);
    // The locale is put back before any assertion, so a failing check cannot leave later tests in
    // the German locale.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(read, 2.5e-4);
    ASSERT_TRUE(saved);
    // A point is written, not the locale's comma.
    EXPECT_NE(ReadFile(places.AppFile()).find("\r\nError=0.125\r\n"), std::string::npos);
}

TEST(SettingsFile, UnwritableProgramFolderMovesTheFileToTheUserConfigFolder) {
    Places places;
    places.appDirWritable = false;
    const std::string shipped = "[Preferences]\r\nWidth=9\r\n[Site]\r\nLicense=lab\r\n";
    places.scratch.write("bin/GRAFIDA.INI", shipped);

    // The file next to the program is read until the user has one of his own.
    Settings settings = LoadSettings(places.location);
    EXPECT_EQ(settings.Width, 9);
    settings.Width = 6;
    ASSERT_TRUE(SaveSettings(settings, places.location));
    // The program folder is not writable, so the shipped file stays untouched and the save goes to
    // the configuration folder.
    EXPECT_EQ(ReadFile(places.AppFile()), shipped);
    const std::string own = ReadFile(places.ConfigFile());
    EXPECT_EQ(own.rfind("[Preferences]\r\nWidth=6\r\n", 0), 0u) << own;
    // The user's copy keeps the shipped sections besides the updated [Preferences].
    EXPECT_NE(own.find("[Site]\r\nLicense=lab\r\n"), std::string::npos) << own;

    // Once the user's file exists, it is read instead of the shipped one.
    EXPECT_EQ(LoadSettings(places.location).Width, 6);
    settings.Width = 7;
    ASSERT_TRUE(SaveSettings(settings, places.location));
    EXPECT_EQ(LoadSettings(places.location).Width, 7);
    EXPECT_EQ(ReadFile(places.AppFile()), shipped);

    // Once the folder is writable again the file next to the program counts.
    places.appDirWritable = true;
    // With the program folder writable, its shipped Width=9 is read again, and the user's file is
    // passed over.
    EXPECT_EQ(LoadSettings(places.location).Width, 9);
}

TEST(SettingsFile, UnreadableFileNextToAnInstalledProgramDoesNotStopSaving) {
    Places places;
    places.appDirWritable = false;
    // A folder where the settings file should be makes it unreadable.
    std::filesystem::create_directory(places.AppFile());
    Settings settings = LoadSettings(places.location);
    // The unreadable file is treated like a missing one and gives defaults.
    EXPECT_EQ(settings, Settings{.WorkDir = places.appDir});
    settings.Width = 6;
    RecordedMessages messages;
    // The save goes to the configuration folder, and nothing is reported.
    ASSERT_TRUE(SaveSettings(settings, places.location));
    EXPECT_TRUE(messages.errors().empty());
    EXPECT_EQ(LoadSettings(places.location), settings);
}

TEST(SettingsFile, ProgramFolderUnderProcIsNotWritable) {
    const SettingsLocation location = SettingsLocation::ForProgram("/proc/self/fdinfo");
    // A folder under /proc and a folder that does not exist both count as not writable; the
    // scratch folder counts as writable.
    EXPECT_FALSE(location.isWritableFolder("/proc/self/fdinfo"));
    EXPECT_FALSE(location.isWritableFolder("/no/such/folder"));
    ScratchDir scratch;
    EXPECT_TRUE(location.isWritableFolder(scratch.path().string()));
}

TEST(SettingsFile, FailedWritesAreReportedAndLeaveTheOldFile) {
    const std::string old = "; keep\r\n[Preferences]\r\nWidth=9\r\n";
    const struct {
        const char* what;
        std::function<void(Places&)> arrange;
    } cases[] = {
        {"configuration folder cannot be made",
         [](Places& p) {
             p.appDirWritable = false;
             // A folder under /proc cannot be created, so writing to the configuration folder
             // fails.
             p.configFolder = "/proc/self/grafida-settings";
             // Both are set so that the location and ConfigFile() point at the same folder.
             p.location.userConfigFolder = p.configFolder;
         }},
        {"settings file is a folder",
         [](Places& p) {
             std::filesystem::remove(p.AppFile());
             // The program folder stays writable, so the save targets this path, which is now a
             // folder.
             std::filesystem::create_directory(p.AppFile());
         }},
        {"settings file too large to read",
         [](Places& p) {
             // 2 << 20 is 2097152 semicolons, a file too large to read, so the save fails before
             // writing.
             p.scratch.write("bin/GRAFIDA.INI", "[Preferences]\r\nWidth=9\r\n" + std::string(2 << 20, ';'));
         }},
    };
    for (const auto& c : cases) {
        Places places;
        places.scratch.write("bin/GRAFIDA.INI", old);
        c.arrange(places);
        // The folder case has no file to read, so it skips the comparison below.
        const std::string before =
            std::filesystem::is_regular_file(places.AppFile()) ? ReadFile(places.AppFile()) : "";
        RecordedMessages messages;
        EXPECT_FALSE(SaveSettings(Defaults(), places.location)) << c.what;
        EXPECT_EQ(messages.errors(),
                  std::vector<std::string>{"Can't write settings file " + places.location.WritePath()})
            << c.what;
        // Compared as a whole: a failure must not print megabytes of file.
        if (!before.empty()) {
            EXPECT_TRUE(ReadFile(places.AppFile()) == before) << c.what << ": the old file was changed";
        }
    }
}

TEST(SettingsFile, DiskFullWhileWritingLeavesTheOldFile) {
    Places places;
    const std::string old = "[Preferences]\r\nWidth=9\r\n";
    places.scratch.write("bin/GRAFIDA.INI", old);
    RecordedMessages messages;
    bool savedOk = true;
    {
        // The limit object lives only inside this block, so it is lifted before the checks below
        // read files.
        const FileSizeLimit diskFull(16);
        ASSERT_TRUE(diskFull.active());
        savedOk = SaveSettings(Defaults(), places.location);
    }

    EXPECT_FALSE(savedOk);
    // The file to be written is the one next to the program, since that folder is writable.
    EXPECT_EQ(messages.errors(), std::vector<std::string>{"Can't write settings file " + places.AppFile()});
    EXPECT_EQ(ReadFile(places.AppFile()), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(places.appDir), {}), 1)
        << "no temporary file is left behind";
}

} // namespace
} // namespace grafida
