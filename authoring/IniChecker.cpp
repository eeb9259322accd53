#include "authoring/IniChecker.h"

#include "core/Errors.h"
#include "core/FileRange.h"
#include "core/HexText.h"
#include "core/IniLines.h"
#include "core/UsKeyNames.h"
#include "core/platform/Paths.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <set>

namespace keyvane::authoring {
namespace {

constexpr std::array PlainKeys{"count",   "formname", "openname", "filtername", "button1",
                               "button2", "button3",  "encoding", "bytes",      "unbound"};
constexpr std::array NumberedKeys{"lbl", "adress", "encoding", "bytes", "unbound"};

// A key of an entry, split into its name and number as written ("Lbl012": "lbl", "012").
struct NumberedKey {
    std::string prefix;
    std::string digits;
};

std::optional<NumberedKey> numberedKey(const std::string& folded)
{
    const std::size_t firstDigit = folded.find_first_of("0123456789");
    if (firstDigit == std::string::npos || firstDigit == 0 ||
        folded.find_first_not_of("0123456789", firstDigit) != std::string::npos) {
        return std::nullopt;
    }
    NumberedKey key{folded.substr(0, firstDigit), folded.substr(firstDigit)};
    if (std::ranges::find(NumberedKeys, key.prefix) == NumberedKeys.end()) {
        return std::nullopt;
    }
    return key;
}

// A place in the target file that an entry takes.
struct EntryPlace {
    std::int32_t number = 0;
    std::string label;
    std::int32_t offset = 0;
    KeyStorage storage;
    int line = 0;
};

class Checker {
  public:
    Checker(std::string_view iniBytes, const Configuration& configuration)
        : lines_(IniLines::scan(iniBytes)), configuration_(configuration)
    {
        for (const IniSectionLine& section : lines_.sections) {
            if (section.name == "settings") {
                settingsLine_ = settingsLine_ == 0 ? section.line : settingsLine_;
            }
        }
        for (const IniKeyLine& key : lines_.keys) {
            if (key.section == "settings" && key.firstSection && key.value) {
                firstLines_.try_emplace(foldIniName(key.name), key.line);
            }
        }
    }

    std::vector<Finding> run(const std::optional<CheckTarget>& target)
    {
        if (settingsLine_ == 0) {
            add(1, "there is no [Settings] section: Keyvane reads every key from it");
            return take();
        }
        keyLines();
        const auto count = checkedCount();
        std::vector<EntryPlace> places;
        if (count) {
            places = entries(*count);
            checkFilter();
        }
        if (target) {
            checkAgainst(*target, places);
        }
        return take();
    }

  private:
    void add(int line, std::string message) { findings_.push_back({line, std::move(message)}); }

    std::vector<Finding> take()
    {
        std::ranges::stable_sort(findings_, {}, &Finding::line);
        return std::move(findings_);
    }

    [[nodiscard]] int lineOf(const std::string& key) const
    {
        const auto found = firstLines_.find(foldIniName(key));
        return found == firstLines_.end() ? 0 : found->second;
    }

    void keyLines()
    {
        std::set<std::string> seen;
        std::set<int> ignoredSections;
        for (const IniKeyLine& key : lines_.keys) {
            if (key.section != "settings") {
                continue;
            }
            if (!key.firstSection) {
                if (ignoredSections.insert(key.line).second) {
                    add(key.line, "\"" + key.name + "\" is in a second [Settings] section, which Keyvane ignores");
                }
                continue;
            }
            if (!key.value) {
                if (!key.name.empty() && key.name.front() != ';' && key.name.front() != '#') {
                    add(key.line, "the line has no \"=\", so Keyvane ignores it");
                }
                continue;
            }
            const std::string folded = foldIniName(key.name);
            if (!seen.insert(folded).second) {
                add(key.line,
                    "\"" + key.name + "\" is written again; only line " + std::to_string(lineOf(folded)) + " counts");
            }
            if (key.value->size() > ProfileValueLimit) {
                add(key.line, "the value of \"" + key.name + "\" is longer than " + std::to_string(ProfileValueLimit) +
                                  " characters; the rest is not read");
            }
            knownKey(key, folded);
        }
    }

