#pragma once

#include "authoring/KeyFinder.h"

#include <string>
#include <vector>

namespace keyvane::authoring {

// A save's findings under the label its entry gets.
struct LabelledFindings {
    std::string label;
    std::string source; // the save's file name, for the evidence
    SaveFindings findings;
};

// A draft "Keyvane.ini": one entry for each save with exactly one place, "Encoding" and
// "Bytes" where they are not the defaults (for the whole file when every entry agrees), a
// ";" comment above each entry with the evidence and what else fitted, and a comment
// listing the places of each save with none or several.
[[nodiscard]] std::string draftIni(const std::vector<LabelledFindings>& saves, const std::string& title);

// "offset $00000024, byte 39 -> 24 (Space -> J)", with the encoding where it is not the default.
[[nodiscard]] std::string evidenceText(std::int64_t offset, const KeyFit& fit);

// The label of a save: its file name without folder and extension.
[[nodiscard]] std::string labelOfSave(const std::string& path);

} // namespace keyvane::authoring
