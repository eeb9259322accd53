#include "authoring/TableRanking.h"
#include "authoring/TableReport.h"
#include "authoring/TableScan.h"
#include "authoring/Utf8Path.h"
#include "cli/Assignment.h"
#include "cli/Commands.h"
#include "core/IniLines.h"
#include "core/UsKeyboardLayout.h"
#include "core/platform/Paths.h"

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

ScanArguments parseScanArguments(const std::vector<std::string>& arguments)
{
    ScanArguments parsed;
    const auto valueOf = [&](std::size_t& i) -> const std::string& {
        if (++i == arguments.size()) {
            throw UsageError(arguments[i - 1] + " needs a value");
        }
        return arguments[i];
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--any-order") {
            parsed.request.anyOrder = true;
        } else if (argument == "--pick") {
            parsed.pick = pickNumber(valueOf(i));
        } else if (argument == "--labels") {
            parsed.labels = labelList(valueOf(i));
        } else if (argument.starts_with("-") && argument.size() > 1) {
            throw UsageError("unknown option " + argument);
        } else if (parsed.file.empty()) {
            parsed.file = argument;
        } else if (auto key = authoring::parseWantedKey(argument)) {
            parsed.request.keys.push_back(std::move(*key));
        } else {
            throw UsageError(noKeyMessage(argument) + ", or ? for a key not known");
        }
    }
    if (parsed.file.empty()) {
        throw UsageError("scan needs FILE and the keys the game uses now");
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

} // namespace

ExitCode runScan(const CommandContext& context, const std::vector<std::string>& arguments)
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
    const std::int64_t lastByte =
        chosen.offset + std::int64_t{chosen.stride} * static_cast<std::int64_t>(parsed.request.keys.size() - 1) +
        chosen.fit().storage.bytes - 1;
    if (lastByte > INT32_MAX) {
        throw Refusal("candidate " + std::to_string(number) +
                      " lies beyond the first 2 GiB of the file, where no address in Keyvane.ini reaches.");
    }
    err << "The draft of candidate " << number << " is on standard output.\n";
    const auto labels = authoring::tableLabels(chosen, parsed.request.keys, parsed.labels);
    context.io.out << authoring::tableDraftIni(chosen, parsed.request.keys, labels,
                                               shownFileName(authoring::fileNameOf(parsed.file)));
    return ExitCode::Success;
}

} // namespace keyvane::cli
