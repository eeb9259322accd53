#include "authoring/DraftIni.h"
#include "authoring/FileNames.h"
#include "cli/Assignment.h"
#include "cli/Commands.h"
#include "cli/FindReport.h"
#include "core/UsKeyboardLayout.h"
#include "core/platform/Paths.h"

#include <algorithm>
#include <ostream>

namespace keyvane::cli {
namespace {

// "FILE=KEY", or a FILE alone; a name that is an existing file is never split.
authoring::ChangedSave changedSave(const std::string& argument)
{
    if (argument.find('=') == std::string::npos || isExistingFile(argument)) {
        return {argument, std::nullopt};
    }
    Assignment assignment = parseAssignment(argument);
    return {std::move(assignment.entry), std::move(assignment.key)};
}

} // namespace

ExitCode runFind(const CommandContext& context, const std::vector<std::string>& arguments)
{
    std::optional<std::string> same;
    std::vector<std::string> files;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--same") {
            if (++i == arguments.size()) {
                throw UsageError("--same needs a FILE");
            }
            same = arguments[i];
        } else if (arguments[i].starts_with("-") && arguments[i].size() > 1) {
            throw UsageError("unknown option " + arguments[i]);
        } else {
            files.push_back(arguments[i]);
        }
    }
    if (files.size() < 2) {
        throw UsageError("find needs BASE and at least one FILE");
    }
    std::vector<authoring::ChangedSave> saves;
    std::transform(files.begin() + 1, files.end(), std::back_inserter(saves), changedSave);

    const KeyCodec codec(usKeyboardLayout());
    const authoring::FindResult result = authoring::findKeyPlaces(context.files, codec, files.front(), same, saves);

    std::vector<std::string> paths{files.front()};
    if (same) {
        paths.push_back(*same);
    }
    std::vector<authoring::LabelledFindings> labelled;
    for (std::size_t i = 0; i < saves.size(); ++i) {
        paths.push_back(saves[i].path);
        labelled.push_back({authoring::labelOfSave(saves[i].path), shownFileName(authoring::fileNameOf(saves[i].path)),
                            result.saves[i]});
    }
    warnAboutFindings(result, paths, context.io.err);
    context.io.out << authoring::draftIni(labelled, "");
    const bool eachFound = std::ranges::all_of(
        result.saves, [](const authoring::SaveFindings& findings) { return findings.placeCount == 1; });
    return eachFound ? ExitCode::Success : ExitCode::Problems;
}

} // namespace keyvane::cli