    void knownKey(const IniKeyLine& key, const std::string& folded)
    {
        if (std::ranges::find(PlainKeys, folded) != PlainKeys.end()) {
            return;
        }
        const auto numbered = numberedKey(folded);
        if (!numbered) {
            const bool address = folded.starts_with("address");
            add(key.line, "Keyvane reads no key \"" + key.name + "\"" +
                              (address ? ": the key is spelled \"Adress\", with one d" : ""));
            return;
        }
        if (numbered->digits.front() == '0') {
            const std::size_t significant = numbered->digits.find_first_not_of('0');
            add(key.line, "\"" + key.name + "\": entry numbers have no leading zeros" +
                              (significant == std::string::npos ? std::string()
                                                                : " (\"" + key.name.substr(0, numbered->prefix.size()) +
                                                                      numbered->digits.substr(significant) + "\")"));
        }
    }

    std::optional<std::int32_t> checkedCount()
    {
        const int line = lineOf("Count");
        if (line == 0) {
            add(settingsLine_, "\"Count\" is missing: it gives the number of entries");
            return std::nullopt;
        }
        const std::int32_t count = configuration_.count();
        if (count < 1 || count > MaxEntryCount) {
            add(line, "\"Count\" is \"" + configuration_.text("Count", "") + "\": it must be a number from 1 to " +
                          std::to_string(MaxEntryCount));
            return std::nullopt;
        }
        for (const auto& [folded, keyLine] : firstLines_) {
            const auto numbered = numberedKey(folded);
            std::int32_t number = 0;
            if (numbered && numbered->digits.front() != '0') {
                std::from_chars(numbered->digits.data(), numbered->digits.data() + numbered->digits.size(), number);
                if (number == 0) {
                    add(keyLine, "\"" + keyName(folded) + "\": entries are numbered from 1, so it is never read");
                } else if (number > count) {
                    add(keyLine, "\"" + keyName(folded) + "\" is beyond Count=" + std::to_string(count) +
                                     ": the entry is not shown (a forgotten Count?)");
                }
            }
        }
        return count;
    }

    [[nodiscard]] std::string keyName(const std::string& folded) const
    {
        for (const IniKeyLine& key : lines_.keys) {
            if (foldIniName(key.name) == folded) {
                return key.name;
            }
        }
        return folded;
    }

    std::vector<EntryPlace> entries(std::int32_t count)
    {
        const int countLine = lineOf("Count");
        const StorageTexts storageTexts = configuration_.fileStorageTexts();
        std::set<std::pair<std::string, std::string>> storageErrors;
        std::vector<EntryPlace> places;
        for (std::int32_t number = 1; number <= count; ++number) {
            const std::string n = std::to_string(number);
            if (lineOf("Lbl" + n) == 0) {
                add(countLine, "entry " + n + " of Count=" + std::to_string(count) + " has no \"Lbl" + n +
                                   "\": it is shown as \"Noname\"");
            }
            EntryPlace place{number, configuration_.label(number), 0, {}, lineOf("Adress" + n)};
            bool usable = true;
            if (place.line == 0) {
                add(countLine, "entry " + n + " of Count=" + std::to_string(count) + " has no \"Adress" + n +
                                   "\": it would be read at offset 0");
                place.line = countLine;
            }
            try {
                place.offset = configuration_.address(number);
                if (place.offset < 0) {
                    add(place.line, "\"Adress" + n + "\" is " + hexText(place.offset) +
                                        ", a negative offset: eight digits from 80000000 on read as negative");
                    usable = false;
                }
            } catch (const ConversionError&) {
                add(place.line, "\"Adress" + n + "\" is \"" + configuration_.text("Adress" + n, "0") +
                                    "\": an address is bare hexadecimal digits (no 0x, no $, no blanks), at most "
                                    "eight of them");
                usable = false;
            }
            try {
                place.storage = configuration_.keyStorage(number, storageTexts);
            } catch (const ConfigurationError& error) {
                if (storageErrors.insert({error.key(), error.what()}).second) {
                    const int line = lineOf(error.key());
                    add(line == 0 ? countLine : line, error.what());
                }
                usable = false;
            }
            if (usable) {
                places.push_back(std::move(place));
            }
        }
        return places;
    }

