// grafida-cli under faults a user meets: a full disk, a run stopped by SIGTERM or
// Ctrl+C, links planted in the output folder. Nothing may be lost or cut without a
// word, and nothing written outside the output folder.

#include "CliRun.h"
#include "numeric/TextFile.h"
#include "support/RecordingReporter.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace grafida {
namespace {

using ::testing::HasSubstr;
using testing::Lines;
using testing::ReadFile;
using testing::ScratchDir;

const std::string kSamples = std::string(GRAFIDA_DATA_DIR) + "/samples/";

// Starts grafida-cli with arguments, its standard output and error going to files;
// ownGroup puts it and its workers into a process group of their own.
pid_t Start(const std::vector<std::string>& arguments, const std::string& out, const std::string& err,
            bool ownGroup = false) {
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    if (ownGroup)
        ::setpgid(0, 0);
    const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (outFd < 0 || errFd < 0)
        ::_exit(127);
    ::dup2(outFd, STDOUT_FILENO);
    ::dup2(errFd, STDERR_FILENO);
    std::vector<char*> argv{const_cast<char*>(GRAFIDA_CLI)};
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(GRAFIDA_CLI, argv.data());
    ::_exit(127);
}

int WaitFor(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

struct Finished {
    int exitStatus = -1; // -1 when ended by a signal
    std::string err;
};

// Runs grafida-cli to its end; a run that takes longer than a minute (it hangs) is
// killed and reported as ended by a signal.
Finished RunCli(const std::vector<std::string>& arguments, const std::string& out, const ScratchDir& dir) {
    const pid_t pid = Start(arguments, out, dir.file("stderr.txt"));
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            status = WaitFor(pid);
            ADD_FAILURE() << "grafida-cli hangs";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(dir.file("stderr.txt"))};
}

// /dev/full takes nothing, as a full disk: every command says so and fails.
TEST(CliFaults, AFullStandardOutputIsAFailureWithAMessage) {
    ScratchDir dir;
    const std::string matrixFile = dir.write("m.M", "$TFLOATARRAY\nm\n2 2\n0 1\n1 0\n");
    const std::vector<std::vector<std::string>> commands = {
        {"indices", "--quiet", kSamples + "benzene.hin"},
        {"indices", "--quiet", "--jobs", "2", kSamples + "benzene.hin", kSamples + "propane.hin"},
        {"matrices", "--quiet", kSamples + "benzene.hin"},
        {"eigen", matrixFile},
        {"--help"},
        {"--version"},
    };
    for (const auto& command : commands) {
        const Finished run = RunCli(command, "/dev/full", dir);
        EXPECT_EQ(run.exitStatus, 1) << command.front();
        EXPECT_THAT(run.err, HasSubstr("cannot write to standard output: No space left on device"))
            << command.front();
    }
}

// A CSV of many molecules, stopped while it is written: the file ends with a whole
// row, stderr says how far the run came, and the process ends by the signal.
TEST(CliFaults, AStoppedRunEndsOnAWholeRowAndSaysSo) {
    ScratchDir dir;
    std::string smiles;
    const int count = 20000;
    for (int k = 1; k <= count; ++k)
        smiles += "CC(C)C" + std::string(k % 3, 'C') + " m" + std::to_string(k) + "\n";
    const std::string input = dir.write("many.smi", smiles);
    for (const int signal : {SIGTERM, SIGINT}) {
        const std::string name = signal == SIGTERM ? "SIGTERM" : "SIGINT";
        const std::string out = dir.file(name + ".csv");
        const pid_t cli =
            Start({"indices", "--quiet", "--no-3d", "--indices", "wiener,randic", "--jobs", "1", input}, out,
                  dir.file(name + ".err"));
        // Stopped once a few hundred rows are out, long before the end.
        for (int tries = 0; tries < 20000; ++tries) {
            std::error_code missing;
            if (std::filesystem::file_size(out, missing) > 20000 && !missing)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(::kill(cli, signal), 0);
        const int status = WaitFor(cli);
        ASSERT_TRUE(WIFSIGNALED(status)) << "exit " << WEXITSTATUS(status);
        EXPECT_EQ(WTERMSIG(status), signal);

        const std::string csv = ReadFile(out);
        ASSERT_FALSE(csv.empty());
        EXPECT_EQ(csv.back(), '\n') << "the last row is cut";
        const auto rows = Lines(csv);
        for (const auto& row : rows)
            ASSERT_EQ(std::count(row.begin(), row.end(), ','), 4) << row;
        ASSERT_GT(rows.size(), 1u);
        ASSERT_LT(rows.size(), static_cast<size_t>(count) + 1);
        EXPECT_EQ(rows.back().substr(0, rows.back().find(',')), "m" + std::to_string(rows.size() - 1));
        EXPECT_THAT(ReadFile(dir.file(name + ".err")),
                    HasSubstr("stopped by " + name + " after " + std::to_string(rows.size() - 1) + " of " +
                              std::to_string(count) + " molecules"));
    }
}

// The same run into --output FILE: stopped, it leaves FILE as it was and no
// temporary file beside it.
TEST(CliFaults, AStoppedRunLeavesTheOutputFileAsItWas) {
    ScratchDir dir;
    std::string smiles;
    for (int k = 1; k <= 20000; ++k)
        smiles += "CC(C)C" + std::string(k % 3, 'C') + " m" + std::to_string(k) + "\n";
    const std::string input = dir.write("many.smi", smiles);
    const std::string folder = dir.file("out");
    std::filesystem::create_directory(folder);
    const std::string out = dir.write("out/table.csv", "precious");
    const pid_t cli = Start({"indices", "--quiet", "--no-3d", "--indices", "wiener,randic", "--jobs", "1",
                             "--output", out, input},
                            dir.file("stdout.txt"), dir.file("err.txt"));
    // Stopped once the temporary beside it holds a few hundred rows.
    bool writing = false;
    for (int tries = 0; tries < 20000 && !writing; ++tries) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            std::error_code gone;
            writing = writing || (IsAtomicWriteTemporary(entry.path().filename().string()) &&
                                  std::filesystem::file_size(entry.path(), gone) > 20000 && !gone);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(writing) << "the table was not seen being written";
    ASSERT_EQ(::kill(cli, SIGTERM), 0);
    const int status = WaitFor(cli);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit " << WEXITSTATUS(status);
    EXPECT_EQ(ReadFile(out), "precious");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
    EXPECT_EQ(ReadFile(dir.file("stdout.txt")), "");
    EXPECT_THAT(ReadFile(dir.file("err.txt")), HasSubstr("stopped by SIGTERM"));
}

// Watches a folder for new files.
class FolderWatch {
public:
    explicit FolderWatch(const std::string& folder) : fd_(::inotify_init1(IN_CLOEXEC)) {
        ::inotify_add_watch(fd_, folder.c_str(), IN_CREATE);
    }
    ~FolderWatch() { ::close(fd_); }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;
    // The name of the next file created (blocks); empty when watching failed.
    std::string Next() {
        while (pending_.empty()) {
            alignas(inotify_event) char buffer[4096];
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n <= 0)
                return {};
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0)
                    pending_.emplace_back(event->name);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        std::string name = pending_.front();
        pending_.erase(pending_.begin());
        return name;
    }

private:
    int fd_;
    std::vector<std::string> pending_;
};

// SIGTERM while a large .M file is being written into --out removes its temporary
// file; the temporary has a name that tells it apart from the user's files.
TEST(CliFaults, AStoppedWriteRemovesItsTemporaryFile) {
#if defined(__SANITIZE_ADDRESS__)
    // Under AddressSanitizer a worker the program forked in this test was seen to spin
    // for ever on the sanitizer's own allocator lock (the Release allocator has none).
    GTEST_SKIP() << "a forked worker can hang on AddressSanitizer's allocator lock";
#endif
    ScratchDir dir;
    // Five chains of 300 carbons; each adjacency matrix at width 255 is 23 MB of text.
    std::string smiles;
    for (int k = 1; k <= 5; ++k)
        smiles += std::string(300, 'C') + " chain" + std::to_string(k) + "\n";
    const std::string input = dir.write("chains.smi", smiles);
    const std::string out = dir.file("out");
    std::filesystem::create_directory(out);
    FolderWatch watch(out);
    const pid_t cli = Start({"matrices", "--quiet", "--no-3d", "--only", "AD", "--width", "255", "--decimals",
                             "0", "--jobs", "1", "--out", out, input},
                            dir.file("out.txt"), dir.file("err.txt"));
    bool caught = false;
    for (int files = 0; files < 10 && !caught; ++files) {
        const std::string name = watch.Next();
        ASSERT_FALSE(name.empty());
        ASSERT_TRUE(IsAtomicWriteTemporary(name)) << name;
        EXPECT_EQ(name.rfind(".chain", 0), 0u) << name;
        // Held still in the middle of the write, if it is not over yet.
        ::kill(cli, SIGSTOP);
        caught = std::filesystem::exists(out + "/" + name);
        if (caught)
            ::kill(cli, SIGTERM);
        ::kill(cli, SIGCONT);
    }
    ASSERT_TRUE(caught) << "no write was caught in progress";
    const int status = WaitFor(cli);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    // Only whole files are left, each with its 300 rows.
    for (const auto& entry : std::filesystem::directory_iterator(out)) {
        const std::string name = entry.path().filename().string();
        EXPECT_FALSE(IsAtomicWriteTemporary(name)) << name << " was left behind";
        const std::string text = ReadFile(entry.path().string());
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 303) << name;
    }
    EXPECT_THAT(ReadFile(dir.file("err.txt")), HasSubstr("stopped by SIGTERM"));
    EXPECT_THAT(ReadFile(dir.file("err.txt")), ::testing::Not(HasSubstr("cannot write")));
}

