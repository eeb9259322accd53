#include "authoring/maker/IniMaker.h"

#include "authoring/FileNames.h"
#include "authoring/WholeFile.h"
#include "authoring/maker/MakerTexts.h"

#include "core/Configuration.h"
#include "core/Errors.h"
#include "core/HexText.h"
#include "core/RowView.h"
#include "core/platform/Paths.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace keyvane::authoring {
namespace {

// The captions of Keyvane's window, in the order a user meets them.
constexpr std::array CaptionKeys{&iniKey("FormName"), &iniKey("Button1"),  &iniKey("Button2"),
                                 &iniKey("Button3"),  &iniKey("OpenName"), &iniKey("FilterName")};

// The open dialog shows the game's kind of file first.
std::string defaultFilter(const std::string& gameFile)
{
    const std::string extension = extensionOf(gameFile);
    const std::string everyFile(*iniKey("FilterName").fallback);
    if (extension.size() < 2) {
        return everyFile;
    }
    return "Game files (*" + extension + ")|*" + extension + "|All files (*.*)|*.*";
}

std::vector<CaptionRow> defaultCaptions(const std::string& gameFile)
{
    std::vector<CaptionRow> captions;
    for (const IniKey* key : CaptionKeys) {
        captions.push_back({key, std::string(key->summary), std::string(*key->fallback),
                            std::string(key->name) + ": " + std::string(key->summary)});
    }
    captions.back().value = defaultFilter(gameFile);
    return captions;
}

bool isBlank(const std::string& text)
{
    return text.find_first_not_of(" \t") == std::string::npos;
}

// A value is one line of "Keyvane.ini".
std::string oneLine(std::string text)
{
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

// An entry as the table of entries shows it.
EntryRow rowOf(const DraftEntry& entry, std::optional<Key> key, const KeyboardLayout& layout)
{
    return {entry.label, offsetText(entry.offset), storageWords(entry.storage),
            key ? keyWords(layout, *key) : std::string()};
}

} // namespace

IniMaker::IniMaker(FileSystem& files, const ProfileReader& profiles, const KeyboardLayout& layout)
    : files_(files), profiles_(profiles), codec_(layout), scan_(files, codec_), captions_(defaultCaptions(""))
{
}

std::optional<std::string> gameFileProblem(FileSystem& files, const std::string& path)
{
    if (!files.isFile(path)) {
        return "\"" + shownFileName(path) + "\" is no file. Pick the game's settings file or its program.";
    }
    try {
        if (files.openExclusive(path, FileMode::Read)->size() == 0) {
            return "\"" + shownFileName(path) + "\" is empty: no game keeps its keys there.";
        }
    } catch (const KeyvaneError& error) {
        return error.what();
    }
    return std::nullopt;
}

std::optional<std::string> IniMaker::chooseGameFile(const std::string& path)
{
    if (auto problem = gameFileProblem(files_, path)) {
        return problem;
    }
    if (gameFile_ != path) {
        // What was found belongs to the file it was found in.
        gameFile_ = path;
        learn_.reset();
        scan_.clear();
        actionLabel_.clear();
        lastAdded_.clear();
        learned_.clear();
        scanned_.clear();
        selectedTable_.reset();
        selectedEntry_.reset();
        captions_ = defaultCaptions(path);
        captures_.end();
        savedDraft_.reset();
    }
    chooseWay(way_);
    return std::nullopt;
}

void IniMaker::requireGameFile() const
{
    if (!gameFile_) {
        throw std::logic_error("the game's file is chosen first");
    }
}

std::string IniMaker::shownGameFile() const
{
    return gameFile_ ? shownFileName(fileNameOf(*gameFile_)) : std::string();
}

bool IniMaker::learning() const noexcept
{
    return gameFile_ && way_ == MakerWay::Learn && learn_;
}

bool IniMaker::scanning() const noexcept
{
    return gameFile_ && way_ == MakerWay::Scan;
}

void IniMaker::chooseWay(MakerWay way)
{
    // A copy that cannot be kept leaves the way as it was, to be chosen again.
    if (way == MakerWay::Learn && gameFile_ && !learn_) {
        learn_.emplace(files_, codec_, *gameFile_);
    }
    way_ = way;
}

bool IniMaker::pollGameFile()
{
    // A compare while a key is awaited would drop the key set: the save waits for the key.
    if (!learning() || captures_.waiting() || !learn_->changedSinceCompared()) {
        return false;
    }
    learn_->compare();
    return true;
}

void IniMaker::compare()
{
    if (!learning()) {
        throw std::logic_error("a compare needs the copy kept on the learn way");
    }
    learn_->compare();
}

void IniMaker::chooseCandidate(std::size_t candidate)
{
    if (!learn_) {
        throw std::logic_error("no compare to choose from");
    }
    learn_->choose(candidate);
}

void IniMaker::setActionLabel(std::string label)
{
    actionLabel_ = oneLine(std::move(label));
}

void IniMaker::addLearnedEntry()
{
    if (!learn_ || isBlank(actionLabel_)) {
        throw std::logic_error("an entry is added for a named action");
    }
    LabelledFindings taken = learn_->take(actionLabel_);
    // Learned entries come before those of a table: a selected one of those moves down.
    if (selectedEntry_ && *selectedEntry_ >= learned_.size()) {
        ++*selectedEntry_;
    }
    learned_.push_back(std::move(taken));
    lastAdded_ = std::exchange(actionLabel_, {});
}

void IniMaker::skipSave()
{
    if (learn_) {
        learn_->skip();
    }
}

KeyButtonView IniMaker::keyButton(const std::string& name, std::optional<Key> key, bool waiting, bool known) const
{
    if (waiting) {
        return {std::string(WaitingCaption), name + ": waiting for a key", true};
    }
    if (!known) {
        return {std::string(maker_words::UnknownKeyButton), name + ": not known", false};
    }
    if (!key) {
        return {"none", name + ": none", false};
    }
    return {codec_.layout().keyName(*key), name + ": " + keyWords(codec_.layout(), *key), false};
}

LearnView IniMaker::learnView() const
{
    LearnView view;
    if (!learn_) {
        // Shown, and drawn disabled, before a game's file is taken: "none", not a blank.
        view.keySet = keyButton("Key you set", std::nullopt, false, true);
        return view;
    }
    const SaveFindings* findings = learn_->findings();
    const std::optional<Key> keySet = learn_->keySet();
    if (findings == nullptr) {
        view.status = copyKeptWords(shownGameFile(), lastAdded_);
    } else {
        const auto keySetName = keySet ? std::optional(keyWords(codec_.layout(), *keySet)) : std::nullopt;
        view.status = compareWords(*findings, shownGameFile(), keySetName, learn_->chosen().has_value());
        view.warnings = compareWarnings(*learn_->result(), shownGameFile());
        const StorageChoice entries = chooseStorage(learned_, codec_);
        for (const KeyPlace& place : findings->places) {
            view.candidates.push_back(placeWords(codec_.layout(), place.offset, fitAsChosen(place, entries)));
        }
        view.choosing = findings->placeCount > 1;
        view.chosen = learn_->chosen();
        view.keyWanted = findings->placeCount > 1 && !keySet;
    }
    const bool waiting = captures_.waiting() == KeyCapture{KeyField::KeySet, 0};
    view.keySet = keyButton("Key you set", keySet, waiting, true);
    view.keySet.takesClicks = waiting || (!captures_.waiting() && learning() && findings != nullptr);
    return view;
}

void IniMaker::addKeys()
{
    if (captures_.inRun()) {
        captures_.end();
        return;
    }
    requireGameFile();
    captures_.startRun(scan_.keys().size());
}

void IniMaker::addUnknownKey()
{
    scan_.setKey(scan_.keys().size(), std::nullopt);
}

void IniMaker::removeLastScanKey()
{
    if (!scan_.keys().empty()) {
        scan_.removeKey(scan_.keys().size() - 1);
    }
}

void IniMaker::findTables()
{
    requireGameFile();
    scan_.find(*gameFile_);
    selectedTable_ = scan_.result()->candidates.empty() ? std::nullopt : std::optional<std::size_t>(0);
}

std::size_t IniMaker::listedTables() const
{
    constexpr std::size_t mostListed = 16;
    const auto& result = scan_.result();
    return result ? std::min(result->candidates.size(), mostListed) : 0;
}

void IniMaker::selectTable(std::optional<std::size_t> table)
{
    if (table && *table >= listedTables()) {
        throw std::out_of_range("no such table");
    }
    selectedTable_ = table;
}

std::optional<UserMessage> IniMaker::useSelectedTable()
{
    if (!selectedTable_ || *selectedTable_ >= listedTables()) {
        throw std::logic_error("no table selected");
    }
    const std::size_t table = *selectedTable_;
    if (!scan_.result()->candidates[table].addressable()) {
        return tableOutOfReachMessage(table);
    }
    if (selectedEntry_ && *selectedEntry_ >= learned_.size()) {
        selectedEntry_.reset();
    }
    scanned_ = scan_.take(table);
    return std::nullopt;
}

KeyButtonView IniMaker::addKeyButton() const
{
    if (!captures_.inRun()) {
        return {std::string(maker_words::AddKeyButton), spokenWords(maker_words::AddKeyButton),
                !captures_.waiting() && scanning()};
    }
    std::optional<std::string> lastTaken;
    if (const std::size_t taken = captures_.takenInRun(); taken > 0) {
        const std::size_t last = captures_.waiting()->index - 1;
        lastTaken = keyButton("Key " + std::to_string(last + 1), scan_.keys()[last], false, true).accessibleName;
    }
    return {std::string(maker_words::DoneButton), keyRunDoneName(lastTaken), true};
}

ScanView IniMaker::scanView() const
{
    ScanView view;
    const auto& keys = scan_.keys();
    const auto& waiting = captures_.waiting();
    const bool free = !waiting && scanning();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const bool waitsHere = waiting == KeyCapture{KeyField::ScanKey, i};
        view.keys.push_back(keyButton("Key " + std::to_string(i + 1), keys[i], waitsHere, keys[i].has_value()));
        view.keys.back().takesClicks = waitsHere || free;
    }
    if (waiting == KeyCapture{KeyField::ScanKey, keys.size()}) {
        view.keys.push_back(keyButton("Key " + std::to_string(keys.size() + 1), std::nullopt, true, true));
    }
    view.addKey = addKeyButton();
    if (captures_.inRun()) {
        view.status = keyRunWords();
    } else if (const auto& result = scan_.result()) {
        view.status = scanVerdictWords(*result, shownGameFile());
    } else {
        view.status = scanKeysWords(keys.size(), scan_.canFind());
    }
    for (std::size_t i = 0; i < listedTables(); ++i) {
        view.tables.push_back(tableWords(scan_.result()->candidates[i]));
    }
    view.selectedTable = selectedTable_ && *selectedTable_ < view.tables.size() ? selectedTable_ : std::nullopt;
    return view;
}

