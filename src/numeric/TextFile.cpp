/*
 * Reads whole regular files and splits text into lines. It also writes files atomically: content
 * goes to a uniquely named temporary beside the target, which gets the target's permissions, is
 * synced and is renamed over the target. A process-wide flag set by AbandonFileWrites makes
 * WriteAll and Commit give up, and the temporary is removed on every failure path.
 */
#include "numeric/TextFile.h"

#include "numeric/TextTarget.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace grafida {

// The exact size is summed first, two bytes per line end. Lines "a" and "bc" give 7 bytes:
// "a\r\nbc\r\n".
std::string JoinLinesCrLf(const std::vector<std::string>& lines) {
    size_t size = 0;
    for (const auto& line : lines)
        size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

InputFile::InputFile(const std::string& path) {
    // O_NONBLOCK only for the open: a FIFO without a writer must not hold it up.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0) {
        // Only a missing entry or a missing folder on the path counts as Missing. Any other
        // failure, such as a denied permission, is Unreadable.
        status_ = errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::Unreadable;
        return;
    }
    struct stat info {};
    // For a non-regular file, status_ keeps its default Unreadable and notAFile_ tells why.
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
        notAFile_ = true;
        ::close(fd_);
        fd_ = -1;
        return;
    }
    const int flags = ::fcntl(fd_, F_GETFL);
    // Clearing O_NONBLOCK makes later reads wait normally. If F_GETFL fails, the flag stays set.
    if (flags >= 0)
        ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
    status_ = ReadStatus::Ok;
}

InputFile::~InputFile() {
    if (fd_ >= 0)
        ::close(fd_);
}

std::optional<std::uint64_t> InputFile::Size() const {
    struct stat info {};
    if (fd_ < 0 || ::fstat(fd_, &info) != 0)
        return std::nullopt;
    return static_cast<std::uint64_t>(info.st_size);
}

long long InputFile::Read(char* bytes, std::size_t size) {
    if (fd_ < 0)
        return -1;
    for (;;) {
        const ssize_t got = ::read(fd_, bytes, size);
        // A read interrupted by a signal is retried rather than reported as a failure.
        if (got < 0 && errno == EINTR)
            continue;
        return got;
    }
}

