#pragma once

#include "authoring/KeyFinder.h"
#include "core/IniSchema.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keyvane::authoring {

// An entry of a draft: its label, and where and how its key is stored.
struct DraftEntry {
    std::string label;
    std::int64_t offset = 0;
    KeyStorage storage;
};

// A part of a draft: ";" comment lines (without the "; "), then the entry they speak of, if any.
struct DraftItem {
    std::vector<std::string> comments;
    std::optional<DraftEntry> entry;
};

// What a draft says before its entries: a first comment line (without the "; ") and the
// file's own keys, such as the captions, in their order.
struct DraftHeader {
    std::string comment;
    std::vector<IniKeyText> fileKeys;
};

// A draft "Keyvane.ini": the header's comment, [Settings], the header's keys, "Count",
// "Encoding" and "Bytes" where they are not the defaults (for the whole file when every
// entry agrees), then the items in order, the entries numbered from 1.
[[nodiscard]] std::string draftText(const DraftHeader& header, const std::vector<DraftItem>& items);

// The same from keyvane-cli `command`: a first line saying so, and "FormName" for a title.
[[nodiscard]] std::string draftText(std::string_view command, const std::string& title,
                                    const std::vector<DraftItem>& items);

// A save's findings under the label its entry gets.
struct LabelledFindings {
    std::string label;
    std::string source; // the save's file name, for the evidence
    SaveFindings findings;
};

// `find`'s draft items: one entry for each save with exactly one place, a comment above it
// with the evidence and what else fitted, and a comment listing the places of each save
// with none or several.
[[nodiscard]] std::vector<DraftItem> draftItems(const std::vector<LabelledFindings>& saves);
// `find`'s draft of those items.
[[nodiscard]] std::string draftIni(const std::vector<LabelledFindings>& saves, const std::string& title);

// "$00000024": an offset in the file, in at least eight hexadecimal digits.
[[nodiscard]] std::string addressText(std::int64_t offset);
// "offset $00000024", as the evidence names a place.
[[nodiscard]] std::string offsetText(std::int64_t offset);

// "offset $00000024, byte 39 -> 24: Space -> J", with the encoding where it is not the default.
[[nodiscard]] std::string evidenceText(std::int64_t offset, const KeyFit& fit);

// The label of a save: its file name without folder and extension.
[[nodiscard]] std::string labelOfSave(const std::string& path);

} // namespace keyvane::authoring
