#include "core/IniDocument.h"

#include "core/TextEncoding.h"

#include <algorithm>

namespace keyvane {
namespace {

bool isBlank(char c) noexcept
{
    // 0x1A is the old end-of-file mark, which the reader skips like a blank.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == '\x1a';
}

std::string_view trim(std::string_view text) noexcept
{
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Names and values are C strings to the reader: a NUL ends them.
std::string_view upToNul(std::string_view text) noexcept
{
    return text.substr(0, text.find('\0'));
}

std::string foldCase(std::string_view name)
{
    std::string folded(name);
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return folded;
}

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
    const std::string decoded = iniFileText(fileBytes);
    const std::string_view text = decoded;

    IniDocument document;
    Keys* currentKeys = nullptr; // keys before the first section belong to no section we read
    Keys ignored;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = trim(text.substr(start, end - start));
        start = end + 1;
        if (line.empty()) {
            continue;
        }

        if (line.front() == '[') {
            const std::size_t close = line.rfind(']');
            if (close != 0 && close != std::string_view::npos) {
                const auto name = foldCase(trim(upToNul(line.substr(1, close - 1))));
                // A repeated section adds nothing: lookups stop at the first one.
                auto [where, isNew] = document.sections_.try_emplace(name);
                currentKeys = isNew ? &where->second : &ignored;
                ignored.clear();
                continue;
            }
        }

        const std::size_t equals = line.find('=');
        Keys& keys = currentKeys != nullptr ? *currentKeys : ignored;
        if (equals == std::string_view::npos) {
            keys[foldCase(upToNul(line))].emplace_back(std::nullopt);
        } else {
            const auto name = foldCase(upToNul(trim(line.substr(0, equals))));
            keys[name].emplace_back(std::string(upToNul(trim(line.substr(equals + 1)))));
        }
    }
    return document;
}

const std::vector<std::optional<std::string>>* IniDocument::linesOf(std::string_view section,
                                                                    std::string_view key) const
{
    const auto foundSection = sections_.find(foldCase(section));
    if (foundSection == sections_.end()) {
        return nullptr;
    }
    const auto foundKey = foundSection->second.find(foldCase(trim(key)));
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
    const auto foundSection = sections_.find(foldCase(section));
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
