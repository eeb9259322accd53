#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace keyvane {

// The private-profile syntax as the Windows reader applies it, for systems without one:
// lines end at LF (at CR when the text has no LF at all); blanks around lines, names
// and values are dropped; "[name]" opens a section; section and key names match without
// regard to case; the first section of a name, and in it the first key of a name, win.
class IniDocument {
  public:
    [[nodiscard]] static IniDocument parse(std::string_view text);

    // The value as written, or nothing when the section or key is missing or the key's
    // line has no "=".
    [[nodiscard]] std::optional<std::string_view> find(std::string_view section, std::string_view key) const;

    // What the reader returns: the value with one matching pair of enclosing quotes
    // removed, cut to `limit` characters; `fallback` (treated alike) when not found.
    [[nodiscard]] std::string readString(std::string_view section, std::string_view key, std::string_view fallback,
                                         std::size_t limit) const;

  private:
    using Keys = std::unordered_map<std::string, std::optional<std::string>>;
    std::unordered_map<std::string, Keys> sections_;
};

} // namespace keyvane
