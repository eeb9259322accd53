#include "authoring/maker/MakerTexts.h"

#include "authoring/DraftIni.h"

#include "core/HexText.h"

namespace keyvane::authoring {
namespace {

std::string countWords(std::size_t count, std::string_view one, std::string_view many)
{
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

std::string bytesWords(int bytes)
{
    return countWords(static_cast<std::size_t>(bytes), "byte", "bytes");
}

// "$00000006", or "$00000006 to $00000007".
std::string rangeWords(const ChangedRange& range)
{
    return offsetText(range.first) + (range.last != range.first ? " to " + offsetText(range.last) : "");
}

std::string numbersWords(std::size_t count)
{
    return count == 2 ? "1 and 2" : "1 to " + std::to_string(count);
}

} // namespace

std::string storageWords(const KeyStorage& storage)
{
    std::string words = bytesWords(storage.bytes) + ", " + std::string(factsOf(storage.encoding).words);
    if (storage.sides == KeySides::Merged) {
        words += ", the right-hand Ctrl, Shift, Alt and Num Enter stored as their main keys";
    }
    if (storage.unbound != KeyStorage{}.unbound) {
        words += ", no key stored as " + hexBytesText(littleEndianBytes(storage.unbound, storage.bytes));
    }
    return words;
}

std::string keyWords(const KeyboardLayout& layout, Key key)
{
    const std::string name = layout.keyName(key);
    return name.empty() ? "a key without a name" : name;
}

std::string copyKeptWords(const std::string& fileName, const std::string& lastAdded)
{
    const std::string added = lastAdded.empty() ? "" : "Added \"" + lastAdded + "\". ";
    return added + "Keyvane has kept a copy of " + fileName +
           ". In the game, change the key of one action and save the settings; then click Compare.";
}

std::string placeWords(const KeyboardLayout& layout, std::int64_t offset, const KeyFit& fit)
{
    return "offset " + offsetText(offset) + ": was " + keyWords(layout, fit.oldKey) + ", now " +
           keyWords(layout, fit.newKey) + " (" + storageWords(fit.storage) + ")";
}

std::string compareWords(const SaveFindings& findings, const std::string& fileName,
                         const std::optional<std::string>& keySet, bool chosen)
{
    const std::size_t count = findings.placeCount;
    if (count == 0) {
        return keySet ? "None of the places that changed holds " + *keySet +
                            ". Press the key you set in the game again, or change the key in the game, save and "
                            "compare again."
                      : "No key changed in " + fileName +
                            " since Keyvane's copy. In the game, change the key of one action and save the "
                            "settings; then click Compare.";
    }
    if (count == 1) {
        return std::string(keySet ? "One place holds " + *keySet : std::string("One place changed")) +
               ". Name the action and add it.";
    }
    std::string listed;
    if (count > findings.places.size()) {
        listed = " (the first " + std::to_string(findings.places.size()) + " are listed)";
    }
    if (chosen) {
        return "Name the action and add the place picked.";
    }
    if (keySet) {
        return std::to_string(count) + " places hold " + *keySet + listed +
               ": pick the one that is the action's in the list, or change another key in the game and save.";
    }
    return std::to_string(count) + " places changed" + listed +
           ", and Keyvane cannot tell which one holds the action's key: press the key you set in the game (at "
           "\"Key you set\").";
}

std::vector<std::string> compareWarnings(const FindResult& result, const std::string& fileName)
{
    std::vector<std::string> warnings;
    if (result.sizes.size() == 2 && result.sizes[0] != result.sizes[1]) {
        warnings.push_back(fileName + " is " + countWords(static_cast<std::size_t>(result.sizes[1]), "byte", "bytes") +
                           " long now, and was " + std::to_string(result.sizes[0]) +
                           " at Keyvane's copy: only the first " + std::to_string(result.comparedSize) +
                           " were compared. A file whose length changes as you play may keep its keys at places "
                           "that move.");
    }
    std::string counters;
    std::string others;
    std::int64_t counterBytes = 0;
    for (const ChangedRange& range : result.unexplained) {
        std::string& places = range.upByOne ? counters : others;
        places += (places.empty() ? "" : ", ") + rangeWords(range);
        if (range.upByOne) {
            counterBytes += range.last - range.first + 1;
        }
    }
    if (!counters.empty()) {
        warnings.push_back(counters + " went up by one, as a counter does: most likely the game counts its saves "
                                      "there. Keyvane leaves it as it is.");
    }
    if (const std::int64_t otherBytes = result.unexplainedBytes - counterBytes; otherBytes > 0) {
        warnings.push_back(
            countWords(static_cast<std::size_t>(otherBytes), "byte", "bytes") + " changed without holding a key (" +
            others +
            "): often a checksum or a save counter. Keyvane does not update checksums, so the game may refuse its "
            "file after a change of keys: try one change before you name every action.");
    }
    return warnings;
}

std::string tableWords(const TableCandidate& candidate)
{
    std::string words =
        "At " + offsetText(candidate.offset) + ": " +
        (candidate.inOrder() ? "every key in order" : "the keys in another order") + ", " +
        (candidate.sideBySide() ? "side by side" : "each in a record of " + bytesWords(candidate.stride)) + "; " +
        storageWords(candidate.fit().storage);
    if (candidate.copies > 1) {
        words += "; found " + std::to_string(candidate.copies) + " times alike";
    }
    if (candidate.inLookupTable()) {
        words += "; among " + std::to_string(candidate.fit().runKeys) +
                 " different keys in a row, more than a game has actions: a list of every key?";
    }
    return words;
}

std::string scanVerdictWords(const TableScanResult& result, const std::string& fileName)
{
    switch (verdictOf(result)) {
    case TableVerdict::ClearBest:
        return "Table 1 holds the keys best: use it, or pick another.";
    case TableVerdict::NoCandidate:
        return "No place in " + fileName +
               " holds these keys one after another, in any way Keyvane knows. Check the keys and their order.";
    case TableVerdict::TooMany:
        return "More than " + std::to_string(MaxKeptCandidates) +
               " places hold these keys: add more keys, so that fewer places hold them all.";
    case TableVerdict::EquallyGood:
        return "Tables " + numbersWords(equallyGoodAsBest(result)) +
               " are equally good: pick the one to use, or add more keys so that one stands out.";
    case TableVerdict::Doubtful:
        return "The best tables lie in a list of every key rather than in the game's actions: use one only if you "
               "know it is the game's, or add more keys.";
    }
    return {};
}

std::string madeIniComment(const std::string& fileName)
{
    return "Made in Keyvane's window \"" + std::string(maker_words::WindowTitle) + "\" for " + fileName +
           ": check it with keyvane-cli check.";
}

UserMessage gameFileProblemMessage(const std::string& problem)
{
    return {problem, std::string(maker_words::WindowTitle), MessageIcon::Warning};
}

UserMessage nothingToSaveMessage()
{
    return {"There is no entry to save yet: find the game's keys first, with the game open or from the keys it uses "
            "now.",
            std::string(maker_words::WindowTitle), MessageIcon::Warning};
}

UserMessage replaceIniMessage(const std::string& iniPath)
{
    return {"There is a Keyvane.ini beside the game's file already:\n" + iniPath +
                "\n\nReplace it? Yes replaces it; No saves nothing and keeps this window open.",
            std::string(maker_words::WindowTitle), MessageIcon::Warning, MessageButtons::YesNo};
}

UserMessage savedWithFindingsMessage(const std::string& fileName, const std::vector<Finding>& findings)
{
    std::string text = "Keyvane.ini is saved. Checked against " + fileName + ", it has these faults:\n";
    for (const Finding& finding : findings) {
        text += "\nLine " + std::to_string(finding.line) + ": " + finding.message;
    }
    text += "\n\nKeyvane opens it now. To mend it, make it again, or change it in a text editor.";
    return {text, std::string(maker_words::WindowTitle), MessageIcon::Warning};
}

UserMessage tableOutOfReachMessage(std::size_t table)
{
    return {"Table " + std::to_string(table + 1) +
                " lies beyond the first 2 GiB of the file, where no address in Keyvane.ini reaches.",
            std::string(maker_words::WindowTitle), MessageIcon::Warning};
}

std::string spokenWords(std::string_view caption)
{
    std::string words(caption);
    std::erase(words, '&');
    return words;
}

std::string keyRunWords()
{
    return "Press the keys the game uses now, one after another: each is the next key. Click " +
           std::string(maker_words::DoneButton) + " (or press Esc twice) when they are all in.";
}

std::string keyRunDoneName(const std::optional<std::string>& lastTaken)
{
    const std::string done(maker_words::DoneButton);
    return lastTaken ? *lastTaken + ". " + done : done + ": press the keys the game uses now, one after another";
}

UserMessage unsavedEntriesQuestion(std::size_t entryCount)
{
    return {countWords(entryCount, "entry", "entries") + " found " + (entryCount == 1 ? "is" : "are") +
                " not saved in Keyvane.ini. Save before the window closes?",
            std::string(maker_words::WindowTitle), MessageIcon::Warning, MessageButtons::SaveDiscardCancel};
}

std::string scanKeysWords(std::size_t keyCount, bool canFind)
{
    if (canFind) {
        return countWords(keyCount, "key", "keys") + " to look for. Add more, or click Find.";
    }
    return "Press at least " + std::to_string(MinKnownKeys) +
           " keys the game uses now (not ?), in the order of its actions.";
}

} // namespace keyvane::authoring
