#pragma once

// What the tests look for in a draft "Keyvane.ini": its lines, its comments and the lines
// that store an entry's key its own way.

#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace keyvane::testing {

[[nodiscard]] inline std::vector<std::string> linesWhere(const std::string& text,
                                                         const std::function<bool(const std::string&)>& wanted)
{
    std::vector<std::string> found;
    std::istringstream lines(text);
    for (std::string each; std::getline(lines, each);) {
        if (wanted(each)) {
            found.push_back(each);
        }
    }
    return found;
}

// How many lines of `text` are `line`.
[[nodiscard]] inline std::size_t linesEqualTo(const std::string& text, const std::string& line)
{
    return linesWhere(text, [&](const std::string& each) { return each == line; }).size();
}

[[nodiscard]] inline std::vector<std::string> linesMatching(const std::string& text, const std::regex& pattern)
{
    return linesWhere(text, [&](const std::string& each) { return std::regex_match(each, pattern); });
}

[[nodiscard]] inline bool hasCommentHolding(const std::string& text, const std::string& part)
{
    return !linesWhere(text, [&](const std::string& each) {
                return each.starts_with(";") && each.find(part) != std::string::npos;
            }).empty();
}

// What a draft lacks: each of `once` as one line of its own, each of `inComments` in a
// comment; one line of the result for each, "" when nothing is missing.
[[nodiscard]] inline std::string missingFromDraft(const std::string& draft, const std::vector<std::string>& once,
                                                  const std::vector<std::string>& inComments)
{
    std::string missing;
    for (const std::string& line : once) {
        missing += linesEqualTo(draft, line) == 1 ? "" : "once: " + line + "\n";
    }
    for (const std::string& part : inComments) {
        missing += hasCommentHolding(draft, part) ? "" : "in a comment: " + part + "\n";
    }
    return missing;
}

// The lines that store one entry's key otherwise than the file's ("Encoding4=HidUsage").
[[nodiscard]] inline std::vector<std::string> entryStorageLines(const std::string& text)
{
    static const std::regex entryStorage("(Encoding|Bytes|Unbound|Sides|Taken)[0-9]+=.*");
    return linesMatching(text, entryStorage);
}

} // namespace keyvane::testing
