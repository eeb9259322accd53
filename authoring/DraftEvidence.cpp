#include "authoring/DraftEvidence.h"

#include "core/HexText.h"
#include "core/IniSchema.h"
#include "core/UsKeyNames.h"

namespace keyvane::authoring {
namespace {

// The key a save's evidence names: the key given where it was given by name, else the key
// its place now holds.
std::string savedKeyText(const LabelledFindings& save, const KeyFit& fit)
{
    const auto& given = save.findings.key;
    return given && given->key ? usKeyName(*given->key) : keyText(fit.newKey);
}

std::string valueText(std::uint32_t value)
{
    return hexDigits(value, 2);
}

// "Sides=Merged": the lines of "Keyvane.ini" that store keys as `chosen` and not as `plain`.
std::string settingsText(const KeyStorage& chosen, const KeyStorage& plain)
{
    const std::vector<IniKeyText> chosenTexts = storageKeyTexts(chosen);
    const std::vector<IniKeyText> plainTexts = storageKeyTexts(plain);
    std::string text;
    for (std::size_t i = 0; i < chosenTexts.size(); ++i) {
        if (chosenTexts[i].value != plainTexts[i].value) {
            text += (text.empty() ? "" : ", ") + std::string(chosenTexts[i].key->name) + "=" + chosenTexts[i].value;
        }
    }
    return text;
}

std::string sidesText(const KeyStorage& storage)
{
    KeyStorage apart = storage;
    apart.sides = KeySides::Apart;
    const std::string text = settingsText(storage, apart);
    return text.empty() ? "merged sides" : text;
}

std::string unboundText(const KeyStorage& storage)
{
    KeyStorage plain = storage;
    plain.unbound = 0;
    return settingsText(storage, plain);
}

// "PlainScanCode, VirtualKey or HidUsage"
std::string alternativesText(const std::vector<KeyStorage>& storages)
{
    std::string text;
    for (std::size_t i = 0; i < storages.size(); ++i) {
        text += (i == 0 ? "" : i + 1 == storages.size() ? " or " : ", ") + storageName(storages[i]);
    }
    return text;
}

} // namespace

std::string keyText(Key key)
{
    return key == Key{} ? "no key" : usKeyName(key);
}

std::string storageName(const KeyStorage& storage)
{
    return std::string(nameOf(storage.encoding)) + (storage.sides == KeySides::Merged ? " with merged sides" : "");
}

std::string evidenceText(std::int64_t offset, const KeyFit& fit)
{
    const int bytes = fit.storage.bytes;
    std::string text = "offset " + offsetText(offset) + (bytes == 1 ? ", byte " : ", bytes ") +
                       hexBytesText(littleEndianBytes(fit.oldValue, bytes)) + " -> " +
                       hexBytesText(littleEndianBytes(fit.newValue, bytes));
    if (fit.storage.encoding != KeyEncoding::ScanCode || fit.storage.sides != KeySides::Apart) {
        text += " (" + storageName(fit.storage) + ")";
    }
    return text + ": " + keyText(fit.oldKey) + " -> " + keyText(fit.newKey);
}

std::string reasonText(const StorageReason& reason, const std::vector<LabelledFindings>& saves)
{
    const LabelledFindings& save = saves[reason.save];
    const KeyFit& fit = reason.fit;
    switch (reason.reason) {
    case ChoiceReason::Encoding:
        return save.source + ": " +
               (reason.oldKeyDecides ? keyText(fit.oldKey) + " stored as " + valueText(fit.oldValue)
                                     : savedKeyText(save, fit) + " stored as " + valueText(fit.newValue)) +
               ": " + std::string(nameOf(fit.storage.encoding));
    case ChoiceReason::Sides:
        return save.source + ": " + savedKeyText(save, fit) + " stored as " + keyText(fit.newKey) + "'s " +
               valueText(fit.newValue) + ": " + sidesText(fit.storage);
    case ChoiceReason::Undecided:
        return "nothing tells " + storageName(fit.storage) + " from " + alternativesText(reason.others) + ": " +
               storageName(fit.storage) + " taken";
    case ChoiceReason::Unbound:
        return save.source + ": " +
               (reason.cleared ? "a slot cleared to " + valueText(fit.newValue)
                               : "a key given to a slot that held " + valueText(fit.oldValue)) +
               ": " + unboundText(fit.storage);
    case ChoiceReason::OwnStorage:
        return save.source + ": " + savedKeyText(save, fit) + " stored as " + valueText(fit.newValue) +
               " fits no storage the others share: " + storageName(fit.storage) + " for this entry alone";
    }
    return {};
}

} // namespace keyvane::authoring
