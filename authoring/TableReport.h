#pragma once

#include "authoring/DraftIni.h"
#include "authoring/TableScan.h"

#include <string>
#include <vector>

namespace keyvane::authoring {

// A candidate as a list shows it: its storage, stride and how sure it is; each key with
// its offset ("?" with the key it holds); what else fits.
[[nodiscard]] std::vector<std::string> candidateLines(const TableCandidate& candidate,
                                                      const std::vector<WantedKey>& keys);

// The labels of a table's entries: `given`, or else "Key1", "Key2"..., a "?" among them.
[[nodiscard]] std::vector<std::string> tableLabels(const std::vector<WantedKey>& keys,
                                                   const std::vector<std::string>& given);

// The draft items of a candidate: an entry per key in the order given, labelled `labels`,
// the evidence as comments; `source` is the scanned file's name.
[[nodiscard]] std::vector<DraftItem> tableDraftItems(const TableCandidate& candidate,
                                                     const std::vector<WantedKey>& keys,
                                                     const std::vector<std::string>& labels, const std::string& source);

// The draft "Keyvane.ini" of those items.
[[nodiscard]] std::string tableDraftIni(const TableCandidate& candidate, const std::vector<WantedKey>& keys,
                                        const std::vector<std::string>& labels, const std::string& source);

} // namespace keyvane::authoring
