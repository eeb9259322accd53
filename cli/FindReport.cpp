#include "cli/FindReport.h"

#include "core/HexText.h"
#include "core/platform/Paths.h"

#include <algorithm>

namespace keyvane::cli {

void warnAboutFindings(const authoring::FindResult& result, const std::vector<std::string>& paths, std::ostream& err)
{
    if (std::ranges::any_of(result.sizes, [&](std::int64_t size) { return size != result.comparedSize; })) {
        err << "keyvane-cli: warning: the files differ in length (";
        for (std::size_t i = 0; i < paths.size(); ++i) {
            err << (i == 0 ? "" : ", ") << shownFileName(paths[i]) << ": " << result.sizes[i];
        }
        err << " bytes); they were compared as far as all go, " << result.comparedSize << " bytes.\n";
    }
    if (result.unexplainedBytes == 0) {
        return;
    }
    err << "keyvane-cli: warning: " << result.unexplainedBytes
        << (result.unexplainedBytes == 1 ? " byte changed" : " bytes changed")
        << " in every FILE but hold no key (a checksum, a counter or a time?):";
    for (const authoring::ChangedRange& range : result.unexplained) {
        err << " " << offsetText(range.first);
        if (range.last != range.first) {
            err << "-" << offsetText(range.last);
        }
    }
    if (result.unexplained.size() == authoring::MaxListedRanges) {
        err << " ...";
    }
    err << ". Keyvane does not update checksums: a game may refuse a file whose checksum no longer matches.\n";
}

} // namespace keyvane::cli
