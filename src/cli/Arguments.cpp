/*
 * Splits command-line words in one pass into option values and operands, then answers lookups: the
 * last value wins, and numeric lookups are converted and range-checked. Any malformed word or
 * out-of-range value throws UsageError.
 */
#include "cli/Arguments.h"

#include "numeric/Error.h"
#include "numeric/NumberText.h"

namespace grafida::cli {

Arguments::Arguments(const std::vector<std::string>& words, const std::set<std::string>& valued,
                     const std::set<std::string>& flags) {
    bool optionsEnded = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // Words shorter than two characters, a lone "-", words not starting with '-' and every
        // word after "--" are operands; {"-w", "3", "f", "--", "-x"} with -w valued gives -w = "3"
        // and operands "f" and "-x".
        if (optionsEnded || word.size() < 2 || word[0] != '-' || word == "-") {
            operands_.push_back(word);
            continue;
        }
        if (word == "--") {
            optionsEnded = true;
            continue;
        }
        // Only the first '=' splits, so "--x=a=b" gives option --x the value "a=b".
        const auto equals = word.find('=');
        const std::string name = word.substr(0, equals);
        // A valued option without '=' takes the next word as its value even if that word starts
        // with '-'.
        if (valued.count(name)) {
            if (equals != std::string::npos)
                values_[name].push_back(word.substr(equals + 1));
            else if (i + 1 < words.size())
                values_[name].push_back(words[++i]);
            else
                throw UsageError("option " + name + " needs a value");
        } else if (flags.count(name) && equals == std::string::npos) {
            // A flag stores an empty value so Has finds it; a flag written with '=' falls through
            // to the unknown-option error.
            values_[name].push_back("");
        } else {
            throw UsageError("unknown option " + word);
        }
    }
}

std::optional<std::string> Arguments::Value(const std::string& option) const {
    const auto found = values_.find(option);
    if (found == values_.end())
        return std::nullopt;
    // back() always has an element: an option's entry is only created by pushing a value into it.
    return found->second.back();
}

std::vector<std::string> Arguments::Values(const std::string& option) const {
    const auto found = values_.find(option);
    return found == values_.end() ? std::vector<std::string>{} : found->second;
}

long long Arguments::Integer(const std::string& option, long long fallback, long long low,
                             long long high) const {
    const auto text = Value(option);
    if (!text)
        return fallback;
    const auto value = ParseInteger(*text);
    // Both bounds are inclusive: with low 1 and high 100, "0" and "abc" throw, "100" returns 100.
    if (!value || *value < low || *value > high)
        throw UsageError(option + " takes a whole number from " + std::to_string(low) + " to " +
                         std::to_string(high) + ", not '" + *text + "'");
    return *value;
}

double Arguments::Number(const std::string& option, double fallback, double low, double high) const {
    const auto text = Value(option);
    if (!text)
        return fallback;
    const auto value = ParseNumber(*text);
    if (!value || *value < low || *value > high)
        throw UsageError(option + " takes a number from " + FormatC("%g", low) + " to " +
                         FormatC("%g", high) + ", not '" + *text + "'");
    return *value;
}

} // namespace grafida::cli
