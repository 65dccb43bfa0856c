/*
 * Free functions behind the text windows: captions for new windows, the path Save may use without
 * asking, file names made from arbitrary text, writing with CR LF line ends, and loading matrices
 * from a window's text into the workspace. They share no state. Matrix loading reads the text in
 * memory, under a fixed name that appears only in the reader's messages.
 */
#include "workspace/files/TextDocuments.h"

#include "numeric/Error.h"
#include "numeric/MatrixText.h"
#include "numeric/Reporter.h"
#include "numeric/TextFile.h"
#include "workspace/Messages.h"

#include <algorithm>
#include <filesystem>

namespace grafida {

namespace {
// The name the reader's messages give the text, as the file it once went through.
constexpr const char* kTextName = "TempMatFile.m";
} // namespace

// Numbering counts from one: with 2 windows open, the next caption is NONAME3.
std::string NewDocumentCaption(int openWindows) {
    return FormatMessage("NONAME%d", openWindows + 1);
}

std::string DirectSavePath(const std::string& workDir, const std::string& caption) {
    // An empty caption, or any caption containing NONAME, counts as never saved.
    if (caption.find("NONAME") != std::string::npos || caption.empty())
        return "";
    // A caption made from a matrix name read from a file can hold anything: one that
    // is not a plain file name would write outside WorkDir or into a folder.
    if (caption == "." || caption == ".." ||
        caption.find_first_of(std::string_view("/\0", 2)) != std::string::npos)
        return "";
    const std::string path = workDir + "/" + caption;
    std::error_code error;
    // symlink_status does not follow links, so even a dangling symbolic link counts as existing
    // and is never written through. An error in the check gives a status that does not exist, and
    // the path is returned.
    if (std::filesystem::exists(std::filesystem::symlink_status(path, error)))
        return "";
    return path;
}

std::string UnsavedAtExitQuestion(const std::vector<std::string>& captions) {
    std::string list;
    for (const std::string& caption : captions)
        list += "  " + caption + "\n";
    return FormatMessage(workspace_messages::kUnsavedAtExitQuestion, list);
}

// "a/b" becomes "a_b", ".." becomes "_..", and "" becomes "_".
std::string PlainFileName(const std::string& name) {
    std::string plain = name;
    std::replace_if(
        plain.begin(), plain.end(), [](char c) { return c == '/' || c == '\0'; }, '_');
    if (plain.empty() || plain == "." || plain == "..")
        plain.insert(0, "_");
    return plain;
}

// Each line from SplitLines gets CR LF, the last one included. The reserve adds one byte per 16 of
// text for the new line ends.
bool WriteTextFile(const std::string& path, std::string_view text) {
    std::string crlf;
    crlf.reserve(text.size() + text.size() / 16);
    for (const std::string_view line : SplitLines(text)) {
        crlf.append(line);
        crlf += "\r\n";
    }
    if (WriteFileAtomically(path, crlf))
        return true;
    ShowError(workspace_messages::kCannotWriteFile, path);
    return false;
}

// The matrices are copied out of a local container into new objects owned by the workspace list.
// The count comes from the change in the list's size, not from read.Count(), so anything Add does
// not keep is not counted.
int LoadMatricesToList(Workspace& workspace, std::string_view text) {
    TContainer read;
    LoadMatricesFromText(text, kTextName, read);
    const int before = workspace.matrices.Count();
    for (int i = 0; i < read.Count(); ++i) {
        auto matrix = std::make_unique<TFLOATARRAY>();
        matrix->Assign(*read.ItemAs<TFLOATARRAY>(i));
        workspace.matrices.Add(std::move(matrix));
    }
    const int added = workspace.matrices.Count() - before;
    ShowInformation(workspace_messages::kMatricesLoaded, added);
    return added;
}

// "/work/a.txt" gives "a.txt"; a path ending in "/" gives an empty name.
std::string FileNameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

} // namespace grafida