// A link planted in --out pointing outside it is replaced by the molecule's file;
// the file it pointed to is left alone.
TEST(CliFaults, ALinkInTheOutputFolderIsReplacedNotWrittenThrough) {
    ScratchDir dir;
    const std::string victim = dir.write("victim.txt", "precious");
    const std::string out = dir.file("out");
    std::filesystem::create_directory(out);
    std::filesystem::create_symlink("../victim.txt", out + "/benzene.M");
    std::filesystem::create_symlink(dir.file("victim.txt"), out + "/propane.M");
    const Finished run = RunCli({"matrices", "--quiet", "--only", "AD", "--out", out,
                                 kSamples + "benzene.hin", kSamples + "propane.hin"},
                                dir.file("out.txt"), dir);
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(ReadFile(victim), "precious");
    for (const char* name : {"benzene", "propane"}) {
        const std::string file = out + "/" + name + ".M";
        EXPECT_FALSE(std::filesystem::is_symlink(file)) << name;
        EXPECT_EQ(ReadFile(file).rfind("$TFLOATARRAY\r\n" + std::string(name) + "_AD\r\n", 0), 0u) << name;
    }
}

// A FIFO would block the run, a device feed it without end: what is not a regular
// file is named as such and skipped, and the other inputs are computed.
TEST(CliFaults, OnlyRegularFilesAreRead) {
    ScratchDir dir;
    ASSERT_EQ(::mkfifo(dir.file("pipe.sdf").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(dir.file("pipe.M").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir.file("zero.sdf"));
    std::filesystem::create_symlink("/dev/urandom", dir.file("random.smi"));
    std::filesystem::create_symlink("/dev/zero", dir.file("zero.hin"));
    std::filesystem::create_directory(dir.file("folder.mol2"));
    const std::string good = dir.write("good.smi", "CCO ethanol\n");
    const Finished run = RunCli({"indices", "--quiet", "--no-3d", "--indices", "wiener", dir.file("pipe.sdf"),
                                 dir.file("zero.sdf"), good, dir.file("random.smi"), dir.file("zero.hin"),
                                 dir.file("folder.mol2")},
                                dir.file("rows.csv"), dir);
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(ReadFile(dir.file("rows.csv")), "molecule,vertices,edges,wiener\nethanol,3,2,4\n");
    for (const char* name : {"pipe.sdf", "zero.sdf", "random.smi", "folder.mol2"})
        EXPECT_THAT(run.err,
                    HasSubstr("Can not read molecule file " + dir.file(name) + ": it is not a regular file"));
    EXPECT_THAT(run.err, HasSubstr("Can not read molecule from HIN file " + dir.file("zero.hin") +
                                   ": it is not a regular file"));

    const Finished eigen = RunCli({"eigen", dir.file("pipe.M")}, dir.file("eigen.txt"), dir);
    EXPECT_EQ(eigen.exitStatus, 1);
    EXPECT_THAT(eigen.err, HasSubstr("Can't read matrix from " + dir.file("pipe.M") + " file"));
}

// A file replaced while the run reads its records: no row may carry one molecule's
// name with another's numbers. Each record is read from the file as it was found,
// or fails saying the file changed.
TEST(CliFaults, AnInputReplacedMidRunGivesNoRowUnderAnotherMoleculesName) {
    ScratchDir dir;
    // Record k: a chain of k % 20 + 1 carbons named after its length.
    const int count = 3000;
    std::string original, replacement;
    for (int k = 0; k < count; ++k) {
        const int length = k % 20 + 1;
        original += std::string(static_cast<size_t>(length), 'C') + " c" + std::to_string(length) + "-" +
                    std::to_string(k) + "\n";
        replacement += std::string(static_cast<size_t>(21 - length), 'C') + " x\n";
    }
    const std::string input = dir.write("chains.smi", original);
    const std::string out = dir.file("rows.csv");
    const pid_t cli = Start({"indices", "--quiet", "--no-3d", "--indices", "wiener", "--jobs", "1", input},
                            out, dir.file("err.txt"), true);
    for (int tries = 0; tries < 20000; ++tries) {
        std::error_code missing;
        if (std::filesystem::file_size(out, missing) > 4000 && !missing)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The whole run held still while the file is replaced.
    ASSERT_EQ(::kill(-cli, SIGSTOP), 0);
    std::filesystem::rename(dir.write("new.smi", replacement), input);
    ASSERT_EQ(::kill(-cli, SIGCONT), 0);
    const int status = WaitFor(cli);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const auto rows = Lines(ReadFile(out));
    ASSERT_GT(rows.size(), 2u);
    ASSERT_LT(rows.size(), static_cast<size_t>(count) + 1) << "the replacement came too late";
    for (size_t r = 1; r < rows.size(); ++r) {
        const std::string& row = rows[r];
        const int length = std::stoi(row.substr(1, row.find('-') - 1));
        EXPECT_EQ(row.substr(row.find(',') + 1, row.find(',', row.find(',') + 1) - row.find(',') - 1),
                  std::to_string(length))
            << row;
    }
    EXPECT_THAT(ReadFile(dir.file("err.txt")),
                HasSubstr("Can not read molecule file " + input + ": it changed while it was being read"));
}

// A molecule named by its file: a name with a newline wrote an .M file that eigen
// could not read back, a file named ".hin" a hidden ".M" with matrices "_AD".
TEST(CliFaults, NamesFromFileNamesGiveMatrixFilesThatReadBack) {
    ScratchDir dir;
    const std::string hin = ReadFile(kSamples + "propane.hin");
    const struct {
        const char* file;
        const char* name;
    } cases[] = {
        {"line\nbreak.hin", "line-break"},
        {".hin", "molecule"},
        {"tab\tand_underscore.hin", "tab-and-underscore"},
    };
    for (const auto& c : cases) {
        const std::string out = dir.file("out");
        std::filesystem::remove_all(out);
        const Finished matrices = RunCli(
            {"matrices", "--quiet", "--only", "AD", "--out", out, dir.write(c.file, hin)}, "/dev/null", dir);
        ASSERT_EQ(matrices.exitStatus, 0) << c.file << ": " << matrices.err;
        const std::string written = out + "/" + c.name + ".M";
        ASSERT_TRUE(std::filesystem::exists(written)) << c.file;
        const Finished eigen = RunCli({"eigen", written}, dir.file("eigen.txt"), dir);
        EXPECT_EQ(eigen.exitStatus, 0) << c.file << ": " << eigen.err;
        EXPECT_THAT(ReadFile(dir.file("eigen.txt")), HasSubstr(std::string(c.name) + "_AD\n3 3\n")) << c.file;
    }
}

} // namespace
} // namespace grafida
