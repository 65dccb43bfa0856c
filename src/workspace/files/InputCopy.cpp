/*
 * Copies a byte source into an unnamed temporary file, expanding gzip data when the caller allows
 * or demands it. CopyInput opens the file and reads until two bytes decide the format. It then
 * either hands the source to Gunzip or writes it through unchanged. The returned InputCopy owns
 * the descriptor and closes it on destruction; its path reaches the file through /proc/self/fd,
 * since the file keeps no name.
 */
#include "workspace/files/InputCopy.h"

#include "numeric/Reporter.h"
#include "workspace/Messages.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>
#include <vector>
#include <zlib.h>

namespace grafida {

namespace {

constexpr std::size_t kChunk = 1 << 16;

// Checks for the two gzip magic bytes; fewer than two bytes never count as gzip.
bool StartsAsGzip(const char* bytes, std::size_t size) {
    return size >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1f &&
           static_cast<unsigned char>(bytes[1]) == 0x8b;
}

// An unnamed temporary file: its descriptor, or -1 with errno set.
int OpenUnnamedFile() {
    std::error_code noFolder;
    std::filesystem::path folder = std::filesystem::temp_directory_path(noFolder);
    if (noFolder)
        folder = "/tmp";
    std::string name = (folder / "grafida-input-XXXXXX").string();
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    // Unlinked at once, the file lives only while its descriptor is open.
    if (fd >= 0)
        ::unlink(name.c_str());
    return fd;
}

bool WriteAll(int fd, const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        // An interrupted write is retried; any other failure, or a write of nothing, ends the
        // copy.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Both read errno when called, so they must directly follow the failing call.
std::string CopyFailure() {
    return FormatMessage(workspace_messages::kInputNotCopied, std::strerror(errno));
}

std::string ReadFailure() {
    return FormatMessage(workspace_messages::kInputUnreadable, std::strerror(errno));
}

// Expands the gzip members that follow one another in source, the first of which
// begins with first; writes what they hold to fd.
bool Gunzip(const std::string& first, const ByteSource& source, int fd, std::string& reason) {
    z_stream stream{};
    // Adding 16 to the window bits makes zlib expect the gzip wrapper.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) {
        reason = FormatMessage(workspace_messages::kInputUnreadable, "zlib could not start");
        return false;
    }
    // inflateEnd runs on every return from here on.
    const std::unique_ptr<z_stream, int (*)(z_stream*)> end(&stream, inflateEnd);
    // The buffer holds at least the bytes already read, so first always fits.
    std::vector<char> input(std::max(kChunk, first.size()));
    std::vector<char> output(kChunk);
    std::memcpy(input.data(), first.data(), first.size());
    stream.next_in = reinterpret_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(first.size());
    bool ended = false;
    // Moves the bytes not yet taken to the front and reads more behind them.
    const auto fill = [&] {
        const std::size_t kept = stream.avail_in;
        std::memmove(input.data(), stream.next_in, kept);
        const long long read = source(input.data() + kept, input.size() - kept);
        if (read < 0) {
            reason = ReadFailure();
            return false;
        }
        ended = read == 0;
        stream.next_in = reinterpret_cast<Bytef*>(input.data());
        stream.avail_in = static_cast<uInt>(kept + static_cast<std::size_t>(read));
        return true;
    };
    bool inMember = true;
    while (true) {
        if (!inMember) {
            // What follows a member must be another member, or nothing.
            while (stream.avail_in < 2 && !ended)
                if (!fill())
                    return false;
            if (stream.avail_in == 0)
                return true;
            if (!StartsAsGzip(reinterpret_cast<const char*>(stream.next_in), stream.avail_in)) {
                reason = workspace_messages::kGzipFollowedByOther;
                return false;
            }
            // The same stream and input buffer go on to the next member.
            inflateReset(&stream);
            inMember = true;
        }
        if (stream.avail_in == 0 && !ended && !fill())
            return false;
        stream.next_out = reinterpret_cast<Bytef*>(output.data());
        stream.avail_out = static_cast<uInt>(output.size());
        const int status = inflate(&stream, Z_NO_FLUSH);
        // Z_BUF_ERROR only means no progress was possible this round, so the loop goes on.
        if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
            reason = FormatMessage(workspace_messages::kGzipDamaged, stream.msg ? stream.msg : "zlib error");
            return false;
        }
        const std::size_t produced = output.size() - stream.avail_out;
        if (!WriteAll(fd, output.data(), produced)) {
            reason = CopyFailure();
            return false;
        }
        // When the input is spent, the source has ended and the output had room left, inflate has
        // nothing more to give while the member is still open: the data stopped short.
        if (status == Z_STREAM_END)
            inMember = false;
        else if (stream.avail_in == 0 && ended && produced < output.size())
            break;
    }
    reason = workspace_messages::kGzipCutShort;
    return false;
}

} // namespace

InputCopy::InputCopy(int fd) : fd_(fd), path_("/proc/self/fd/" + std::to_string(fd)) {}

InputCopy::~InputCopy() {
    ::close(fd_);
}

std::string InputCopy::Head(std::size_t size) const {
    std::string head(size, '\0');
    const ssize_t read = ::pread(fd_, head.data(), size, 0);
    // pread reads from the start without moving the file offset; a failed or short read gives a
    // shorter or empty string.
    head.resize(read > 0 ? static_cast<std::size_t>(read) : 0);
    return head;
}

std::shared_ptr<const InputCopy> CopyInput(const ByteSource& source, Compression compression,
                                           std::string& reason) {
    const int fd = OpenUnnamedFile();
    if (fd < 0) {
        reason = CopyFailure();
        return nullptr;
    }
    // The copy is made before any read, so every early return drops it and closes the descriptor.
    auto copy = std::make_shared<const InputCopy>(fd);
    // Two bytes tell gzip data; a source may hand them over one at a time.
    std::string first;
    std::vector<char> chunk(kChunk);
    long long read = 0;
    // read keeps the last call's result: 0 with fewer than two bytes means the source ended, and a
    // negative value means a failure.
    while (first.size() < 2 && (read = source(chunk.data(), chunk.size())) > 0)
        first.append(chunk.data(), static_cast<std::size_t>(read));
    if (read < 0) {
        reason = ReadFailure();
        return nullptr;
    }
    const bool gzip = StartsAsGzip(first.data(), first.size());
    if (compression == Compression::Gzip && !gzip) {
        reason = first.empty() ? workspace_messages::kEmptyNotGzip : workspace_messages::kNotGzip;
        return nullptr;
    }
    // Any compression but None expands gzip data; Gzip alone also refuses other data, as above.
    if (compression != Compression::None && gzip)
        return Gunzip(first, source, fd, reason) ? copy : nullptr;
    if (!WriteAll(fd, first.data(), first.size())) {
        reason = CopyFailure();
        return nullptr;
    }
    while ((read = source(chunk.data(), chunk.size())) > 0)
        if (!WriteAll(fd, chunk.data(), static_cast<std::size_t>(read))) {
            reason = CopyFailure();
            return nullptr;
        }
    if (read < 0) {
        reason = ReadFailure();
        return nullptr;
    }
    return copy;
}

// True when the path ends in ".gz" in either letter case, as "a.GZ" does; paths shorter than three
// characters never do.
bool IsGzipName(const std::string& path) {
    if (path.size() < 3)
        return false;
    const std::string end = path.substr(path.size() - 3);
    return end[0] == '.' && (end[1] == 'g' || end[1] == 'G') && (end[2] == 'z' || end[2] == 'Z');
}

} // namespace grafida
