/*
 * Picks, for each status-bar tool, the first of its candidate programs that is installed.
 * StatusBarTools builds the fixed table once, on its first call. ChooseTool tries a tool's
 * candidates in order through FindProgramOnPath, which scans the ":"-separated folders of the PATH
 * text it is given. When no candidate is found, the choice keeps the role's icon and a message
 * naming every program tried.
 */
#include "workspace/launching/ToolPrograms.h"

#include "numeric/Error.h"
#include "workspace/Messages.h"

#include <sys/stat.h>
#include <unistd.h>

namespace grafida {

const std::vector<ToolProgram>& StatusBarTools() {
    static const std::vector<ToolProgram> tools = {
        {"Calculator",
         {"gnome-calculator", "kcalc", "galculator", "qalculate-gtk", "xcalc"},
         "accessories-calculator"},
        {"Text editor",
         {"gnome-text-editor", "gedit", "kate", "kwrite", "mousepad", "xed", "pluma", "featherpad",
          "leafpad"},
         "accessories-text-editor"},
        {"Settings editor", {"dconf-editor", "kconfigeditor"}, "preferences-system"},
        {"Paint program", {"kolourpaint", "pinta", "mtpaint", "gimp"}, "applications-graphics"},
        {"File manager",
         {"nautilus", "dolphin", "thunar", "nemo", "caja", "pcmanfm", "pcmanfm-qt"},
         "system-file-manager"},
        {"Terminal",
         {"gnome-terminal", "konsole", "xfce4-terminal", "mate-terminal", "lxterminal", "qterminal", "xterm"},
         "utilities-terminal"},
    };
    return tools;
}

// Folders are tried in PATH order, and a candidate counts only if it is a regular file this
// process may execute, so a folder of that name is passed over. The loop runs while start <= size
// so that the entry after the last ":" is still looked at; "/usr/bin:" ends in an empty entry,
// which is skipped.
std::string FindProgramOnPath(const std::string& name, const std::string& pathVariable) {
    size_t start = 0;
    while (start <= pathVariable.size()) {
        size_t end = pathVariable.find(':', start);
        if (end == std::string::npos)
            end = pathVariable.size();
        // An empty entry means the current folder; a desktop program never relies on it.
        if (end > start) {
            const std::string candidate = pathVariable.substr(start, end - start) + "/" + name;
            struct stat info {};
            if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
                ::access(candidate.c_str(), X_OK) == 0)
                return candidate;
        }
        start = end + 1;
    }
    return "";
}

ToolChoice ChooseTool(const ToolProgram& tool, const std::string& pathVariable) {
    for (const auto& name : tool.candidates) {
        std::string path = FindProgramOnPath(name, pathVariable);
        if (!path.empty())
            return {std::move(path), name, name};
    }
    std::string names;
    for (const auto& name : tool.candidates)
        names += (names.empty() ? "" : ", ") + name;
    return {"", tool.iconName, FormatMessage(workspace_messages::kToolNotInstalled, tool.role, names)};
}

} // namespace grafida
