#include "core/IniLines.h"

#include "core/IniDocument.h"

#include <algorithm>
#include <unordered_set>

namespace keyvane {
namespace {

bool isBlank(char c) noexcept
{
    // 0x1A is the old end-of-file mark, which the reader skips like a blank.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == '\x1a';
}

} // namespace

std::string_view trimIniBlanks(std::string_view text) noexcept
{
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

namespace {

// Names and values are C strings to the reader: a NUL ends them.
std::string_view upToNul(std::string_view text) noexcept
{
    return text.substr(0, text.find('\0'));
}

} // namespace

std::string foldIniName(std::string_view name)
{
    std::string folded(name);
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return folded;
}

void IniLines::visit(std::string_view fileBytes, IniLineVisitor& visitor)
{
    const std::string decoded = iniFileText(fileBytes);
    const std::string_view text = decoded;

    std::unordered_set<std::string> seenSections;
    std::optional<std::string> section; // none before the first "[name]"
    bool firstSection = true;
    int lineNumber = 1;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = trimIniBlanks(text.substr(start, end - start));
        const int thisLine = lineNumber;
        // A CR directly before an LF ends no line of its own.
        if (end < text.size() && (text[end] == '\n' || end + 1 == text.size() || text[end + 1] != '\n')) {
            ++lineNumber;
        }
        start = end + 1;
        if (line.empty()) {
            continue;
        }

        if (line.front() == '[') {
            const std::size_t close = line.rfind(']');
            if (close != 0 && close != std::string_view::npos) {
                section = foldIniName(trimIniBlanks(upToNul(line.substr(1, close - 1))));
                firstSection = seenSections.insert(*section).second;
                visitor.section(*section, thisLine);
                continue;
            }
        }
        if (!section) {
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            visitor.key(*section, firstSection, upToNul(line), std::nullopt, thisLine);
        } else {
            visitor.key(*section, firstSection, upToNul(trimIniBlanks(line.substr(0, equals))),
                        upToNul(trimIniBlanks(line.substr(equals + 1))), thisLine);
        }
    }
}

IniLines IniLines::scan(std::string_view fileBytes)
{
    class Collector final : public IniLineVisitor {
      public:
        void section(std::string_view foldedName, int line) override
        {
            lines.sections.push_back({std::string(foldedName), line});
        }
        void key(std::string_view foldedSection, bool firstSection, std::string_view name,
                 std::optional<std::string_view> value, int line) override
        {
            lines.keys.push_back({std::string(foldedSection), firstSection, std::string(name),
                                  value ? std::optional<std::string>(*value) : std::nullopt, line});
        }
        IniLines lines;
    };
    Collector collector;
    visit(fileBytes, collector);
    return std::move(collector.lines);
}

} // namespace keyvane
