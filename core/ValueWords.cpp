#include "core/ValueWords.h"

#include "core/HexText.h"

namespace keyvane {

ValueMeaning meaningOf(const KeyCodec& codec, std::uint32_t value, const KeyStorage& storage)
{
    if (value == storage.unbound) {
        return ValueMeaning::Unbound;
    }
    return codec.isUnknownValue(value, storage) ? ValueMeaning::Unknown : ValueMeaning::Key;
}

std::string unknownValueWords(std::uint32_t value, const KeyStorage& storage)
{
    return "unknown value " + hexBytesText(littleEndianBytes(value, storage.bytes));
}

std::string valueWords(const KeyCodec& codec, std::uint32_t value, const KeyStorage& storage)
{
    switch (meaningOf(codec, value, storage)) {
    case ValueMeaning::Unbound:
        return "unbound";
    case ValueMeaning::Unknown:
        return unknownValueWords(value, storage);
    case ValueMeaning::Key:
        break;
    }
    const std::string name = codec.layout().keyName(*codec.keyOf(value, storage.encoding));
    return name.empty() ? "a key without a name" : name;
}

} // namespace keyvane