    void checkFilter()
    {
        const int line = lineOf("FilterName");
        if (line == 0) {
            return;
        }
        const std::string filter = configuration_.filterName();
        std::size_t parts = 1;
        bool emptyPart = false;
        std::size_t start = 0;
        for (std::size_t bar = filter.find('|');; bar = filter.find('|', start)) {
            emptyPart = emptyPart || (bar == std::string::npos ? filter.size() : bar) == start;
            if (bar == std::string::npos) {
                break;
            }
            ++parts;
            start = bar + 1;
        }
        if (parts % 2 != 0 || emptyPart) {
            add(line, "\"FilterName\" is \"" + filter +
                          "\": it must be pairs of a description and a pattern, separated by |, such as "
                          "Controls (*.dat)|*.dat");
        }
    }

    void checkAgainst(const CheckTarget& target, const std::vector<EntryPlace>& places)
    {
        const auto file = target.files.openExclusive(target.path, FileMode::Read);
        const std::int64_t size = file->size();
        const std::string shown = shownFileName(target.path);
        std::vector<const EntryPlace*> inside;
        std::map<std::tuple<std::uint32_t, KeyEncoding, int>, const EntryPlace*> holders;
        for (const EntryPlace& place : places) {
            const std::string entry = "entry " + std::to_string(place.number) + " (\"" + place.label + "\")";
            if (std::int64_t{place.offset} + place.storage.bytes > size) {
                add(place.line, entry + " at " + hexText(place.offset) + " lies outside \"" + shown + "\" (" +
                                    std::to_string(size) + " bytes)");
                continue;
            }
            inside.push_back(&place);
            const std::uint32_t value = littleEndianValue(readRange(*file, place.offset, place.storage.bytes));
            if (value == place.storage.unbound) {
                continue;
            }
            const auto key = target.codec.keyOf(value, place.storage.encoding);
            // A value that names no key shows as an empty button, as one that stands for none.
            if (!key || usKeyName(*key).empty()) {
                add(place.line, entry + " holds " + hexText(static_cast<std::int32_t>(value)) +
                                    ", which stands for no key in " + std::string(nameOf(place.storage.encoding)) +
                                    " (a wrong offset?)");
                continue;
            }
            const auto [holder, isFirst] =
                holders.try_emplace({value, place.storage.encoding, place.storage.bytes}, &place);
            if (!isFirst) {
                add(place.line, entry + " holds the same key as entry " + std::to_string(holder->second->number) +
                                    " (" + usKeyName(*key) + ")");
            }
        }
        std::ranges::stable_sort(inside, {}, &EntryPlace::offset);
        for (std::size_t i = 1; i < inside.size(); ++i) {
            const EntryPlace& earlier = *inside[i - 1];
            if (earlier.offset + earlier.storage.bytes > inside[i]->offset) {
                add(inside[i]->line, "entry " + std::to_string(inside[i]->number) + " overlaps entry " +
                                         std::to_string(earlier.number) + " at " + hexText(inside[i]->offset));
            }
        }
    }

    IniLines lines_;
    const Configuration& configuration_;
    int settingsLine_ = 0;
    std::map<std::string, int> firstLines_;
    std::vector<Finding> findings_;
};

} // namespace

std::vector<Finding> checkIni(std::string_view iniBytes, const Configuration& configuration,
                              const std::optional<CheckTarget>& target)
{
    return Checker(iniBytes, configuration).run(target);
}

} // namespace keyvane::authoring
