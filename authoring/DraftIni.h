#pragma once

#include "authoring/DraftEvidence.h"
#include "authoring/KeyFinder.h"
#include "authoring/StorageChoice.h"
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

// A draft "Keyvane.ini": the header's comment, [Settings], the header's keys, "Count", the
// storage most entries share where it is not the default, then the items in order, the
// entries numbered from 1, each with the storage keys in which it differs from the file's.
[[nodiscard]] std::string draftText(const DraftHeader& header, const std::vector<DraftItem>& items);

// The same from keyvane-cli `command`: a first line saying so, and "FormName" for a title.
[[nodiscard]] std::string draftText(std::string_view command, const std::string& title,
                                    const std::vector<DraftItem>& items);

// `find`'s draft items: the reasons for its storage, then one entry for each save the choice
// gives one, a comment above it with the evidence, what else fitted and the slots the save
// cleared, and a comment listing the candidates of each other save.
[[nodiscard]] std::vector<DraftItem> draftItems(const std::vector<LabelledFindings>& saves,
                                                const StorageChoice& choice);
// `find`'s draft of those items.
[[nodiscard]] std::string draftIni(const std::vector<LabelledFindings>& saves, const StorageChoice& choice,
                                   const std::string& title);

// The label of a save: its file name without folder and extension.
[[nodiscard]] std::string labelOfSave(const std::string& path);

} // namespace keyvane::authoring
