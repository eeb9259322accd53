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

constexpr CommandOption SameOption{"--same", "FILE",
                                   "the settings saved twice with no change: bytes that differ between\n"
                                   "BASE and FILE are never candidates."};
constexpr std::array Options{SameOption};

ExitCode runFind(const CommandContext& context, const CommandArguments& arguments)
{
    const std::optional<std::string> same = arguments.valueOf(SameOption);
    const std::vector<std::string> files = arguments.operands();
    refuseOptions(files);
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

} // namespace

constinit const Command FindCommand{
    "find",
    "find [--same FILE] BASE FILE[=KEY]...",
    "draft a Keyvane.ini from saves of the game's settings",
    "BASE is the game's settings file as saved; each FILE a copy saved after changing one\n"
    "action's key in the game (jump.dat=J: the key given was J). Finds the places where\n"
    "BASE holds a key and FILE holds KEY (any key, where none is given), in every encoding\n"
    "and width Keyvane knows, and prints a draft Keyvane.ini: one entry per FILE, labelled\n"
    "with its name without extension, a ; comment above it with the evidence. A FILE with\n"
    "no candidate or several gets a comment listing them instead, and the exit code is 1.\n"
    "Bytes that changed in every FILE and hold no key (a counter, a checksum) are named on\n"
    "standard error: Keyvane does not update checksums.\n",
    Options,
    runFind,
};

} // namespace keyvane::cli
