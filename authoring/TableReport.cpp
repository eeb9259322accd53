#include "authoring/TableReport.h"

#include "core/HexText.h"
#include "core/UsKeyNames.h"

namespace keyvane::authoring {
namespace {

std::string widthText(int bytes)
{
    return bytes == 1 ? "1 byte" : std::to_string(bytes) + " bytes";
}

std::string sidesText(const KeyStorage& storage)
{
    return storage.sides == KeySides::Merged ? ", merged sides" : "";
}

std::string storageText(const KeyStorage& storage)
{
    return std::string(nameOf(storage.encoding)) + ", " + widthText(storage.bytes) + sidesText(storage);
}

// What a slot holds, as a user names it: the key, or the value where it stands for none.
std::string heldText(const TableFit& fit, std::size_t slot)
{
    const auto& key = fit.keys[slot];
    if (key && !usKeyName(*key).empty()) {
        return usKeyName(*key);
    }
    return hexBytesText(littleEndianBytes(fit.values[slot], fit.storage.bytes));
}

// A known key as given (by its name, or its value where it was given one); "?" with what it holds.
std::string wantedText(const TableCandidate& candidate, const std::vector<WantedKey>& keys, std::size_t key)
{
    if (!keys[key]) {
        return "? (" + heldText(candidate.fit(), candidate.slotOfKey[key]) + ")";
    }
    return keys[key]->key ? usKeyName(*keys[key]->key) : keys[key]->text;
}

std::string headline(const TableCandidate& candidate)
{
    std::string text =
        storageText(candidate.fit().storage) + ", stride " + std::to_string(candidate.stride) + ": " +
        (candidate.inOrder() ? "every key in order" : "the keys in another order") + ", " +
        (candidate.sideBySide() ? "side by side" : "in records of " + std::to_string(candidate.stride) + " bytes");
    if (candidate.copies > 1) {
        text += "; found " + std::to_string(candidate.copies) + " times alike";
    }
    if (candidate.inLookupTable()) {
        text += "; in a run of " + std::to_string(candidate.fit().runKeys) +
                " different keys, more than a game's actions: a lookup table?";
    }
    return text;
}

std::string alsoFits(const TableCandidate& candidate)
{
    std::string text;
    for (std::size_t i = 1; i < candidate.fits.size(); ++i) {
        const KeyStorage& storage = candidate.fits[i].storage;
        text += (text.empty() ? "also fits " : ", ") + std::string(nameOf(storage.encoding));
        if (storage.bytes != candidate.fit().storage.bytes || storage.sides != candidate.fit().storage.sides) {
            text += " (" + widthText(storage.bytes) + sidesText(storage) + ")";
        }
    }
    return text;
}

} // namespace

std::vector<std::string> candidateLines(const TableCandidate& candidate, const std::vector<WantedKey>& keys)
{
    std::vector<std::string> lines{headline(candidate)};
    std::string places;
    for (std::size_t key = 0; key < keys.size(); ++key) {
        places +=
            (key == 0 ? "" : ", ") + wantedText(candidate, keys, key) + " " + offsetText(candidate.offsetOfKey(key));
    }
    lines.push_back(places);
    if (const std::string others = alsoFits(candidate); !others.empty()) {
        lines.push_back(others);
    }
    return lines;
}

std::vector<std::string> tableLabels(const std::vector<WantedKey>& keys, const std::vector<std::string>& given)
{
    if (!given.empty()) {
        return given;
    }
    std::vector<std::string> labels;
    for (std::size_t key = 0; key < keys.size(); ++key) {
        // A label names the action: a "?" is one too, whatever key its place holds now.
        labels.push_back("Key" + std::to_string(key + 1));
    }
    return labels;
}

std::vector<DraftItem> tableDraftItems(const TableCandidate& candidate, const std::vector<WantedKey>& keys,
                                       const std::vector<std::string>& labels, const std::string& source)
{
    const TableFit& fit = candidate.fit();
    std::vector<DraftItem> items;
    for (std::size_t key = 0; key < keys.size(); ++key) {
        DraftItem item;
        if (key == 0) {
            item.comments.push_back(source + ": " + headline(candidate));
            if (const std::string others = alsoFits(candidate); !others.empty()) {
                item.comments.push_back("  " + others);
            }
        }
        const std::size_t slot = candidate.slotOfKey[key];
        const std::int64_t offset = candidate.offsetOfKey(key);
        item.comments.push_back("offset " + offsetText(offset) + (fit.storage.bytes == 1 ? ", byte " : ", bytes ") +
                                hexBytesText(littleEndianBytes(fit.values[slot], fit.storage.bytes)) + ": " +
                                wantedText(candidate, keys, key));
        item.entry = DraftEntry{labels[key], offset, fit.storage};
        items.push_back(std::move(item));
    }
    return items;
}

std::string tableDraftIni(const TableCandidate& candidate, const std::vector<WantedKey>& keys,
                          const std::vector<std::string>& labels, const std::string& source)
{
    return draftText("scan", "", tableDraftItems(candidate, keys, labels, source));
}

} // namespace keyvane::authoring
