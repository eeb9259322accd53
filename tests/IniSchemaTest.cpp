// The one table of the keys of "Keyvane.ini" against the README's table of them, and the
// storage keys read and written through it.
#include "core/IniSchema.h"
#include "core/Configuration.h"
#include "core/IniLines.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace keyvane {
namespace {

// A row of the README's table of keys: the key names in its first cell, its default.
struct ReadmeRow {
    // The names as they stand between backticks in the cell, which may hold several.
    std::vector<std::string> names;
    std::string fallback; // without the backticks
};

// The cells of a Markdown table row; "\|" is a bar inside a cell.
std::vector<std::string> cellsOf(const std::string& row)
{
    std::vector<std::string> cells;
    std::string cell;
    // Starts after the row's opening bar. A cell is added when its closing bar is met, so whatever
    // follows the last bar is dropped: "| a \| b | c |" gives "a | b" and "c".
    for (std::size_t i = 1; i < row.size(); ++i) {
        if (row[i] == '\\' && i + 1 < row.size() && row[i + 1] == '|') {
            cell += '|';
            // Steps over the escaped bar, which would otherwise close the cell on the next turn.
            ++i;
        } else if (row[i] == '|') {
            cells.push_back(std::string(trimIniBlanks(cell)));
            cell.clear();
        } else {
            cell += row[i];
        }
    }
    return cells;
}

// Collects the texts between pairs of backticks, in order, and counts on the backticks being
// paired.
std::vector<std::string> quotedNames(const std::string& cell)
{
    std::vector<std::string> names;
    for (std::size_t open = cell.find('`'); open != std::string::npos; open = cell.find('`', open + 1)) {
        const std::size_t close = cell.find('`', open + 1);
        names.push_back(cell.substr(open + 1, close - open - 1));
        // Moves on to the closing backtick, so that the next search starts behind it and doesn't
        // take it for an opening one.
        open = close;
    }
    return names;
}

std::vector<ReadmeRow> readmeKeyRows()
{
    std::istringstream readme(testing::readWholeFile(std::string(KEYVANE_SOURCE_DIR) + "/README.md"));
    std::string line;
    // Skips ahead until the table's header row has been read. If the header isn't there, the
    // stream runs out and the result is empty, which the test reports.
    while (std::getline(readme, line) && !line.starts_with("| Key | Default | Meaning |")) {
    }
    std::vector<ReadmeRow> rows;
    // The first line that doesn't start with a bar ends the table.
    while (std::getline(readme, line) && line.starts_with("|")) {
        const auto cells = cellsOf(line);
        // Leaves out the row of dashes under the header and anything that doesn't have three
        // cells.
        if (cells.size() == 3 && !cells[0].starts_with("---")) {
            const auto fallback = quotedNames(cells[1]);
            // A default without backticks, such as "(none)", is taken as the cell's plain text.
            rows.push_back({quotedNames(cells[0]), fallback.empty() ? cells[1] : fallback.front()});
        }
    }
    return rows;
}

// The pointer leads into rows and holds only while that vector lives unchanged; it is null when no
// row has the name.
const ReadmeRow* rowNaming(const std::vector<ReadmeRow>& rows, const std::string& name)
{
    const auto found = std::ranges::find_if(
        rows, [&](const ReadmeRow& row) { return std::ranges::find(row.names, name) != row.names.end(); });
    return found == rows.end() ? nullptr : &*found;
}

TEST(IniSchema, EveryKeyIsInTheReadmesTableWithItsDefault)
{
    const auto rows = readmeKeyRows();
    ASSERT_FALSE(rows.empty()) << "README.md has no table of keys";
    for (const IniKey& key : IniKeys) {
        // A key that belongs to single entries is looked up with the number 1, since its bare name
        // is no key.
        const std::string name = key.scope == IniKeyScope::Entry ? entryKeyName(key, 1) : std::string(key.name);
        const ReadmeRow* row = rowNaming(rows, name);
        ASSERT_NE(row, nullptr) << "README.md's table of keys lacks " << name;
        // A key without a fallback must say so in the README, and a required one in different
        // words from an optional one.
        EXPECT_EQ(row->fallback, key.fallback.value_or(key.required ? "(none: required)" : "(none)")) << name;
        // Such a key can be set for the whole file and for one entry, so the README must name both
        // forms, such as Encoding and Encoding1.
        if (key.scope == IniKeyScope::FileAndEntry) {
            EXPECT_NE(rowNaming(rows, entryKeyName(key, 1)), nullptr)
                << "README.md's table of keys lacks " << entryKeyName(key, 1);
        }
    }
    // The other direction: a name that stands only in the README fails here.
    for (const ReadmeRow& row : rows) {
        for (const std::string& name : row.names) {
            EXPECT_TRUE(writtenIniKey(name)) << "README.md names a key Keyvane does not read: " << name;
        }
    }
}

TEST(IniSchema, MatchesWrittenNamesInAnyCaseWithTheirEntryNumbers)
{
    struct Case {
        const char* written;
        const char* key; // nullptr: no key of the table
        const char* digits;
    };
    // The digits are kept as text, so ADRESS012 gives "012" with its zero. Lbl needs a number and
    // Count takes none, while the 1 of Button1 is part of the name. Encoding is matched with or
    // without a number.
    const Case cases[] = {
        {"Count", "Count", ""},     {"lbl12", "Lbl", "12"},       {"ADRESS012", "Adress", "012"},
        {"Button1", "Button1", ""}, {"encoding", "Encoding", ""}, {"Encoding3", "Encoding", "3"},
        {"Address1", nullptr, ""},  {"Lbl", nullptr, ""},         {"Count2", nullptr, ""},
        {"Lbl1x", nullptr, ""},     {"FormName1", nullptr, ""},   {"Unbound-1", nullptr, ""},
    };
    for (const Case& each : cases) {
        const auto matched = writtenIniKey(each.written);
        if (each.key == nullptr) {
            EXPECT_FALSE(matched) << each.written;
            continue;
        }
        ASSERT_TRUE(matched) << each.written;
        EXPECT_EQ(matched->key->name, each.key) << each.written;
        EXPECT_EQ(matched->digits, each.digits) << each.written;
    }
}

TEST(IniSchema, WritesEveryStorageKeyAsTheReaderReadsIt)
{
    // The draft leaves out a key whose value is its fallback: the default storage must be
    // written as exactly the fallbacks, and every key the file gives all entries written.
    const auto defaults = storageKeyTexts(KeyStorage{});
    // Must be a reference: the search below compares addresses, and a copy of the key would have
    // another one.
    for (const IniKey& key : IniKeys) {
        if (key.scope == IniKeyScope::FileAndEntry) {
            // Finds the written text whose key pointer leads to this very row of IniKeys.
            const auto written = std::ranges::find(defaults, &key, &IniKeyText::key);
            ASSERT_NE(written, defaults.end()) << key.name << " is never written";
            EXPECT_EQ(written->value, key.fallback.value_or("(required)")) << key.name;
        }
    }
    // Each holds the encoding, the width in bytes and the value for no key. The last is tried up
    // to the largest its width can hold, FF in one byte and FFFFFFFF in four.
    const KeyStorage storages[] = {
        {},
        {KeyEncoding::HidUsage, 4, 0},
        {KeyEncoding::Sdl1Key, 2, 0xFFFF},
        {KeyEncoding::VirtualKeySided, 1, 0xFF},
        {KeyEncoding::PlainScanCode, 4, 0xFFFFFFFF},
    };
    for (const KeyStorage& storage : storages) {
        std::string ini = "[Settings]\nCount=1\n";
        // Writes the storage as keys for the whole file, in the form a user would type them.
        for (const IniKeyText& written : storageKeyTexts(storage)) {
            ini += std::string(written.key->name) + "=" + written.value + "\n";
        }
        testing::FakeProfileReader reader;
        reader.texts["Keyvane.ini"] = ini;
        // Entry 1 has no numbered keys of its own here, so it must get exactly the storage that
        // was written for the file.
        EXPECT_EQ(Configuration(reader, "Keyvane.ini").keyStorage(1), storage) << ini;
    }
}

} // namespace
} // namespace keyvane
