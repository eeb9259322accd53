#pragma once

#include "authoring/IniChecker.h"
#include "core/IniLines.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace keyvane::authoring {

// A "Keyvane.ini" under check, as each check sees it: its lines, what the programs read
// from it, and the findings so far.
class CheckedIni {
  public:
    CheckedIni(std::string_view iniBytes, const Configuration& configuration);

    [[nodiscard]] const IniLines& lines() const noexcept { return lines_; }
    [[nodiscard]] const Configuration& configuration() const noexcept { return configuration_; }
    // The line of the first [Settings], 0 for none.
    [[nodiscard]] int settingsLine() const noexcept { return settingsLine_; }

    // A key the reader reads: its name as first written and its line.
    struct ReadKey {
        std::string name;
        int line = 0;
    };
    // Every key of the first [Settings] with a value, by its folded name.
    [[nodiscard]] const std::map<std::string, ReadKey>& readKeys() const noexcept { return readKeys_; }
    // The line the reader reads a key from, 0 when it is missing.
    [[nodiscard]] int lineOf(std::string_view key) const;

    void add(int line, std::string message);
    // A finding about a key's value, at the key's line, or where it is missing at the line
    // of "Count" (of [Settings] without one).
    void addAtKey(std::string_view key, std::string message);
    // The findings, sorted by line.
    [[nodiscard]] std::vector<Finding> takeFindings();

  private:
    IniLines lines_;
    const Configuration& configuration_;
    int settingsLine_ = 0;
    std::map<std::string, ReadKey> readKeys_;
    std::vector<Finding> findings_;
};

// A line starting with ";" or "#" is a comment to every modder, though the reader takes a
// "=" in it for a key's: no rule applies to it.
[[nodiscard]] bool isComment(const IniKeyLine& line);

} // namespace keyvane::authoring
