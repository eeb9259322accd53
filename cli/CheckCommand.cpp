#include "authoring/IniChecker.h"
#include "authoring/WholeFile.h"
#include "cli/Commands.h"
#include "core/UsKeyboardLayout.h"

#include <ostream>

namespace keyvane::cli {

ExitCode runCheck(const CommandContext& context, const std::vector<std::string>& arguments)
{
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

} // namespace keyvane::cli
