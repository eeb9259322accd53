#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keyvane {

// A "[name]" line of an INI text.
struct IniSectionLine {
    std::string name; // folded to lower case
    int line = 0;     // counted from 1; CR LF ends one line, as an editor counts
};

// A line of an INI text inside a section that is no "[name]" line.
struct IniKeyLine {
    std::string section;              // folded to lower case
    bool firstSection = true;         // in the first section of its name, the one the reader reads
    std::string name;                 // as written, without the blanks around it
    std::optional<std::string> value; // as written, without blanks; nothing for a line without "="
    int line = 0;
};

// One line of an INI text as the scan meets it, its texts valid during the call only.
class IniLineVisitor {
  public:
    virtual ~IniLineVisitor() = default;
    virtual void section(std::string_view foldedName, int line) = 0;
    virtual void key(std::string_view foldedSection, bool firstSection, std::string_view name,
                     std::optional<std::string_view> value, int line) = 0;
};

// Every section and key line of an INI file, in file order, by the private-profile rules
// that IniDocument applies: every CR and every LF ends a line, blanks around lines, names
// and values are dropped, a NUL ends a name or value, and lines before the first section
// belong to none (and are left out).
struct IniLines {
    std::vector<IniSectionLine> sections;
    std::vector<IniKeyLine> keys;

    // A file's bytes, in any encoding iniFileText() reads.
    [[nodiscard]] static IniLines scan(std::string_view fileBytes);
    // The same, line by line, without keeping them: what a reader that keeps its own kind of
    // index wants.
    static void visit(std::string_view fileBytes, IniLineVisitor& visitor);
};

// Section and key names match without regard to the case of ASCII letters.
[[nodiscard]] std::string foldIniName(std::string_view name);
// The text without the blanks the reader drops around lines, names and values.
[[nodiscard]] std::string_view trimIniBlanks(std::string_view text) noexcept;

} // namespace keyvane
