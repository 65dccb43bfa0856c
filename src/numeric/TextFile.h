#pragma once
// Reading and writing whole text files. Writes are atomic: the new content goes to
// a temporary file in the same folder that is renamed over the target only once it
// is completely on disk, so a failed write never destroys the old file.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grafida {

enum class ReadStatus { Ok, Missing, Unreadable };

struct FileContent {
    ReadStatus status = ReadStatus::Ok;
    // Unreadable because the path names a folder, a FIFO, a device or a socket.
    bool notAFile = false;
    std::string bytes;
};

// A regular file open for reading. Anything else (a folder, a FIFO, a device such
// as /dev/zero or /dev/urandom) is refused before a byte is read, and opening
// never waits (a FIFO without a writer would block an ordinary open).
class InputFile {
public:
    explicit InputFile(const std::string& path);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    ReadStatus Status() const { return status_; }
    bool NotAFile() const { return notAFile_; }
    // The file's size now; nothing when it cannot be taken.
    std::optional<std::uint64_t> Size() const;
    // The next bytes, at most size of them: their count, 0 at the end, -1 on failure.
    long long Read(char* bytes, std::size_t size);
    // Exactly length bytes from offset; false when the file holds fewer or reading fails.
    bool ReadAt(std::uint64_t offset, std::uint64_t length, std::string& bytes);

private:
    int fd_ = -1;
    ReadStatus status_ = ReadStatus::Unreadable;
    bool notAFile_ = false;
};

// The whole file; Missing when nothing exists at path, Unreadable for anything
// but a regular file (notAFile set) or any read failure.
FileContent ReadWholeFile(const std::string& path);

// Splits text into lines at LF, CR LF or a lone CR (the line ends of Unix, Windows
// and classic Mac OS). A last line without an end is kept; an empty text has no lines.
std::vector<std::string_view> SplitLines(std::string_view text);

// Cuts text to at most bytes, leaving no part of a UTF-8 letter at its end (the
// last letter before the cut goes too when the cut falls just after it).
void CutUtf8(std::string& text, std::size_t bytes);

// How an atomic write treats a path that is a symbolic link.
enum class Links {
    // The file the link names is replaced and the link kept (saving a file the user
    // opened through a link).
    Follow,
    // The link itself is replaced by the new file and nothing outside the folder is
    // touched (output written into a folder, where a planted link must not redirect
    // the write).
    Replace,
};

// Replaces path with content atomically; false (old file untouched) on any failure.
// The temporary file lies beside the target, named "." + the target's name (cut so
// that the whole name stays within the 255 bytes a file name may have) +
// ".grafida-" + six random characters + ".tmp", so that one left by a crash is
// recognisable; it is removed on every failure.
bool WriteFileAtomically(const std::string& path, std::string_view content, Links links = Links::Follow);

// The same for content made piece by piece (a table written row by row): the pieces
// go to Descriptor(), Commit() puts the file in place. Destroyed uncommitted, or
// committed after AbandonFileWrites, it removes its temporary and leaves the target
// as it was.
class AtomicFileWrite {
public:
    AtomicFileWrite(const std::string& path, Links links);
    ~AtomicFileWrite();
    AtomicFileWrite(const AtomicFileWrite&) = delete;
    AtomicFileWrite& operator=(const AtomicFileWrite&) = delete;

    // -1 when the temporary file could not be made (or the target is a folder).
    int Descriptor() const { return fd_; }
    const std::string& TemporaryPath() const { return temporary_; }
    // False, with the temporary removed, when the content cannot be made lasting.
    bool Commit();

private:
    std::string target_;
    std::string temporary_;
    Links links_;
    int fd_ = -1;
};

// True for the name (without folder) of a temporary file of WriteFileAtomically.
bool IsAtomicWriteTemporary(std::string_view fileName);

// Makes the atomic write in progress, and every later one, give up and remove its
// temporary file. Safe in a signal handler: for a program that is being stopped.
void AbandonFileWrites() noexcept;

} // namespace grafida
