/*
 * Gives a command's window its caption, falling back to a numbered untitled name.
 */
#include "workspace/commands/CommandResult.h"

#include "numeric/Error.h"

namespace grafida {

std::string WindowCaption(const CommandResult& result, int openTextWindows) {
    if (!result.caption.empty())
        return result.caption;
    // With two text windows open an untitled one becomes "NONAME3".
    return FormatMessage("NONAME%d", openTextWindows + 1);
}

} // namespace grafida
