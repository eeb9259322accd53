#include "core/IniDocument.h"

#include "core/IniLines.h"
#include "core/TextEncoding.h"

#include <algorithm>

namespace keyvane {
namespace {

std::string_view stripQuotes(std::string_view value) noexcept
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// At most `limit` bytes, and no UTF-8 character cut in two: a cut one would turn into
// other characters when shown.
std::string_view cutTo(std::string_view value, std::size_t limit) noexcept
{
    if (value.size() <= limit) {
        return value;
    }
    std::size_t start = limit;
    while (start > 0 && limit - start < 3 && (static_cast<unsigned char>(value[start]) & 0xC0) == 0x80) {
        --start;
    }
    const bool cutsACharacter = start < limit && start + utf8CharacterLength(value, start) > limit;
    return value.substr(0, cutsACharacter ? start : limit);
}

} // namespace

std::string iniFileText(std::string_view bytes)
{
    constexpr std::string_view utf16Mark = "\xFF\xFE";
    constexpr std::string_view utf8Mark = "\xEF\xBB\xBF";
    if (bytes.starts_with(utf16Mark)) {
        return utf8FromUtf16LittleEndian(bytes.substr(utf16Mark.size()));
    }
    return std::string(bytes.starts_with(utf8Mark) ? bytes.substr(utf8Mark.size()) : bytes);
}

IniDocument IniDocument::parse(std::string_view fileBytes)
{
    IniDocument document;
    for (IniKeyLine& key : IniLines::scan(fileBytes).keys) {
        // A repeated section adds nothing: lookups stop at the first one.
        if (key.firstSection) {
            document.sections_[key.section][foldIniName(key.name)].push_back(std::move(key.value));
        }
    }
    return document;
}

const std::vector<std::optional<std::string>>* IniDocument::linesOf(std::string_view section,
                                                                    std::string_view key) const
{
    const auto foundSection = sections_.find(foldIniName(section));
    if (foundSection == sections_.end()) {
        return nullptr;
    }
    const auto foundKey = foundSection->second.find(foldIniName(trimIniBlanks(key)));
    return foundKey == foundSection->second.end() ? nullptr : &foundKey->second;
}

std::optional<std::string_view> IniDocument::find(std::string_view section, std::string_view key) const
{
    // The first line of a key wins, as with the Windows reader.
    const auto* lines = linesOf(section, key);
    if (lines == nullptr || !lines->front()) {
        return std::nullopt;
    }
    return std::string_view(*lines->front());
}

std::vector<std::string> IniDocument::keyNames(std::string_view section) const
{
    std::vector<std::string> names;
    const auto foundSection = sections_.find(foldIniName(section));
    if (foundSection != sections_.end()) {
        for (const auto& [name, lines] : foundSection->second) {
            if (std::ranges::any_of(lines, [](const auto& value) { return value.has_value(); })) {
                names.push_back(name);
            }
        }
    }
    return names;
}

std::vector<std::string> IniDocument::readEvery(std::string_view section, std::string_view key, std::size_t limit) const
{
    std::vector<std::string> values;
    if (const auto* lines = linesOf(section, key)) {
        for (const auto& value : *lines) {
            if (value) {
                values.emplace_back(cutTo(stripQuotes(*value), limit));
            }
        }
    }
    return values;
}

std::string IniDocument::readString(std::string_view section, std::string_view key, std::string_view fallback,
                                    std::size_t limit) const
{
    if (const auto found = find(section, key)) {
        return std::string(cutTo(stripQuotes(*found), limit));
    }
    // The system reader drops the spaces that end a fallback, then its quotes.
    while (!fallback.empty() && fallback.back() == ' ') {
        fallback.remove_suffix(1);
    }
    return std::string(cutTo(stripQuotes(fallback), limit));
}

} // namespace keyvane
