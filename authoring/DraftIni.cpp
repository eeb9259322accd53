#include "authoring/DraftIni.h"

#include "authoring/Utf8Path.h"

#include "core/HexText.h"
#include "core/IniSchema.h"
#include "core/UsKeyNames.h"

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

std::string evidenceText(std::int64_t offset, const KeyFit& fit)
{
    const int bytes = fit.storage.bytes;
    std::string text = "offset $" + hexDigits(static_cast<std::uint64_t>(offset), 8) +
                       (bytes == 1 ? ", byte " : ", bytes ") + hexBytesText(littleEndianBytes(fit.oldValue, bytes)) +
                       " -> " + hexBytesText(littleEndianBytes(fit.newValue, bytes));
    if (fit.storage.encoding != KeyEncoding::ScanCode) {
        text += " (" + std::string(nameOf(fit.storage.encoding)) + ")";
    }
    return text + ": " + usKeyName(fit.oldKey) + " -> " + usKeyName(fit.newKey);
}

std::string draftIni(const std::vector<LabelledFindings>& saves, const std::string& title)
{
    std::vector<const LabelledFindings*> found;
    for (const LabelledFindings& save : saves) {
        if (save.findings.placeCount == 1) {
            found.push_back(&save);
        }
    }
    // One "Encoding" and "Bytes" for the file where every entry stores its key alike.
    std::optional<KeyStorage> shared;
    for (const LabelledFindings* save : found) {
        const KeyStorage& storage = save->findings.places.front().fits.front().storage;
        if (save == found.front()) {
            shared = storage;
        } else if (shared && !(*shared == storage)) {
            shared.reset();
        }
    }

    std::string text = "; A draft made by keyvane-cli find: check it with keyvane-cli check.\n[Settings]\n";
    if (!title.empty()) {
        text += std::string(iniKey("FormName").name) + "=" + title + "\n";
    }
    text += std::string(iniKey("Count").name) + "=" + std::to_string(found.size()) + "\n";
    if (shared) {
        text += storageLines(*shared, 0);
    }
    std::int32_t number = 0;
    for (const LabelledFindings& save : saves) {
        const SaveFindings& findings = save.findings;
        if (findings.placeCount != 1) {
            text += "; " + save.source + ": " + candidateCountText(findings) + "\n";
            for (const KeyPlace& place : findings.places) {
                text += ";   " + evidenceText(place.offset, place.fits.front()) + "\n";
            }
            continue;
        }
        const KeyPlace& place = findings.places.front();
        const KeyFit& fit = place.fits.front();
        ++number;
        text += "; " + save.source + ": " + evidenceText(place.offset, fit) + "\n";
        if (const std::string others = alsoFitted(place); !others.empty()) {
            text += ";   also fits " + others + "\n";
        }
        text += entryKeyName(iniKey("Lbl"), number) + "=" + save.label + "\n";
        text +=
            entryKeyName(iniKey("Adress"), number) + "=" + hexDigits(static_cast<std::uint64_t>(place.offset)) + "\n";
        if (!shared) {
            text += storageLines(fit.storage, number);
        }
    }
    return text;
}

} // namespace keyvane::authoring
