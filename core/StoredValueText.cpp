#include "core/StoredValueText.h"

#include "core/HexText.h"

namespace keyvane {
namespace {

std::string scanCodeMeaning(std::uint8_t byte)
{
    const Key key = keyOfScanCodeByte(byte);
    return "scan code " + hexDigits(key.scanCode, 2) + (key.extended ? ", extended" : "");
}

} // namespace

std::string storedValueText(std::int32_t offset, const KeyStorage& storage, std::uint32_t value,
                            const std::string& keyName)
{
    std::string text = "offset " + hexText(offset) + (storage.bytes == 1 ? ", byte " : ", bytes ") +
                       hexBytesText(littleEndianBytes(value, storage.bytes));
    if (storage.encoding == KeyEncoding::ScanCode && value <= 0xFF) {
        // The default reads as it always has: the byte's own fields.
        if (storage.bytes != 1) {
            text += " (ScanCode)";
        }
        return text + ": " + scanCodeMeaning(static_cast<std::uint8_t>(value));
    }
    return text + " (" + std::string(nameOf(storage.encoding)) + "): " + (keyName.empty() ? "no key" : keyName);
}

std::string storedValueText(const BindingTable& table, std::size_t index)
{
    const BindingEntry& entry = table.entry(index);
    return storedValueText(entry.offset, entry.storage, entry.value, table.keyNameOf(entry));
}

} // namespace keyvane
