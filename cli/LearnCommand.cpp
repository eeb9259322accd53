#include "authoring/DraftIni.h"
#include "authoring/FileNames.h"
#include "authoring/KeyFinder.h"
#include "authoring/TemporaryCopy.h"
#include "authoring/WholeFile.h"
#include "cli/Commands.h"
#include "cli/FindReport.h"
#include "core/UsKeyboardLayout.h"
#include "core/platform/Paths.h"

#include <istream>
#include <ostream>

namespace keyvane::cli {
namespace {

class Session {
  public:
    Session(const CommandContext& context, std::string target)
        : context_(context), target_(std::move(target)), copy_(context.files, target_), codec_(usKeyboardLayout())
    {
    }

    ExitCode run()
    {
        std::ostream& out = context_.io.out;
        out << "Kept a copy of " << shownFileName(target_) << ".\n";
        while (true) {
            out << "In the game, change one action's key and save; then press Enter here (or type end to "
                   "finish).\n";
            std::string line;
            if (!std::getline(context_.io.in, line) || trimmed(line) == "end") {
                break;
            }
            learnOneSave();
            copy_.refresh(target_);
        }
        return finish();
    }

  private:
    static std::string trimmed(const std::string& text)
    {
        const auto first = text.find_first_not_of(" \t\r");
        return first == std::string::npos ? std::string()
                                          : text.substr(first, text.find_last_not_of(" \t\r") + 1 - first);
    }

    std::string ask(const std::string& question)
    {
        context_.io.out << question;
        std::string answer;
        std::getline(context_.io.in, answer);
        return trimmed(answer);
    }

    authoring::SaveFindings find(const std::optional<authoring::KeyArgument>& key)
    {
        const authoring::FindResult result =
            authoring::findKeyPlaces(context_.files, codec_, copy_.path(), std::nullopt, {{target_, key}});
        warnAboutFindings(result, {copy_.path(), target_}, context_.io.err);
        return result.saves.front();
    }

    void learnOneSave()
    {
        std::ostream& out = context_.io.out;
        authoring::SaveFindings findings = find(std::nullopt);
        if (findings.placeCount == 0) {
            out << "No key changed since the last save.\n";
            return;
        }
        out << "Candidates:\n";
        for (std::size_t i = 0; i < findings.places.size(); ++i) {
            out << "  " << i + 1 << ") "
                << authoring::evidenceText(findings.places[i].offset, findings.places[i].fits.front()) << "\n";
        }
        const std::string label = ask("Which action was it? (its label; Enter skips this save) ");
        if (label.empty()) {
            return;
        }
        const std::string keyText = ask("Which key did you set? (Enter takes candidate 1) ");
        if (!keyText.empty()) {
            const auto key = authoring::parseKeyArgument(keyText);
            if (!key) {
                out << "\"" << keyText << "\" is no key's name; this save is skipped.\n";
                return;
            }
            findings = find(key);
            if (findings.placeCount == 0) {
                out << "No candidate holds " << keyText << "; this save is skipped.\n";
                return;
            }
            if (findings.placeCount > 1) {
                out << findings.placeCount << " candidates hold " << keyText << "; the first is taken.\n";
            }
        }
        findings.places.resize(1);
        findings.placeCount = 1;
        out << label << ": "
            << authoring::evidenceText(findings.places.front().offset, findings.places.front().fits.front()) << "\n";
        learned_.push_back({label, label, std::move(findings), true});
    }

    ExitCode finish()
    {
        std::ostream& out = context_.io.out;
        if (learned_.empty()) {
            out << "Nothing was learned; no Keyvane.ini was written.\n";
            return ExitCode::Problems;
        }
        const std::string draft = authoring::draftIni(learned_, authoring::chooseStorage(learned_, codec_), "");
        if (context_.files.isFile(context_.iniPath) &&
            ask(shownFileName(context_.iniPath) + " exists: replace it? (y/N) ") != "y") {
            out << "Not replaced; the draft:\n" << draft;
            return ExitCode::Success;
        }
        context_.files.replaceWhole(context_.iniPath, draft);
        out << "Written: " << shownFileName(context_.iniPath) << " with " << learned_.size()
            << (learned_.size() == 1 ? " entry" : " entries") << ". Check it with keyvane-cli check "
            << shownFileName(target_) << "\n";
        return ExitCode::Success;
    }

    const CommandContext& context_;
    std::string target_;
    authoring::TemporaryCopy copy_;
    KeyCodec codec_;
    std::vector<authoring::LabelledFindings> learned_;
};

ExitCode runLearn(const CommandContext& context, const CommandArguments& commandArguments)
{
    const std::vector<std::string> arguments = commandArguments.operands();
    if (arguments.size() != 1 || arguments.front().starts_with("-")) {
        throw UsageError("learn takes one TARGET");
    }
    if (!isExistingFile(arguments.front())) {
        throw Refusal("\"" + shownFileName(arguments.front()) + "\" is no file");
    }
    return Session(context, arguments.front()).run();
}

} // namespace

constinit const Command LearnCommand{
    "learn",
    "learn TARGET",
    "find the entries one save at a time, with the game open",
    "Keeps a copy of TARGET, then asks you to change one key in the game and save. Press\n"
    "Enter after each save: it shows the candidates, asks which action it was and which key\n"
    "you set (Enter takes the first candidate). Type `end` instead of saving to finish: the\n"
    "draft goes to Keyvane.ini (or --ini PATH), asking before it replaces one.\n",
    {},
    runLearn,
};

} // namespace keyvane::cli
