#include "authoring/IniChecker.h"
#include "authoring/WholeFile.h"
#include "cli/Commands.h"
#include "cli/HelpText.h"
#include "core/UsKeyboardLayout.h"

#include <ostream>

namespace keyvane::cli {
namespace {

ExitCode runCheck(const CommandContext& context, const CommandArguments& commandArguments)
{
    const std::vector<std::string> arguments = commandArguments.operands();
    if (arguments.size() > 1 || (!arguments.empty() && arguments.front().starts_with("-"))) {
        throw UsageError(arguments.size() > 1 ? "check takes at most one TARGET"
                                              : "unknown option " + arguments.front());
    }
    const Configuration configuration = loadConfiguration(context);
    const std::string bytes = authoring::wholeFile(context.files, configuration.iniFilePath());
    const KeyCodec codec(usKeyboardLayout());
    std::optional<authoring::CheckTarget> target;
    if (!arguments.empty()) {
        target.emplace(authoring::CheckTarget{context.files, arguments.front(), codec});
    }
    const auto findings = authoring::checkIni(bytes, configuration, target);
    for (const authoring::Finding& finding : findings) {
        context.io.out << context.iniPath << ":" << finding.line << ": " << finding.message << "\n";
    }
    return findings.empty() ? ExitCode::Success : ExitCode::Problems;
}

} // namespace

constinit const Command CheckCommand{
    "check",
    "check [TARGET]",
    "find what is wrong in Keyvane.ini, and against TARGET",
    "Prints one line per finding, as Keyvane.ini:LINE: message. Without TARGET it checks\n"
    "the file alone: Count, the keys of every entry, misspelt and numbered keys beyond\n"
    "Count, addresses, encodings and widths, FilterName. With TARGET also: entries outside\n"
    "the file, entries that overlap, values that stand for no key, entries that hold the\n"
    "same key. Exits 1 when anything was found.\n",
    {},
    runCheck,
    iniKeysHelp,
};

} // namespace keyvane::cli
