#include "authoring/DraftIni.h"

#include "authoring/FileNames.h"

#include "core/HexText.h"
#include "core/IniSchema.h"

#include <algorithm>

namespace keyvane::authoring {
namespace {

// The storage keys of `storage` whose values differ from `file`'s, with `number`'s own keys
// for an entry; the file's own (number 0) where they differ from what a missing key reads as.
std::string storageLines(const KeyStorage& storage, const std::optional<KeyStorage>& file, std::int32_t number)
{
    const std::vector<IniKeyText> written = storageKeyTexts(storage);
    const std::vector<IniKeyText> around = file ? storageKeyTexts(*file) : std::vector<IniKeyText>{};
    std::string lines;
    for (std::size_t i = 0; i < written.size(); ++i) {
        const IniKey& key = *written[i].key;
        const bool differs = file ? written[i].value != around[i].value : written[i].value != key.fallback;
        if (differs) {
            const std::string name = number == 0 ? std::string(key.name) : entryKeyName(key, number);
            lines += name + "=" + written[i].value + "\n";
        }
    }
    return lines;
}

// The storage most entries share; of those shared alike, the one with the fewest lines to
// write, nearest the defaults.
std::optional<KeyStorage> mostSharedStorage(const std::vector<const DraftEntry*>& entries)
{
    std::optional<KeyStorage> most;
    std::ptrdiff_t mostCount = 0;
    std::ptrdiff_t mostLines = 0;
    for (const DraftEntry* entry : entries) {
        const auto count =
            std::ranges::count_if(entries, [&](const DraftEntry* other) { return other->storage == entry->storage; });
        const auto lines = std::ranges::count(storageLines(entry->storage, std::nullopt, 0), '\n');
        if (count > mostCount || (count == mostCount && lines < mostLines)) {
            most = entry->storage;
            mostCount = count;
            mostLines = lines;
        }
    }
    return most;
}

std::string alsoFitted(const KeyPlace& place, const KeyFit& taken)
{
    std::string text;
    for (const KeyFit& fit : place.fits) {
        if (fit.storage.encoding == taken.storage.encoding) {
            continue;
        }
        text += (text.empty() ? "" : ", ") + storageName(fit.storage) + " (" + keyText(fit.oldKey) + " -> " +
                keyText(fit.newKey) + ")";
    }
    return text;
}

std::string candidateCountText(const SaveFindings& findings)
{
    if (findings.placeCount == 0) {
        return "no candidate";
    }
    if (findings.placeCount == 1) {
        return "1 candidate, a key given to an empty slot, stored as no entry of this draft is:";
    }
    std::string text = std::to_string(findings.placeCount) + " candidates";
    if (findings.placeCount > findings.places.size()) {
        text += ", the first " + std::to_string(findings.places.size());
    }
    return text + ":";
}

// The label of the entry at an offset, if any.
std::optional<std::string> labelAt(const std::vector<LabelledFindings>& saves, const StorageChoice& choice,
                                   std::int64_t offset)
{
    for (std::size_t save = 0; save < saves.size(); ++save) {
        if (choice.entries[save] && entryPlace(saves[save]).offset == offset) {
            return saves[save].label;
        }
    }
    return std::nullopt;
}

// The slots a save cleared, but for its entry's own, a key taken from another action named
// where an entry holds it.
std::vector<std::string> clearedLines(const std::vector<LabelledFindings>& saves, const StorageChoice& choice,
                                      std::size_t save)
{
    const SaveFindings& findings = saves[save].findings;
    const auto& entry = choice.entries[save];
    std::vector<std::string> lines;
    for (const KeyPlace& cleared : findings.cleared) {
        if (entry && &cleared == &entryPlace(saves[save])) {
            continue;
        }
        const auto inEntryEncoding = std::ranges::find_if(
            cleared.fits, [&](const KeyFit& fit) { return entry && fit.storage.encoding == entry->storage.encoding; });
        const KeyFit& fit = inEntryEncoding != cleared.fits.end() ? *inEntryEncoding : cleared.fits.front();
        std::string line = "  cleared by this save: " + evidenceText(cleared.offset, fit);
        if (entry && fit.oldKey == entry->newKey) {
            line += ", taken from " + labelAt(saves, choice, cleared.offset).value_or("another action");
        }
        lines.push_back(std::move(line));
    }
    if (findings.clearedCount > findings.cleared.size()) {
        lines.push_back("  and " + std::to_string(findings.clearedCount - findings.cleared.size()) +
                        " more slots cleared");
    }
    return lines;
}

} // namespace

std::string labelOfSave(const std::string& path)
{
    const std::string name = fileNameOf(path);
    const auto dot = name.rfind('.');
    return dot == 0 || dot == std::string::npos ? name : name.substr(0, dot);
}

std::string draftText(const DraftHeader& header, const std::vector<DraftItem>& items)
{
    std::vector<const DraftEntry*> entries;
    for (const DraftItem& item : items) {
        if (item.entry) {
            entries.push_back(&*item.entry);
        }
    }
    const std::optional<KeyStorage> shared = mostSharedStorage(entries);

    std::string text = "; " + header.comment + "\n[Settings]\n";
    for (const IniKeyText& fileKey : header.fileKeys) {
        text += std::string(fileKey.key->name) + "=" + fileKey.value + "\n";
    }
    text += std::string(iniKey("Count").name) + "=" + std::to_string(entries.size()) + "\n";
    if (shared) {
        text += storageLines(*shared, std::nullopt, 0);
    }
    std::int32_t number = 0;
    for (const DraftItem& item : items) {
        for (const std::string& comment : item.comments) {
            text += "; " + comment + "\n";
        }
        if (!item.entry) {
            continue;
        }
        const DraftEntry& entry = *item.entry;
        ++number;
        text += entryKeyName(iniKey("Lbl"), number) + "=" + entry.label + "\n";
        text +=
            entryKeyName(iniKey("Adress"), number) + "=" + hexDigits(static_cast<std::uint64_t>(entry.offset)) + "\n";
        text += storageLines(entry.storage, shared, number);
    }
    return text;
}

std::string draftText(std::string_view command, const std::string& title, const std::vector<DraftItem>& items)
{
    DraftHeader header{"A draft made by keyvane-cli " + std::string(command) + ": check it with keyvane-cli check.",
                       {}};
    if (!title.empty()) {
        header.fileKeys.push_back({&iniKey("FormName"), title});
    }
    return draftText(header, items);
}

std::vector<DraftItem> draftItems(const std::vector<LabelledFindings>& saves, const StorageChoice& choice)
{
    std::vector<DraftItem> items;
    DraftItem reasons;
    for (const StorageReason& reason : choice.reasons) {
        reasons.comments.push_back(reasonText(reason, saves));
    }
    items.push_back(std::move(reasons));
    for (std::size_t save = 0; save < saves.size(); ++save) {
        const LabelledFindings& labelled = saves[save];
        DraftItem item;
        if (const auto& fit = choice.entries[save]) {
            const KeyPlace& place = entryPlace(labelled);
            item.comments.push_back(labelled.source + ": " + evidenceText(place.offset, *fit));
            if (const std::string others = alsoFitted(place, *fit); !others.empty()) {
                item.comments.push_back("  also fits " + others);
            }
            item.entry = DraftEntry{labelled.label, place.offset, fit->storage};
        } else {
            item.comments.push_back(labelled.source + ": " + candidateCountText(labelled.findings));
            for (const KeyPlace& place : labelled.findings.places) {
                item.comments.push_back("  " + evidenceText(place.offset, place.fits.front()));
            }
        }
        std::ranges::move(clearedLines(saves, choice, save), std::back_inserter(item.comments));
        items.push_back(std::move(item));
    }
    return items;
}

std::string draftIni(const std::vector<LabelledFindings>& saves, const StorageChoice& choice, const std::string& title)
{
    return draftText("find", title, draftItems(saves, choice));
}

} // namespace keyvane::authoring
