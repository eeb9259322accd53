#pragma once

#include "authoring/StorageChoice.h"

#include <cstdint>
#include <string>
#include <vector>

namespace keyvane::authoring {

// A key's US name; "no key" for a game's value of no key.
[[nodiscard]] std::string keyText(Key key);

// "PlainScanCode", "HidUsage with merged sides": an encoding and its sides.
[[nodiscard]] std::string storageName(const KeyStorage& storage);

// "offset $00000024, byte 39 -> 24: Space -> J", with the encoding and sides where they
// are not the default, and "no key" for a game's value of no key.
[[nodiscard]] std::string evidenceText(std::int64_t offset, const KeyFit& fit);

// A reason for the draft's storage as a comment says it, naming the save that shows it:
// "jump.dat: Up stored as 48: PlainScanCode".
[[nodiscard]] std::string reasonText(const StorageReason& reason, const std::vector<LabelledFindings>& saves);

} // namespace keyvane::authoring
