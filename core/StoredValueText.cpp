#include "core/StoredValueText.h"

#include "core/HexText.h"
#include "core/ValueWords.h"

namespace keyvane {
namespace {

std::string scanCodeMeaning(std::uint8_t byte)
{
    const Key key = keyOfScanCodeByte(byte);
    return "scan code " + hexDigits(key.scanCode, 2) + (key.extended ? ", extended" : "");
}

} // namespace

std::string storedValueText(const KeyCodec& codec, std::int32_t offset, const KeyStorage& storage, std::uint32_t value)
{
    // The default encoding in one byte goes without its name, as it always has.
    const bool named = storage.encoding != KeyEncoding::ScanCode || storage.bytes != 1;
    const std::string encoding = named ? " (" + std::string(nameOf(storage.encoding)) + ")" : "";
    const ValueMeaning meaning = meaningOf(codec, value, storage);
    if (meaning == ValueMeaning::Unknown) {
        // Its words are its bytes.
        return "offset " + offsetText(offset) + encoding + ": " + unknownValueWords(value, storage);
    }
    const std::string text = "offset " + offsetText(offset) + (storage.bytes == 1 ? ", byte " : ", bytes ") +
                             hexBytesText(littleEndianBytes(value, storage.bytes)) + encoding + ": ";
    if (meaning == ValueMeaning::Key && storage.encoding == KeyEncoding::ScanCode) {
        return text + scanCodeMeaning(static_cast<std::uint8_t>(value));
    }
    return text + valueWords(codec, value, storage);
}

std::string storedValueText(const BindingTable& table, std::size_t index)
{
    const BindingEntry& entry = table.entry(index);
    return storedValueText(table.codec(), entry.offset, entry.storage, entry.value);
}

} // namespace keyvane
