#include "authoring/FileNames.h"
#include "authoring/TableRanking.h"
#include "authoring/TableReport.h"
#include "authoring/TableScan.h"
#include "cli/Assignment.h"
#include "cli/Commands.h"
#include "core/IniLines.h"
#include "core/UsKeyboardLayout.h"
#include "core/platform/Paths.h"

#include <array>
#include <charconv>
#include <ostream>

namespace keyvane::cli {
namespace {

constexpr std::size_t MaxListedCandidates = 16;

struct ScanArguments {
    std::string file;
    authoring::TableScanRequest request;
    std::optional<std::size_t> pick; // from 1
    std::vector<std::string> labels;
};

std::size_t pickNumber(const std::string& text)
{
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number == 0) {
        throw UsageError("--pick needs the number of a candidate, not \"" + text + "\"");
    }
    return number;
}

std::vector<std::string> labelList(std::string_view text)
{
    std::vector<std::string> labels;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        labels.emplace_back(trimIniBlanks(text.substr(start, comma - start)));
        if (comma == std::string_view::npos) {
            return labels;
        }
        start = comma + 1;
    }
}

constexpr CommandOption AnyOrderOption{"--any-order", "", "the keys may stand in any order within the table."};
constexpr CommandOption PickOption{"--pick", "N", "draft candidate N of the list instead of the best."};
constexpr CommandOption LabelsOption{"--labels", "LIST",
                                     "the entries' labels, separated by commas (\"Up,Down,Fire\"); by\n"
                                     "default Key1, Key2..., a ? among them."};
constexpr std::array Options{AnyOrderOption, PickOption, LabelsOption};

ScanArguments parseScanArguments(const CommandArguments& arguments)
{
    ScanArguments parsed;
    parsed.request.anyOrder = arguments.has(AnyOrderOption);
    if (const auto pick = arguments.valueOf(PickOption)) {
        parsed.pick = pickNumber(*pick);
    }
    if (const auto labels = arguments.valueOf(LabelsOption)) {
        parsed.labels = labelList(*labels);
    }
    const std::vector<std::string> operands = arguments.operands();
    refuseOptions(operands);
    if (operands.empty()) {
        throw UsageError("scan needs FILE and the keys the game uses now");
    }
    parsed.file = operands.front();
    for (auto operand = operands.begin() + 1; operand != operands.end(); ++operand) {
        auto key = authoring::parseWantedKey(*operand);
        if (!key) {
            throw UsageError(noKeyMessage(*operand) + ", or ? for a key not known");
        }
        parsed.request.keys.push_back(std::move(*key));
    }
    if (const auto problem = authoring::requestProblem(parsed.request)) {
        throw UsageError(*problem);
    }
    if (!parsed.labels.empty() && parsed.labels.size() != parsed.request.keys.size()) {
        throw UsageError("--labels gives " + std::to_string(parsed.labels.size()) + " labels for " +
                         std::to_string(parsed.request.keys.size()) + " keys");
    }
    return parsed;
}

void listCandidates(const authoring::TableScanResult& result, const ScanArguments& arguments, std::ostream& err)
{
    const auto& candidates = result.candidates;
    err << candidates.size() << (result.tooMany ? " or more" : "")
        << (candidates.size() == 1 ? " place holds" : " places hold") << " the keys in "
        << shownFileName(authoring::fileNameOf(arguments.file)) << " (" << result.fileSize << " bytes)"
        << (candidates.size() > 1 ? ", best first" : "") << ":\n";
    for (std::size_t i = 0; i < candidates.size() && i < MaxListedCandidates; ++i) {
        const auto lines = authoring::candidateLines(candidates[i], arguments.request.keys);
        const std::string number = std::to_string(i + 1) + ". ";
        for (std::size_t line = 0; line < lines.size(); ++line) {
            err << "  " << (line == 0 ? number : std::string(number.size(), ' ')) << lines[line] << "\n";
        }
    }
    if (candidates.size() > MaxListedCandidates) {
        err << "  ... and " << candidates.size() - MaxListedCandidates << " more\n";
    }
}

std::string numbersText(std::size_t count)
{
    return count == 2 ? "1 and 2" : "1 to " + std::to_string(count);
}

