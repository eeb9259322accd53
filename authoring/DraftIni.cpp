#include "authoring/DraftIni.h"

#include "authoring/FileNames.h"

#include "core/HexText.h"
#include "core/UsKeyNames.h"

#include <cstdio>

namespace keyvane::authoring {
namespace {

std::string hexDigits(std::int64_t value, int width)
{
    char digits[24] = {};
    std::snprintf(digits, sizeof digits, "%0*llX", width, static_cast<unsigned long long>(value));
    return digits;
}

bool isDefault(const KeyStorage& storage)
{
    return storage.encoding == KeyStorage{}.encoding && storage.bytes == KeyStorage{}.bytes;
}

std::string storageLines(const KeyStorage& storage, const std::string& suffix)
{
    std::string lines;
    if (storage.encoding != KeyStorage{}.encoding) {
        lines += "Encoding" + suffix + "=" + std::string(nameOf(storage.encoding)) + "\n";
    }
    if (storage.bytes != KeyStorage{}.bytes) {
        lines += "Bytes" + suffix + "=" + std::to_string(storage.bytes) + "\n";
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
    std::string text = "offset $" + hexDigits(offset, 8) + (bytes == 1 ? ", byte " : ", bytes ") +
                       hexBytesText(littleEndianBytes(fit.oldValue, bytes)) + " -> " +
                       hexBytesText(littleEndianBytes(fit.newValue, bytes));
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
        text += "FormName=" + title + "\n";
    }
    text += "Count=" + std::to_string(found.size()) + "\n";
    if (shared) {
        text += storageLines(*shared, "");
    }
    int number = 0;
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
        const std::string suffix = std::to_string(++number);
        text += "; " + save.source + ": " + evidenceText(place.offset, fit) + "\n";
        if (const std::string others = alsoFitted(place); !others.empty()) {
            text += ";   also fits " + others + "\n";
        }
        text += "Lbl" + suffix + "=" + save.label + "\n";
        text += "Adress" + suffix + "=" + hexDigits(place.offset, 1) + "\n";
        if (!shared && !isDefault(fit.storage)) {
            text += storageLines(fit.storage, suffix);
        }
    }
    return text;
}

} // namespace keyvane::authoring
