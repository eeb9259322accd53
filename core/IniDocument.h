#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace keyvane {

// The text of an INI file as the reader sees it: a file with the UTF-16 little-endian mark
// comes back in UTF-8, any other as it is, without a UTF-8 mark. The Windows reader takes
// no other mark for UTF-16.
[[nodiscard]] std::string iniFileText(std::string_view bytes);

// The private-profile syntax as the Windows reader applies it, for systems without one:
// every CR and every LF ends a line; blanks around lines, names and values are dropped;
// "[name]" opens a section; section and key names match without regard to case; the
// first section of a name, and in it the first key of a name, win.
class IniDocument {
  public:
    // A file's bytes, in any encoding iniFileText() reads.
    [[nodiscard]] static IniDocument parse(std::string_view fileBytes);

    // The value as written, or nothing when the section or key is missing or the key's
    // line has no "=".
    [[nodiscard]] std::optional<std::string_view> find(std::string_view section, std::string_view key) const;

    // What the reader returns: the value with one matching pair of enclosing quotes
    // removed, cut to `limit` bytes but never inside a UTF-8 character; when not found,
    // `fallback` without the spaces that end it, then treated alike.
    [[nodiscard]] std::string readString(std::string_view section, std::string_view key, std::string_view fallback,
                                         std::size_t limit) const;

    // Every value written for the key in the section the reader reads, in file order, each
    // as readString returns it.
    [[nodiscard]] std::vector<std::string> readEvery(std::string_view section, std::string_view key,
                                                     std::size_t limit) const;

    // The names of the keys with a value in the section the reader reads, in lower case and
    // in no order.
    [[nodiscard]] std::vector<std::string> keyNames(std::string_view section) const;

  private:
    // A key's lines in file order; a line without "=" has no value. Keys are rarely
    // repeated, so the first line is kept apart from the rest.
    struct KeyLines {
        std::optional<std::string> first;
        std::vector<std::optional<std::string>> repeats;
        [[nodiscard]] bool hasValue() const;
    };
    using Keys = std::unordered_map<std::string, KeyLines>;
    [[nodiscard]] const KeyLines* linesOf(std::string_view section, std::string_view key) const;
    std::unordered_map<std::string, Keys> sections_;
};

} // namespace keyvane