// Why no draft is made without --pick; nothing when the best is clear.
std::optional<std::string> doubt(const authoring::TableScanResult& result, const std::string& file)
{
    switch (authoring::verdictOf(result)) {
    case authoring::TableVerdict::ClearBest:
        return std::nullopt;
    case authoring::TableVerdict::NoCandidate:
        return "no place in \"" + shownFileName(file) + "\" holds these keys one after the other, in any encoding " +
               "Keyvane knows, 1, 2 or 4 bytes each, at most " + std::to_string(authoring::MaxStride) +
               " bytes apart: check the keys and their order, or try --any-order.";
    case authoring::TableVerdict::TooMany:
        return "more than " + std::to_string(authoring::MaxKeptCandidates) + " places hold these keys: give more keys.";
    case authoring::TableVerdict::EquallyGood:
        return "candidates " + numbersText(authoring::equallyGoodAsBest(result)) +
               " are equally good: pick one with --pick N, or give more keys.";
    case authoring::TableVerdict::Doubtful: {
        const std::size_t count = authoring::equallyGoodAsBest(result);
        return (count == 1 ? std::string("candidate 1 lies in a lookup table")
                           : "candidates " + numbersText(count) + " lie in lookup tables") +
               " rather than in a table of the game's actions: pick one with --pick N if it is the game's, or give "
               "more keys.";
    }
    }
    return std::nullopt;
}

ExitCode runScan(const CommandContext& context, const CommandArguments& arguments)
{
    const ScanArguments parsed = parseScanArguments(arguments);
    const KeyCodec codec(usKeyboardLayout());
    const auto result = authoring::scanForKeyTable(context.files, codec, parsed.file, parsed.request);
    std::ostream& err = context.io.err;
    if (!result.candidates.empty()) {
        listCandidates(result, parsed, err);
    }
    const auto reason = doubt(result, parsed.file);
    if (reason && (!parsed.pick || result.candidates.empty())) {
        throw Refusal(*reason);
    }
    const std::size_t number = parsed.pick.value_or(1);
    if (number > result.candidates.size()) {
        throw Refusal("there is no candidate " + std::to_string(number) + ": " +
                      std::to_string(result.candidates.size()) + " were found.");
    }
    const authoring::TableCandidate& chosen = result.candidates[number - 1];
    if (!chosen.addressable()) {
        throw Refusal("candidate " + std::to_string(number) +
                      " lies beyond the first 2 GiB of the file, where no address in Keyvane.ini reaches.");
    }
    err << "The draft of candidate " << number << " is on standard output.\n";
    const auto labels = authoring::tableLabels(parsed.request.keys, parsed.labels);
    context.io.out << authoring::tableDraftIni(chosen, parsed.request.keys, labels,
                                               shownFileName(authoring::fileNameOf(parsed.file)));
    return ExitCode::Success;
}

} // namespace

constinit const Command ScanCommand{
    "scan",
    "scan [--any-order] [--pick N] [--labels LIST] FILE KEY...",
    "draft a Keyvane.ini from the keys a game uses now, for keys built into its program",
    "FILE is the game's program (or a data file); each KEY a key the game uses now, in the\n"
    "order of its actions (the manual's list, say), or ? for an action whose key is not\n"
    "known. Finds the places where these keys are stored one after the other, a constant\n"
    "distance apart (the stride: the width itself, or up to 64 bytes where each key sits in\n"
    "a record), in every encoding Keyvane knows, 1, 2 or 4 bytes each, with the right-hand\n"
    "Ctrl, Shift, Alt and Num Enter stored as themselves or as their main twins (merged\n"
    "sides). The candidates go to standard error, best first: the offset of each key, the\n"
    "storage, the stride and how sure it is (every key in order and side by side ranks\n"
    "above keys in records; a place found several times alike, or in a lookup table, ranks\n"
    "low and says so). The draft Keyvane.ini of the best goes to standard output, with the\n"
    "evidence as ; comments; when there is no candidate or several are equally good,\n"
    "nothing does and the exit code is 1. Keep a copy of the original program before\n"
    "changing its keys.\n",
    Options,
    runScan,
};

} // namespace keyvane::cli