bool InputFile::ReadAt(std::uint64_t offset, std::uint64_t length, std::string& bytes) {
    if (fd_ < 0)
        return false;
    bytes.resize(static_cast<size_t>(length));
    std::uint64_t done = 0;
    // pread may return fewer bytes than asked, so the loop continues from done. A result of 0
    // means the file ended before length bytes and gives false.
    while (done < length) {
        const ssize_t got = ::pread(fd_, bytes.data() + done, static_cast<size_t>(length - done),
                                    static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        done += static_cast<std::uint64_t>(got);
    }
    return true;
}

FileContent ReadWholeFile(const std::string& path) {
    FileContent content;
    InputFile file(path);
    content.status = file.Status();
    content.notAFile = file.NotAFile();
    if (content.status != ReadStatus::Ok)
        return content;
    // The size only guides the reserve. A file reporting size 0 is still read until Read returns
    // 0.
    if (const auto size = file.Size(); size && *size > 0)
        content.bytes.reserve(static_cast<size_t>(*size));
    char buffer[1 << 16];
    for (;;) {
        const long long got = file.Read(buffer, sizeof buffer);
        if (got == 0)
            break;
        // A failure partway through discards the bytes already read, so the caller never sees a
        // partial file.
        if (got < 0) {
            content.status = ReadStatus::Unreadable;
            content.bytes.clear();
            break;
        }
        content.bytes.append(buffer, static_cast<size_t>(got));
    }
    return content;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    const size_t size = text.size();
    size_t start = 0;
    while (start < size) {
        // A plain scan: find_first_of looks each character up in the set of two.
        size_t end = start;
        while (end < size && text[end] != '\r' && text[end] != '\n')
            ++end;
        lines.push_back(text.substr(start, end - start));
        if (end == size)
            break;
        // CR LF skips two bytes, so "a\r\nb" gives "a" and "b", while "a\n\nb" gives "a", "" and
        // "b". A final line end makes no empty last line: "a\n" gives only "a".
        start = end + (text[end] == '\r' && end + 1 < size && text[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

namespace {

// Set by AbandonFileWrites, possibly from a signal handler.
std::atomic<bool> abandoned{false};

// Written in pieces, so that a program being stopped leaves a long write soon.
constexpr size_t kWritePiece = size_t{1} << 20;

bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        // The flag is checked before each piece of at most 1 MiB, so an abandoned write stops
        // within one piece.
        if (abandoned.load())
            return false;
        const ssize_t written = ::write(fd, content.data(), std::min(content.size(), kWritePiece));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // A short write is continued with the remaining bytes.
        content.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// The file a path finally names (links followed), so that saving through a link
// replaces the linked file and keeps the link.
std::string ResolveTarget(const std::string& path) {
    std::error_code error;
    std::filesystem::path target(path);
    // At most 32 hops, so a loop of links ends. On a read error the last path reached is used.
    for (int hops = 0; hops < 32 && std::filesystem::is_symlink(target, error); ++hops) {
        const auto link = std::filesystem::read_symlink(target, error);
        if (error)
            break;
        // A relative link is resolved against the folder that holds the link.
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
    return target.string();
}

constexpr std::string_view kTemporaryTag = ".grafida-";
constexpr std::string_view kTemporaryEnd = ".tmp";
constexpr size_t kRandomPart = 6;
// The longest name a file may have on the file systems the program writes to.
constexpr size_t kLongestFileName = 255;

// "." + name + ".grafida-XXXXXX.tmp", name cut (not inside a UTF-8 letter) so that
// the whole stays within kLongestFileName bytes.
std::string TemporaryName(std::string name) {
    // The room left is 255 - 1 - 9 - 6 - 4 = 235 bytes for the name, so the whole temporary name
    // stays within 255 bytes.
    const size_t room = kLongestFileName - 1 - kTemporaryTag.size() - kRandomPart - kTemporaryEnd.size();
    CutUtf8(name, room);
    std::string temporary = ".";
    temporary.append(name).append(kTemporaryTag).append(kRandomPart, 'X').append(kTemporaryEnd);
    return temporary;
}

// The permissions of the file being replaced; a new file gets the usual 0666 less umask.
mode_t ModeFor(const std::filesystem::path& target, Links links) {
    struct stat old {};
    const int found = links == Links::Follow ? ::stat(target.c_str(), &old) : ::lstat(target.c_str(), &old);
    // The mask keeps the permission and special bits and drops the file-type bits.
    if (found == 0 && S_ISREG(old.st_mode))
        return old.st_mode & 07777;
    // The umask can only be read by setting it, so it is set to 0 and restored at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

void CutUtf8(std::string& text, std::size_t bytes) {
    if (text.size() <= bytes)
        return;
    text.resize(bytes);
    // Continuation bytes (10xxxxxx) are dropped first, then the lead byte (11xxxxxx) they belonged
    // to. "aé" (61 C3 A9) cut to 2 bytes leaves 61 C3, and C3 goes too, leaving "a".
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
        text.pop_back();
    if (!text.empty() && static_cast<unsigned char>(text.back()) >= 0xC0)
        text.pop_back();
}

AtomicFileWrite::AtomicFileWrite(const std::string& path, Links links)
    : target_(links == Links::Follow ? ResolveTarget(path) : path), links_(links) {
    const std::filesystem::path target(target_);
    std::error_code error;
    const auto status = links == Links::Follow ? std::filesystem::status(target, error)
                                               : std::filesystem::symlink_status(target, error);
    // For a folder, fd_ stays -1, so Descriptor() is -1 and Commit fails.
    if (std::filesystem::is_directory(status))
        return;
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    temporary_ = (folder / TemporaryName(target.filename().string())).string();
    // mkstemps replaces the six X before the 4-byte ".tmp" suffix in place and creates the file
    // exclusively.
    fd_ = ::mkstemps(temporary_.data(), static_cast<int>(kTemporaryEnd.size()));
    if (fd_ < 0)
        temporary_.clear();
}

AtomicFileWrite::~AtomicFileWrite() {
    // Reached only when not committed: Commit sets fd_ to -1, so a committed file is never removed
    // here.
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(temporary_.c_str());
    }
}

bool AtomicFileWrite::Commit() {
    if (fd_ < 0)
        return false;
    // Permissions are set and the data flushed before close. A failing close still counts against
    // ok, and fd_ becomes -1 so the destructor will not close the descriptor again.
    bool ok = ::fchmod(fd_, ModeFor(target_, links_)) == 0 && ::fsync(fd_) == 0;
    ok = ::close(fd_) == 0 && ok;
    fd_ = -1;
    // An abandon that arrives after the content was written still prevents the rename.
    if (ok && !abandoned.load())
        ok = ::rename(temporary_.c_str(), target_.c_str()) == 0;
    else
        ok = false;
    if (!ok)
        ::unlink(temporary_.c_str());
    return ok;
}

bool WriteFileAtomically(const std::string& path, std::string_view content, Links links) {
    AtomicFileWrite write(path, links);
    // Evaluated in order: the content is written only to a valid descriptor, and Commit runs only
    // after every byte was written.
    return write.Descriptor() >= 0 && WriteAll(write.Descriptor(), content) && write.Commit();
}

bool IsAtomicWriteTemporary(std::string_view fileName) {
    // The shortest possible temporary name is 20 bytes: the dot, the tag, six random characters
    // and ".tmp".
    if (fileName.size() < 1 + kTemporaryTag.size() + kRandomPart + kTemporaryEnd.size() ||
        !fileName.starts_with('.') || !fileName.ends_with(kTemporaryEnd))
        return false;
    // The ".tmp" and the six random characters are cut off; ".x.grafida-a1b2c3.tmp" leaves
    // ".x.grafida-", which ends with the tag.
    const std::string_view tagged = fileName.substr(0, fileName.size() - kTemporaryEnd.size() - kRandomPart);
    return tagged.ends_with(kTemporaryTag);
}

void AbandonFileWrites() noexcept {
    // The flag is never cleared, so every later WriteAll and Commit in the process fails too.
    abandoned.store(true);
}

} // namespace grafida
