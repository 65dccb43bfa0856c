/*
 * Runs tasks in forked worker processes and carries their work over two pipes per worker.
 * SendChunk writes a chunk as a 32-bit count followed by that many 64-bit indices. RunWorker reads
 * a chunk, runs the task for each index in order and answers each with one frame from
 * EncodeResultFrame: a 64-bit length, then index, ok byte, message count, the messages and the
 * output, each string prefixed by its 64-bit length. The parent gathers the bytes and
 * TakeResultFrames cuts the complete frames off the front. Integers travel in the machine's own
 * byte order, which both ends share because the worker is forked from the parent.
 */
#include "cli/WorkerProcess.h"

#include "cli/Interruption.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace grafida::cli {

namespace {

// Eight bytes in the machine's own byte order, as FrameReader::Integer copies them back.
void PutInteger(std::string& bytes, std::uint64_t value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void PutString(std::string& bytes, const std::string& text) {
    PutInteger(bytes, text.size());
    bytes += text;
}

// Reads from a frame whose length is already known to be inside the buffer.
class FrameReader {
public:
    // Reads stop at end even when bytes holds further frames after it.
    FrameReader(const std::string& bytes, std::size_t begin, std::size_t end)
        : bytes_(bytes), at_(begin), end_(end) {}

    bool Integer(std::uint64_t& value) {
        if (end_ - at_ < sizeof value)
            return false;
        std::memcpy(&value, bytes_.data() + at_, sizeof value);
        at_ += sizeof value;
        return true;
    }
    bool Byte(char& value) {
        if (at_ == end_)
            return false;
        value = bytes_[at_++];
        return true;
    }
    bool String(std::string& text) {
        std::uint64_t length = 0;
        // Comparing length with what is left, rather than adding it to at_, keeps a huge length
        // from overflowing.
        if (!Integer(length) || end_ - at_ < length)
            return false;
        text.assign(bytes_, at_, length);
        at_ += length;
        return true;
    }
    bool AtEnd() const { return at_ == end_; }

private:
    const std::string& bytes_;
    std::size_t at_;
    std::size_t end_;
};

// A write that takes zero bytes counts as failure, so the loop cannot spin forever.
bool WriteAll(int fd, const char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool ReadExactly(int fd, void* data, std::size_t size) {
    auto* bytes = static_cast<char*>(data);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// End of file on a chunk means the parent closed its end, so the worker leaves with status 0;
// status 3 means its results can no longer be written. _exit skips the atexit handlers and stdio
// flushing that the forked copy would otherwise repeat.
[[noreturn]] void RunWorker(const Task& task, int input, int output) {
#ifdef __linux__
    // A worker left behind by a parent that died must not go on computing.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
    for (;;) {
        std::uint32_t count = 0;
        if (!ReadExactly(input, &count, sizeof count))
            ::_exit(0); // the parent has no more work
        std::vector<std::uint64_t> indices(count);
        if (!ReadExactly(input, indices.data(), count * sizeof(std::uint64_t)))
            ::_exit(0);
        for (const std::uint64_t index : indices) {
            TaskResult result;
            try {
                // An exception from the task becomes a failure whose what() is added as its last
                // message.
                result.ok = task(index, result.output, result.messages);
            } catch (const std::exception& error) {
                result.ok = false;
                result.messages.push_back(error.what());
            }
            // Output is kept only for a task that succeeded.
            if (!result.ok)
                result.output.clear();
            const std::string frame = EncodeResultFrame(index, result);
            if (!WriteAll(output, frame.data(), frame.size()))
                ::_exit(3);
        }
    }
}

} // namespace

std::string EncodeResultFrame(std::size_t index, const TaskResult& result) {
    std::string body;
    PutInteger(body, index);
    body += result.ok ? '\1' : '\0';
    PutInteger(body, result.messages.size());
    for (const auto& message : result.messages)
        PutString(body, message);
    PutString(body, result.output);
    std::string frame;
    frame.reserve(sizeof(std::uint64_t) + body.size());
    // The length prefix of the body makes the frame. With no messages and empty output, the body
    // is 8 + 1 + 8 + 8 = 25 bytes and the frame is 33.
    PutString(frame, body);
    return frame;
}

// Consumes whole frames from the front of bytes and leaves an incomplete tail for the next read.
// It returns false on a frame whose contents do not match its layout, keeping the results taken
// before it.
bool TakeResultFrames(std::string& bytes, std::vector<WorkerResult>& results) {
    std::size_t at = 0;
    for (;;) {
        std::uint64_t length = 0;
        if (bytes.size() - at < sizeof length)
            break;
        std::memcpy(&length, bytes.data() + at, sizeof length);
        // Written as a subtraction so that a huge length cannot overflow.
        if (bytes.size() - at - sizeof length < length)
            break;
        const std::size_t begin = at + sizeof length;
        const std::size_t end = begin + length;
        FrameReader reader(bytes, begin, end);
        WorkerResult taken;
        std::uint64_t index = 0, count = 0;
        char ok = 0;
        if (!reader.Integer(index) || !reader.Byte(ok) || !reader.Integer(count))
            return false;
        for (std::uint64_t k = 0; k < count; ++k) {
            std::string message;
            if (!reader.String(message))
                return false;
            taken.result.messages.push_back(std::move(message));
        }
        // AtEnd makes the frame's stated length match its contents exactly.
        if (!reader.String(taken.result.output) || !reader.AtEnd())
            return false;
        taken.index = index;
        taken.result.ok = ok == '\1';
        results.push_back(std::move(taken));
        at = end;
    }
    bytes.erase(0, at);
    return true;
}

// The new child closes the pipe ends of the other workers (otherFds). Without that, the child
// would hold those workers' input pipes open, and closing them in the parent would no longer give
// those workers end of file.
std::optional<WorkerHandle> StartWorker(const Task& task, const std::vector<int>& otherFds,
                                        std::string& failure) {
    int chunks[2];
    int results[2];
    if (::pipe(chunks) != 0) {
        failure = std::strerror(errno);
        return std::nullopt;
    }
    if (::pipe(results) != 0) {
        failure = std::strerror(errno);
        ::close(chunks[0]);
        ::close(chunks[1]);
        return std::nullopt;
    }
    // Buffered output would otherwise be written twice, once by each process.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        LeaveInterruptionToParent();
        for (const int fd : otherFds)
            ::close(fd);
        ::close(chunks[1]);
        ::close(results[0]);
        // RunWorker never returns, so the child never reaches the parent's steps below.
        RunWorker(task, chunks[0], results[1]);
    }
    ::close(chunks[0]);
    ::close(results[1]);
    if (pid < 0) {
        failure = std::strerror(errno);
        ::close(chunks[1]);
        ::close(results[0]);
        return std::nullopt;
    }
    return WorkerHandle{pid, chunks[1], results[0]};
}

bool SendChunk(const WorkerHandle& worker, const std::vector<std::size_t>& indices) {
    std::string message;
    // Narrowed to the 32-bit count that RunWorker reads.
    const auto count = static_cast<std::uint32_t>(indices.size());
    message.append(reinterpret_cast<const char*>(&count), sizeof count);
    for (const std::size_t index : indices) {
        const std::uint64_t wide = index;
        message.append(reinterpret_cast<const char*>(&wide), sizeof wide);
    }
    // Hold SIGPIPE back for this write only: standard output keeps its usual
    // behaviour, and a pending SIGPIPE of our own making is taken away again.
    sigset_t pipeSignal, previous;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    ::pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
    const bool sent = WriteAll(worker.toWorker, message.data(), message.size());
    // A write to a worker that has gone raises SIGPIPE, which stays pending while blocked. The
    // zero timeout takes it if it is there and returns at once if it is not, so unblocking
    // delivers nothing.
    if (!sent && errno == EPIPE) {
        const timespec noWait{0, 0};
        while (::sigtimedwait(&pipeSignal, nullptr, &noWait) < 0 && errno == EINTR) {
        }
    }
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return sent;
}

} // namespace grafida::cli
