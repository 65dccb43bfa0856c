/*
 * Stores per-atom property columns in a text file with CR LF line ends and reads them back. The
 * layout is a "number of atoms" line, the count on the next line, then for each property an
 * "aproperty NAME" line followed by one value line per atom. SaveProperties keeps an existing file
 * when its atom count matches and appends only properties whose names it does not yet hold,
 * writing the result atomically. LoadProperties reads the file and hands its text to
 * LoadPropertiesFromText, which adds only properties the caller does not already have.
 */
#include "molecule/PropertyFile.h"

#include "molecule/Messages.h"
#include "molecule/TextFields.h"
#include "numeric/NumberText.h"
#include "numeric/Progress.h"
#include "numeric/Reporter.h"
#include "numeric/TextFile.h"
#include "numeric/TextTarget.h"

#include <algorithm>
#include <optional>

namespace grafida {

namespace {

// These two strings are the file's only markers; both reading and writing use them.
constexpr std::string_view kAtomCountLine = "number of atoms";
constexpr std::string_view kPropertyPrefix = "aproperty ";

// A property header line, or nothing.
std::optional<std::string_view> PropertyNameOf(std::string_view line) {
    // Any line holding "aproperty" counts. The name is everything after the first blank, trimmed:
    // "aproperty atomic mass" gives "atomic mass". A line without a blank gives an empty name, not
    // nothing.
    if (line.find("aproperty") == std::string_view::npos)
        return std::nullopt;
    const size_t blank = line.find(' ');
    if (blank == std::string_view::npos)
        return std::string_view();
    return TrimBlanks(line.substr(blank + 1));
}

// The atom count after the first "number of atoms" line, or nothing.
std::optional<std::int64_t> AtomCountOf(const std::vector<std::string_view>& lines, size_t& next) {
    // next is set to the line after the count, so the property search starts there; a count line
    // that is the file's last line gives nothing.
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].find(kAtomCountLine) != std::string_view::npos) {
            next = i + 2;
            return ParseInteger(TrimBlanks(lines[i + 1]));
        }
    }
    return std::nullopt;
}

} // namespace

// Values are written with FormatFixed at the given width and decimals.
bool SaveProperties(const TAtomProperties& properties, const std::string& fileName, std::uint8_t width,
                    std::uint8_t decimals) {
    const auto fail = [&] {
        ShowError(molecule_messages::kCannotWriteMolecule, fileName);
        return false;
    };
    // With no properties the file is not touched.
    if (properties.Count() == 0)
        return true;
    // One file holds one molecule: every property has its atom count of values.
    const size_t atomCount = properties[0].Values.size();
    for (const TAtomProperty& property : properties)
        if (property.Values.size() != atomCount)
            return fail();

    std::string text;
    std::vector<std::string_view> storedNames;
    // Any status other than Ok, such as a missing file, starts a fresh file.
    const FileContent existing = ReadWholeFile(fileName);
    if (existing.status == ReadStatus::Ok) {
        const auto lines = SplitLines(existing.bytes);
        size_t next = 0;
        const auto count = AtomCountOf(lines, next);
        // A file of another atom count was written for an earlier molecule of this
        // name; extending it would pair these values with its header.
        if (count && *count == static_cast<std::int64_t>(atomCount)) {
            // The old text is kept byte for byte, and its property names are collected so no
            // property is written twice.
            text = existing.bytes;
            for (size_t i = next; i < lines.size(); ++i)
                if (const auto name = PropertyNameOf(lines[i]))
                    storedNames.push_back(*name);
        }
    }
    std::vector<std::string> added;
    // A fresh file starts with the atom count header.
    if (text.empty()) {
        added.emplace_back(kAtomCountLine);
        added.push_back(std::to_string(atomCount));
    } else if (text.back() != '\n') {
        text += "\r\n";
    }
    bool anyAdded = false;
    ProgressGuard progress(properties.Count());
    for (const TAtomProperty& property : properties) {
        progress.Step();
        // Names are compared exactly; a stored property keeps its old values even when the new
        // ones differ.
        if (std::find(storedNames.begin(), storedNames.end(), property.Name) != storedNames.end())
            continue;
        added.push_back(std::string(kPropertyPrefix) + property.Name);
        for (const double value : property.Values)
            added.push_back(FormatFixed(value, width, decimals, false));
        // Adding the name also stops a second property of the same name in this call from being
        // written.
        storedNames.push_back(property.Name);
        anyAdded = true;
    }
    // Nothing new leaves the file untouched.
    if (!anyAdded)
        return true;
    text += JoinLinesCrLf(added);
    // The old file stays as it was: it still holds this molecule's earlier
    // properties, which a failed append must not take with it.
    if (!WriteFileAtomically(fileName, text))
        return fail();
    return true;
}

// A missing file returns kPropertyFileMissing without a message; any other read failure shows one.
int LoadProperties(TAtomProperties& properties, const std::string& fileName) {
    const FileContent file = ReadWholeFile(fileName);
    if (file.status == ReadStatus::Missing)
        return kPropertyFileMissing;
    if (file.status != ReadStatus::Ok) {
        ShowError(molecule_messages::kCannotReadProperties, fileName);
        return kPropertyFileUnreadable;
    }
    return LoadPropertiesFromText(properties, file.bytes, fileName);
}

int LoadPropertiesFromText(TAtomProperties& properties, std::string_view text, const std::string& fileName) {
    const auto fail = [&] {
        ShowError(molecule_messages::kCannotReadProperties, fileName);
        return kPropertyFileUnreadable;
    };
    const auto lines = SplitLines(text);
    size_t next = 0;
    const auto count = AtomCountOf(lines, next);
    // Each value needs a line of its own, so a larger count cannot be read.
    if (!count || *count <= 0 || *count > static_cast<std::int64_t>(lines.size()))
        return fail();
    // n atoms need n value lines after each header.
    const auto n = static_cast<size_t>(*count);

    // Properties are gathered here and added only after the whole text has parsed, so a failure
    // leaves the caller's properties unchanged.
    TAtomProperties read;
    for (size_t i = next; i < lines.size(); ++i) {
        const auto name = PropertyNameOf(lines[i]);
        if (!name)
            continue;
        // A skipped property's value lines are not jumped over; they are passed over one by one
        // because they hold no header.
        if (properties.FindByName(*name) || read.FindByName(*name))
            continue;
        // Values fill lines i+1 to i+n, so i+n must be a valid index: with n 3 and 10 lines, a
        // header at index 7 fails.
        if (i + n >= lines.size())
            return fail();
        TAtomProperty property{std::string(*name), {}};
        property.Values.reserve(n);
        for (size_t k = 1; k <= n; ++k) {
            const auto value = ParseNumber(TrimBlanks(lines[i + k]));
            if (!value)
                return fail();
            property.Values.push_back(*value);
        }
        read.Add(std::move(property));
        // Skips the value lines just read.
        i += n;
    }
    for (const TAtomProperty& property : read)
        properties.Add(property);
    return kPropertiesLoaded;
}

} // namespace grafida
