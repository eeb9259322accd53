#include "core/KeyByteText.h"

#include "core/HexText.h"
#include "core/KeyCodec.h"

#include <cstdio>

namespace keyvane {

std::string keyByteText(std::int32_t offset, std::uint8_t keyByte)
{
    constexpr unsigned scanCodeBits = 0x7F;
    constexpr unsigned extendedBit = 0x80;
    char meaning[48] = {};
    std::snprintf(meaning, sizeof meaning, ", byte %02X: scan code %02X%s", unsigned{keyByte}, keyByte & scanCodeBits,
                  (keyByte & extendedBit) != 0 ? ", extended" : "");
    return "offset " + hexText(offset) + meaning;
}

std::string keyByteText(const BindingTable& table, std::int32_t n)
{
    const std::uint8_t keyByte = encodeKeyByte(table.entry(n).heldValue);
    return keyByteText(table.keyAddresses()[static_cast<std::size_t>(n)], keyByte);
}

} // namespace keyvane
