#pragma once

#include <cstdint>
#include <string>

namespace keyvane {

// Names a key value (scan code in bits 16-23, extended flag in bit 24) the way the
// system's GetKeyNameTextA does; an unnamed key gives the empty text.
class KeyNameSource {
  public:
    virtual ~KeyNameSource() = default;
    [[nodiscard]] virtual std::string keyName(std::int32_t keyValue) const = 0;
};

[[nodiscard]] const KeyNameSource& systemKeyNames();

} // namespace keyvane