void IniMaker::startCapture(KeyCapture capture)
{
    const bool valid = capture.field == KeyField::KeySet ? learn_ && learn_->findings() != nullptr
                                                         : capture.index <= scan_.keys().size();
    if (!valid) {
        throw std::logic_error("no key to capture there");
    }
    captures_.startOne(capture);
}

bool IniMaker::keyDown(Key key)
{
    const std::optional<KeyCapture> waiting = captures_.waiting();
    if (!waiting) {
        return false;
    }
    if (captures_.endsRun(key)) {
        // The Esc before was the first of the two that end the run.
        scan_.removeKey(waiting->index - 1);
        captures_.end();
        return true;
    }
    captures_.taken(key);
    if (waiting->field == KeyField::KeySet) {
        learn_->narrowTo(key);
    } else {
        scan_.setKey(waiting->index, key);
    }
    return true;
}

void IniMaker::clickWhileCapturing()
{
    captures_.end();
}

std::vector<DraftItem> IniMaker::learnedItems() const
{
    return draftItems(learned_, chooseStorage(learned_, codec_));
}

std::vector<DraftItem> IniMaker::draftItemsInOrder() const
{
    std::vector<DraftItem> items = learnedItems();
    for (const FoundEntry& found : scanned_) {
        items.push_back(found.item);
    }
    return items;
}

