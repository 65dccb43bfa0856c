#pragma once
// Runs the real grafida-cli through the shell and keeps what it wrote.

#include "numeric/NumberText.h"
#include "support/RecordingReporter.h"

#include <array>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace grafida::testing {

struct CliRun {
    int status = -1; // -1 when ended by a signal
    std::string out;
    std::string err;
};

// Runs a shell command; what it wrote to standard output and its exit status.
inline CliRun RunShell(const std::string& command) {
    CliRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return run;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        run.out.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Runs grafida-cli with the given words (shell-quoted by the caller where needed);
// before goes in front of the command ("LC_ALL=de_DE.UTF-8 ", "printf 'CCO\n' | ").
inline CliRun Cli(const std::string& words, const ScratchDir& dir, const std::string& before = "") {
    const std::string errFile = dir.file("stderr.txt");
    CliRun run = RunShell(before + std::string(GRAFIDA_CLI) + " " + words + " 2>" + errFile);
    run.err = ReadFile(errFile);
    return run;
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// A propane record of an SDF file, carbons 1.5 apart on a line.
inline std::string PropaneBlock(const std::string& title) {
    return title + "\n  by hand\n\n"
                   "  3  2  0  0  0  0  0  0  0  0999 V2000\n"
                   "    0.0000    0.0000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
                   "    1.5000    0.0000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
                   "    3.0000    0.0000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
                   "  1  2  1  0  0  0  0\n"
                   "  2  3  1  0  0  0  0\n"
                   "M  END\n$$$$\n";
}

// The cells of molecule's row in a table with a header line, by column name.
inline std::map<std::string, std::string> IndicesRow(const std::string& table, const std::string& molecule,
                                                     char separator = ',') {
    std::istringstream lines(table);
    std::string header, line;
    std::getline(lines, header);
    std::vector<std::string> names;
    std::stringstream h(header);
    for (std::string name; std::getline(h, name, separator);)
        names.push_back(name);
    while (std::getline(lines, line)) {
        std::vector<std::string> fields;
        std::stringstream f(line);
        for (std::string field; std::getline(f, field, separator);)
            fields.push_back(field);
        if (!fields.empty() && fields[0] == molecule) {
            std::map<std::string, std::string> row;
            for (size_t k = 0; k < names.size() && k < fields.size(); ++k)
                row[names[k]] = fields[k];
            return row;
        }
    }
    return {};
}

// A cell as a number; -12345 when it is missing or no number.
inline double Field(const std::map<std::string, std::string>& row, const std::string& name) {
    const auto found = row.find(name);
    return found == row.end() ? -12345 : ParseNumber(found->second).value_or(-12345);
}

} // namespace grafida::testing
