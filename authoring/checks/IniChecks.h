#pragma once

#include "authoring/checks/CheckedIni.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The checks of a "Keyvane.ini", one file each, in the order checkIni runs them. Each adds
// what it finds to the CheckedIni.
namespace keyvane::authoring {

// Whether the file has a [Settings] section, the one Keyvane reads every key from.
bool checkSettingsSection(CheckedIni& ini);

// Each line of [Settings] on its own: lines the reader ignores or reads twice, values cut
// short, names Keyvane does not read, entry numbers with leading zeros.
void checkKeyLines(CheckedIni& ini);

// "Count", when it is a number of entries the programs show.
std::optional<std::int32_t> checkCount(CheckedIni& ini);

// Keys of entries that no entry of `count` reads.
void checkEntryNumbers(CheckedIni& ini, std::int32_t count);

// An entry whose keys read well, and the line of its address.
struct CheckedEntry {
    std::int32_t number = 0;
    std::string label;
    std::int32_t address = 0; // as written: in a moving block, counted from the block's start
    KeyStorage storage;
    int line = 0;
};

// Each entry's keys as the programs read them; the entries whose keys read well.
std::vector<CheckedEntry> checkEntries(CheckedIni& ini, std::int32_t count);

// "Taken", and the "Unbound" of each of `count` entries that "Unbind" needs.
void checkTakenRule(CheckedIni& ini, std::int32_t count);

// The keys that place a moving block of entries: none of them, or all of them with values
// that read well.
struct BlockKeys {
    bool usable = true;            // the entries' addresses can be placed
    std::optional<KeyBlock> block; // nothing: the addresses are offsets in the file
};
BlockKeys checkBlockKeys(CheckedIni& ini);

// "FilterName", as pairs of a description and a pattern.
void checkFileFilter(CheckedIni& ini);

// The entries' addresses without the target file: those no file can place.
void checkAddresses(CheckedIni& ini, const std::vector<CheckedEntry>& entries);

// The entries against the target file: each placed in it (in the moving block placed there),
// holding a key, no two alike, none overlapping.
void checkAgainstTarget(CheckedIni& ini, const CheckTarget& target, const std::optional<KeyBlock>& block,
                        const std::vector<CheckedEntry>& entries);

} // namespace keyvane::authoring