std::vector<EntryRow> IniMaker::entryRows() const
{
    std::vector<EntryRow> rows;
    // Stored as the draft stores them: one storage for the file where one explains them all.
    const StorageChoice choice = chooseStorage(learned_, codec_);
    for (std::size_t i = 0; i < learned_.size(); ++i) {
        const KeyPlace& place = entryPlace(learned_[i]);
        const KeyFit& fit = choice.entries[i] ? *choice.entries[i] : place.fits.front();
        rows.push_back(rowOf({learned_[i].label, place.offset, fit.storage}, fit.newKey, codec_.layout()));
    }
    for (const FoundEntry& found : scanned_) {
        rows.push_back(rowOf(*found.item.entry, found.key, codec_.layout()));
    }
    return rows;
}

void IniMaker::selectEntry(std::optional<std::size_t> entry)
{
    if (entry && *entry >= entryCount()) {
        throw std::out_of_range("no such entry");
    }
    selectedEntry_ = entry;
}

void IniMaker::relabel(std::size_t entry, std::string label)
{
    if (entry < learned_.size()) {
        learned_[entry].label = oneLine(std::move(label));
    } else if (entry - learned_.size() < scanned_.size()) {
        scanned_[entry - learned_.size()].item.entry->label = oneLine(std::move(label));
    } else {
        throw std::out_of_range("no such entry");
    }
}

