/*
 * Finds three places from the running system: the program's own folder via the /proc/self/exe
 * link, the per-user configuration folder from XDG_CONFIG_HOME, then HOME, then the password
 * database, and whether a folder accepts new files. Only absolute values are used, and they are
 * stripped of trailing slashes so that appending "/name" never doubles a separator.
 */
#include "workspace/settings/Places.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

namespace grafida {

std::string ExecutableFolder() {
    std::error_code error;
    // The link names the executable itself, so its parent is the folder; any error (no /proc, for
    // example) gives "".
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return "";
    return executable.parent_path().string();
}

namespace {
std::string WithoutTrailingSlashes(std::string path) {
    // The size check keeps the root intact: "/home/u//" becomes "/home/u", while "/" stays "/".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string AbsoluteEnvironmentPath(const char* variable) {
    const char* value = std::getenv(variable);
    // Relative values are invalid for these variables and are ignored.
    return value && value[0] == '/' ? WithoutTrailingSlashes(value) : std::string();
}
} // namespace

std::string UserConfigFolder() {
    std::string base = AbsoluteEnvironmentPath("XDG_CONFIG_HOME");
    if (base.empty()) {
        std::string home = AbsoluteEnvironmentPath("HOME");
        if (home.empty())
            if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir && user->pw_dir[0] == '/')
                home = WithoutTrailingSlashes(user->pw_dir);
        if (home.empty())
            return "";
        // A home of "/" gives "/.config", not "//.config".
        base = (home == "/" ? "" : home) + "/.config";
    }
    // Same rule for the base: "/" gives "/grafida", "/home/u/.config" gives
    // "/home/u/.config/grafida".
    return (base == "/" ? "" : base) + "/grafida";
}

bool IsWritableFolder(const std::string& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return false;
    // Permission bits do not tell (root, read-only mounts, special file systems):
    // only creating a file does.
    std::string probe = folder + "/.grafida-probe-XXXXXX";
    // mkstemp rewrites the six X's in the string itself, which is why it gets probe.data(), and it
    // creates the file exclusively; a negative result means nothing could be created.
    const int fd = ::mkstemp(probe.data());
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

} // namespace grafida
