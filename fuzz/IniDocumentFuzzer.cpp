// The portable profile reader on arbitrary bytes. Besides what the sanitizers catch, every
// name the text itself contains is looked up and the answers are checked against the
// reader's promises: values within the buffer and cut only between UTF-8 characters, no
// NUL, no leading blank, names matched without regard to case, the fallback only when
// nothing is found.
#include "core/IniDocument.h"
#include "core/TextEncoding.h"
#include "core/platform/ProfileReader.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t MaxLookups = 64;
constexpr std::string_view Fallback = "<fallback>";

[[noreturn]] void failure(const char* what, std::string_view section, std::string_view key)
{
    std::fprintf(stderr, "%s: section \"%.*s\", key \"%.*s\"\n", what, static_cast<int>(section.size()), section.data(),
                 static_cast<int>(key.size()), key.data());
    std::abort();
}

std::string withCase(std::string_view name, bool upper)
{
    std::string changed(name);
    for (char& c : changed) {
        if (upper && c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        } else if (!upper && c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return changed;
}

bool isBlankAroundValue(char c)
{
    return c == ' ' || c == '\t';
}

struct Lookup {
    std::string section;
    std::string key;
};

// The section and key names that appear in the text, as candidates to look up.
std::vector<Lookup> namesIn(std::string_view text)
{
    std::vector<Lookup> lookups{{"Settings", "Count"}, {"Settings", "Lbl1"}, {"Settings", "Adress1"}};
    std::string section = "Settings";
    std::size_t start = 0;
    while (start < text.size() && lookups.size() < MaxLookups) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.front() == '[') {
            section = std::string(
                line.substr(1, line.find(']') == std::string_view::npos ? line.size() : line.find(']') - 1));
            continue;
        }
        const std::size_t equals = line.find('=');
        lookups.push_back({section, std::string(line.substr(0, equals))});
    }
    return lookups;
}

void check(const keyvane::IniDocument& document, const Lookup& lookup)
{
    const auto found = document.find(lookup.section, lookup.key);
    const std::string value = document.readString(lookup.section, lookup.key, Fallback, keyvane::ProfileValueLimit);

    if (value.size() > keyvane::ProfileValueLimit) {
        failure("a value longer than the reader's buffer", lookup.section, lookup.key);
    }
    if (value.find('\0') != std::string::npos) {
        failure("a value with a NUL in it", lookup.section, lookup.key);
    }
    if (!found && value != Fallback) {
        failure("a missing key that does not give the fallback", lookup.section, lookup.key);
    }
    // A blank may end a value that a NUL cut short, as with the system's reader; none
    // may start one.
    if (found &&
        (found->find('\0') != std::string_view::npos || (!found->empty() && isBlankAroundValue(found->front())))) {
        failure("a stored value with a NUL or a leading blank", lookup.section, lookup.key);
    }
    if (found && value != document.readString(lookup.section, lookup.key, "other", keyvane::ProfileValueLimit)) {
        failure("a found key whose value depends on the fallback", lookup.section, lookup.key);
    }

    for (const bool upper : {false, true}) {
        const auto other = document.find(withCase(lookup.section, upper), withCase(lookup.key, upper));
        if (other != found) {
            failure("the case of a name changes the answer", lookup.section, lookup.key);
        }
    }

    // Every value of a key written more than once starts with the one the reader reads.
    const auto every = document.readEvery(lookup.section, lookup.key, keyvane::ProfileValueLimit);
    if (found && (every.empty() || every.front() != value)) {
        failure("every value of a key does not start with the value read", lookup.section, lookup.key);
    }

    // A smaller buffer gives the start of the value, less at most a UTF-8 character it
    // would cut.
    const std::size_t shortLimit = std::min<std::size_t>(value.size(), 3);
    const std::string shortValue = document.readString(lookup.section, lookup.key, Fallback, shortLimit);
    const bool cutsNoCharacter =
        shortValue.size() == shortLimit ||
        shortValue.size() + keyvane::utf8CharacterLength(value, shortValue.size()) > shortLimit;
    if (!value.starts_with(shortValue) || shortValue.size() > shortLimit || !cutsNoCharacter) {
        failure("a smaller buffer does not give the start of the value", lookup.section, lookup.key);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto document = keyvane::IniDocument::parse(bytes);
    for (const Lookup& lookup : namesIn(keyvane::iniFileText(bytes))) {
        check(document, lookup);
    }
    return 0;
}