void IniMaker::removeSelectedEntry()
{
    if (!selectedEntry_) {
        throw std::logic_error("no entry selected");
    }
    const std::size_t entry = *selectedEntry_;
    if (entry < learned_.size()) {
        learned_.erase(learned_.begin() + static_cast<std::ptrdiff_t>(entry));
    } else {
        scanned_.erase(scanned_.begin() + static_cast<std::ptrdiff_t>(entry - learned_.size()));
    }
    // The entry below takes its place in the selection, or the one above at the end.
    if (entryCount() == 0) {
        selectedEntry_.reset();
    } else if (entry >= entryCount()) {
        selectedEntry_ = entryCount() - 1;
    }
}

void IniMaker::setCaption(std::size_t caption, std::string value)
{
    captions_.at(caption).value = oneLine(std::move(value));
}

MakerView IniMaker::view() const
{
    MakerView view;
    view.way = way_;
    view.gameFile = gameFile_ ? shownFileName(*gameFile_) : std::string();
    view.learn = learnView();
    view.scan = scanView();
    view.entries = entryRows();
    view.selectedEntry = selectedEntry_;
    view.captions = captions_;

    const bool free = !captures_.waiting();
    const bool file = free && gameFile_.has_value();
    const bool learn = free && learning();
    const bool scan = free && scanning();
    const auto set = [&view](MakerControl control, bool clickable) {
        view.clickable[static_cast<std::size_t>(control)] = clickable;
    };
    set(MakerControl::Browse, free);
    set(MakerControl::LearnWay, file);
    set(MakerControl::ScanWay, file);
    set(MakerControl::Compare, learn);
    set(MakerControl::Skip, learn);
    set(MakerControl::Candidates, learn && view.learn.choosing);
    set(MakerControl::Action, learn);
    set(MakerControl::KeySet, view.learn.keySet.takesClicks);
    set(MakerControl::Add, learn && learn_->placeToTake() != nullptr && !isBlank(actionLabel_));
    set(MakerControl::AddKey, view.scan.addKey.takesClicks);
    set(MakerControl::AddUnknownKey, scan);
    set(MakerControl::RemoveKey, scan && !scan_.keys().empty());
    set(MakerControl::Find, scan && scan_.canFind());
    set(MakerControl::Tables, scan && !view.scan.tables.empty());
    set(MakerControl::UseTable, scan && view.scan.selectedTable.has_value());
    set(MakerControl::Entries, free && !view.entries.empty());
    set(MakerControl::RemoveEntry, free && selectedEntry_.has_value());
    set(MakerControl::Captions, file);
    set(MakerControl::Save, file);
    return view;
}

std::string IniMaker::iniPath() const
{
    requireGameFile();
    return siblingPath(*gameFile_, IniFileName);
}

std::string IniMaker::draft() const
{
    DraftHeader header{madeIniComment(shownGameFile()), {}};
    for (const CaptionRow& caption : captions_) {
        header.fileKeys.push_back({caption.key, caption.value});
    }
    return draftText(header, draftItemsInOrder());
}

MakerSaveResult IniMaker::save(const ConfirmReplace& confirm)
{
    requireGameFile();
    if (entryCount() == 0) {
        return {MakerSaveOutcome::Refused, {}, {}, nothingToSaveMessage()};
    }
    const std::string path = iniPath();
    if (files_.isFile(path) && !(confirm && confirm(replaceIniMessage(shownFileName(path))))) {
        return {MakerSaveOutcome::Kept, path, {}, std::nullopt};
    }
    const std::string text = draft();
    files_.replaceWhole(path, text);
    savedDraft_ = text;
    const Configuration configuration(profiles_, path);
    MakerSaveResult result{MakerSaveOutcome::Saved, path, {}, std::nullopt};
    result.findings = checkIni(wholeFile(files_, path), configuration, CheckTarget{files_, *gameFile_, codec_});
    if (!result.findings.empty()) {
        result.message = savedWithFindingsMessage(shownGameFile(), result.findings);
    }
    return result;
}

bool IniMaker::hasUnsavedEntries() const
{
    return entryCount() > 0 && draft() != savedDraft_;
}

MakerClose IniMaker::closeRequested(const AskToSave& ask) const
{
    if (!hasUnsavedEntries()) {
        return MakerClose::Close;
    }
    switch (ask(unsavedEntriesQuestion(entryCount()))) {
    case SaveAnswer::Save:
        return MakerClose::Save;
    case SaveAnswer::Discard:
        return MakerClose::Close;
    case SaveAnswer::Cancel:
        break;
    }
    return MakerClose::Stay;
}

} // namespace keyvane::authoring
