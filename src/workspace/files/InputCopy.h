#pragma once
// A private copy of molecule input that cannot be read where it is, or not twice:
// standard input, and the expanded bytes of a gzip file. Molecule records are read
// again, when their turn comes, from where they were found; this copy is that place.
// It is a temporary file whose name is removed the moment it is made, so nothing is
// left behind whatever ends the program; it lives while its descriptor is open, and
// forked worker processes read it through the descriptor they inherit.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace grafida {

class InputCopy {
public:
    explicit InputCopy(int fd);
    ~InputCopy();
    InputCopy(const InputCopy&) = delete;
    InputCopy& operator=(const InputCopy&) = delete;

    // A path that opens the copy from this process and its forked children.
    const std::string& Path() const { return path_; }
    // The copy's first bytes, at most size of them.
    std::string Head(std::size_t size) const;

private:
    int fd_;
    std::string path_;
};

enum class Compression {
    None,
    Gzip,   // must be gzip data
    Detect, // gzip data when it begins as gzip does
};

// Reads the next bytes into buffer: their count, 0 at the end, -1 on failure.
using ByteSource = std::function<long long(char* buffer, std::size_t size)>;

// Copies everything source gives into a private copy, expanding gzip data (every
// member of it, as gzip does). Nothing, with the reason in reason, when the data
// are not gzip where they must be, are damaged or cut short, or cannot be written.
std::shared_ptr<const InputCopy> CopyInput(const ByteSource& source, Compression compression,
                                           std::string& reason);

// True when path ends with .gz (in any letter case).
bool IsGzipName(const std::string& path);

} // namespace grafida
