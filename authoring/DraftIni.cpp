#include "authoring/DraftIni.h"

#include "authoring/FileNames.h"

#include "core/HexText.h"
#include "core/IniSchema.h"
#include "core/UsKeyNames.h"

#include <algorithm>

namespace keyvane::authoring {
namespace {

// The storage keys whose values are not what a missing key reads as, with `number`'s own
// keys for an entry (0: the file's).
std::string storageLines(const KeyStorage& storage, std::int32_t number)
{
    std::string lines;
    for (const IniKeyText& written : storageKeyTexts(storage)) {
        if (written.value != written.key->fallback) {
            const std::string name = number == 0 ? std::string(written.key->name) : entryKeyName(*written.key, number);
            lines += name + "=" + written.value + "\n";
        }
    }
    return lines;
}

std::string alsoFitted(const KeyPlace& place)
{
    std::string text;
    for (std::size_t i = 1; i < place.fits.size(); ++i) {
        const KeyFit& fit = place.fits[i];
        text += (text.empty() ? "" : ", ") + std::string(nameOf(fit.storage.encoding)) + " (" + usKeyName(fit.oldKey) +
                " -> " + usKeyName(fit.newKey) + ")";
    }
    return text;
}

std::string candidateCountText(const SaveFindings& findings)
{
    if (findings.placeCount == 0) {
        return "no candidate";
    }
    std::string text = std::to_string(findings.placeCount) + " candidates";
    if (findings.placeCount > findings.places.size()) {
        text += ", the first " + std::to_string(findings.places.size());
    }
    return text + ":";
}

} // namespace

std::string labelOfSave(const std::string& path)
{
    const std::string name = fileNameOf(path);
    const auto dot = name.rfind('.');
    return dot == 0 || dot == std::string::npos ? name : name.substr(0, dot);
}

std::string addressText(std::int64_t offset)
{
    return "$" + hexDigits(static_cast<std::uint64_t>(offset), 8);
}

std::string offsetText(std::int64_t offset)
{
    return "offset " + addressText(offset);
}

std::string evidenceText(std::int64_t offset, const KeyFit& fit)
{
    const int bytes = fit.storage.bytes;
    std::string text = offsetText(offset) + (bytes == 1 ? ", byte " : ", bytes ") +
                       hexBytesText(littleEndianBytes(fit.oldValue, bytes)) + " -> " +
                       hexBytesText(littleEndianBytes(fit.newValue, bytes));
    if (fit.storage.encoding != KeyEncoding::ScanCode) {
        text += " (" + std::string(nameOf(fit.storage.encoding)) + ")";
    }
    return text + ": " + usKeyName(fit.oldKey) + " -> " + usKeyName(fit.newKey);
}

std::string draftText(const DraftHeader& header, const std::vector<DraftItem>& items)
{
    std::vector<const DraftEntry*> entries;
    for (const DraftItem& item : items) {
        if (item.entry) {
            entries.push_back(&*item.entry);
        }
    }
    // One "Encoding" and "Bytes" for the file where every entry stores its key alike.
    std::optional<KeyStorage> shared;
    if (!entries.empty() && std::ranges::all_of(entries, [&](const DraftEntry* entry) {
            return entry->storage == entries.front()->storage;
        })) {
        shared = entries.front()->storage;
    }

    std::string text = "; " + header.comment + "\n[Settings]\n";
    for (const IniKeyText& fileKey : header.fileKeys) {
        text += std::string(fileKey.key->name) + "=" + fileKey.value + "\n";
    }
    text += std::string(iniKey("Count").name) + "=" + std::to_string(entries.size()) + "\n";
    if (shared) {
        text += storageLines(*shared, 0);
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
        if (!shared) {
            text += storageLines(entry.storage, number);
        }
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

std::vector<DraftItem> draftItems(const std::vector<LabelledFindings>& saves)
{
    std::vector<DraftItem> items;
    for (const LabelledFindings& save : saves) {
        const SaveFindings& findings = save.findings;
        DraftItem item;
        if (findings.placeCount != 1) {
            item.comments.push_back(save.source + ": " + candidateCountText(findings));
            for (const KeyPlace& place : findings.places) {
                item.comments.push_back("  " + evidenceText(place.offset, place.fits.front()));
            }
        } else {
            const KeyPlace& place = findings.places.front();
            item.comments.push_back(save.source + ": " + evidenceText(place.offset, place.fits.front()));
            if (const std::string others = alsoFitted(place); !others.empty()) {
                item.comments.push_back("  also fits " + others);
            }
            item.entry = DraftEntry{save.label, place.offset, place.fits.front().storage};
        }
        items.push_back(std::move(item));
    }
    return items;
}

std::string draftIni(const std::vector<LabelledFindings>& saves, const std::string& title)
{
    return draftText("find", title, draftItems(saves));
}

} // namespace keyvane::authoring
