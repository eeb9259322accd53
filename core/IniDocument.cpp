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
    class Indexer final : public IniLineVisitor {
      public:
        explicit Indexer(IniDocument& document) : document_(document) {}
        void section(std::string_view /*foldedName*/, int /*line*/) override {}
        void key(std::string_view foldedSection, bool firstSection, std::string_view name,
                 std::optional<std::string_view> value, int /*line*/) override
        {
            // A repeated section adds nothing: lookups stop at the first one.
            if (!firstSection) {
                return;
            }
            if (keys_ == nullptr || foldedSection != lastSection_) {
                lastSection_ = foldedSection;
                keys_ = &document_.sections_[lastSection_];
            }
            auto [where, isNew] = keys_->try_emplace(foldIniName(name));
            std::optional<std::string> text = value ? std::optional<std::string>(*value) : std::nullopt;
            if (isNew) {
                where->second.first = std::move(text);
            } else {
                where->second.repeats.push_back(std::move(text));
            }
        }

      private:
        IniDocument& document_;
        std::string lastSection_;
        Keys* keys_ = nullptr;
    };
    IniDocument document;
    Indexer indexer(document);
    IniLines::visit(fileBytes, indexer);
    return document;
}

bool IniDocument::KeyLines::hasValue() const
{
    return first || std::ranges::any_of(repeats, [](const auto& value) { return value.has_value(); });
}

const IniDocument::KeyLines* IniDocument::linesOf(std::string_view section, std::string_view key) const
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
    if (lines == nullptr || !lines->first) {
        return std::nullopt;
    }
    return std::string_view(*lines->first);
}

std::vector<std::string> IniDocument::keyNames(std::string_view section) const
{
    std::vector<std::string> names;
    const auto foundSection = sections_.find(foldIniName(section));
    if (foundSection != sections_.end()) {
        for (const auto& [name, lines] : foundSection->second) {
            if (lines.hasValue()) {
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
        if (lines->first) {
            values.emplace_back(cutTo(stripQuotes(*lines->first), limit));
        }
        for (const auto& value : lines->repeats) {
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
