#include "authoring/DraftIni.h"
#include "authoring/KeyArgument.h"
#include "authoring/LearnSession.h"
#include "cli/Commands.h"
#include "cli/FindReport.h"
#include "core/UsKeyboardLayout.h"
#include "core/platform/Paths.h"

#include <istream>
#include <ostream>

namespace keyvane::cli {
namespace {

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r");
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(" \t\r") + 1 - first);
}

// The learn way at a prompt: the session the window "Make a Keyvane.ini" drives, with the
// same rule for a save that changed several places: the key set settles it, and where it
// does not, the user picks.
class LearnAtPrompt {
  public:
    LearnAtPrompt(const CommandContext& context, const std::string& target)
        : context_(context), codec_(usKeyboardLayout()), session_(context.files, codec_, target)
    {
    }

    ExitCode run()
    {
        std::ostream& out = context_.io.out;
        out << "Kept a copy of " << shownFileName(session_.gameFile()) << ".\n";
        while (true) {
            out << "In the game, change one action's key and save; then press Enter here (or type end to "
                   "finish).\n";
            std::string line;
            if (!std::getline(context_.io.in, line) || trimmed(line) == "end") {
                break;
            }
            learnOneSave();
        }
        return finish();
    }

  private:
    std::string ask(const std::string& question)
    {
        context_.io.out << question;
        std::string answer;
        std::getline(context_.io.in, answer);
        return trimmed(answer);
    }

    [[nodiscard]] const authoring::SaveFindings& findings() const { return *session_.findings(); }

    void listCandidates()
    {
        const auto& places = findings().places;
        for (std::size_t i = 0; i < places.size(); ++i) {
            context_.io.out << "  " << i + 1 << ") "
                            << authoring::evidenceText(places[i].offset, places[i].fits.front()) << "\n";
        }
    }

    void compare()
    {
        session_.compare();
        warnAboutFindings(*session_.result(), {session_.gameFile(), session_.gameFile()}, context_.io.err);
    }

    // Narrows the candidates to those holding the key the user set; false where none does
    // or the answer is no key.
    bool narrowToKeySet(const std::string& question)
    {
        const std::string keyText = ask(question);
        if (keyText.empty()) {
            return true;
        }
        const auto key = authoring::parseKeyArgument(keyText);
        if (!key) {
            context_.io.out << "\"" << keyText << "\" is no key's name; this save is skipped.\n";
            return false;
        }
        session_.narrowTo(*key);
        if (findings().placeCount == 0) {
            context_.io.out << "No candidate holds " << keyText << "; this save is skipped.\n";
            return false;
        }
        return true;
    }

    // Of several candidates, the one the user names; false where the answer names none.
    bool chooseCandidate()
    {
        context_.io.out << findings().placeCount << " candidates:\n";
        listCandidates();
        const std::string answer = ask("Which one was it? (its number; Enter skips this save) ");
        const auto& places = findings().places;
        for (std::size_t i = 0; i < places.size(); ++i) {
            if (answer == std::to_string(i + 1)) {
                session_.choose(i);
                return true;
            }
        }
        return false;
    }

    void learnOneSave()
    {
        std::ostream& out = context_.io.out;
        compare();
        if (findings().placeCount == 0) {
            out << "No key changed since the last save.\n";
            session_.skip();
            return;
        }
        out << "Candidates:\n";
        listCandidates();
        const std::string label = ask("Which action was it? (its label; Enter skips this save) ");
        const bool several = findings().placeCount > 1;
        if (label.empty() ||
            !narrowToKeySet(several ? "Which key did you set? (it tells the places apart) "
                                    : "Which key did you set? (Enter takes the candidate) ") ||
            (session_.placeToTake() == nullptr && !chooseCandidate())) {
            session_.skip();
            return;
        }
        learned_.push_back(session_.take(label));
        const authoring::KeyPlace& place = learned_.back().findings.places.front();
        out << label << ": " << authoring::evidenceText(place.offset, place.fits.front()) << "\n";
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
            << shownFileName(session_.gameFile()) << "\n";
        return ExitCode::Success;
    }

    const CommandContext& context_;
    KeyCodec codec_;
    authoring::LearnSession session_;
    std::vector<authoring::LabelledFindings> learned_;
};

ExitCode runLearn(const CommandContext& context, const CommandArguments& commandArguments)
{
    const std::vector<std::string> arguments = commandArguments.operands();
    if (arguments.size() != 1 || arguments.front().starts_with("-")) {
        throw UsageError("learn takes one TARGET");
    }
    if (!context.files.isFile(arguments.front())) {
        throw Refusal("\"" + shownFileName(arguments.front()) + "\" is no file");
    }
    return LearnAtPrompt(context, arguments.front()).run();
}

} // namespace

constinit const Command LearnCommand{
    "learn",
    "learn TARGET",
    "find the entries one save at a time, with the game open",
    "Keeps a copy of TARGET, then asks you to change one key in the game and save. Press\n"
    "Enter after each save: it shows the candidates, asks which action it was and which key\n"
    "you set; where several places hold that key, it asks which one. Type `end` instead of\n"
    "saving to finish: the draft goes to Keyvane.ini (or --ini PATH), asking before it\n"
    "replaces one.\n",
    {},
    runLearn,
};

} // namespace keyvane::cli
