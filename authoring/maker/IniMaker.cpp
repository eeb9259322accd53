#include "authoring/maker/IniMaker.h"

#include "authoring/FileNames.h"
#include "authoring/WholeFile.h"
#include "authoring/maker/MakerTexts.h"

#include "core/Configuration.h"
#include "core/Errors.h"
#include "core/HexText.h"
#include "core/RowView.h"
#include "core/platform/Paths.h"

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
        captions_ = defaultCaptions(path);
        capture_.reset();
    }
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

void IniMaker::startLearning()
{
    requireGameFile();
    if (!learn_) {
        learn_.emplace(files_, codec_, *gameFile_);
    }
}

bool IniMaker::gameFileChanged()
{
    return learn_ && learn_->changedSinceCompared();
}

void IniMaker::compare()
{
    if (!learn_) {
        throw std::logic_error("a compare needs the copy kept when the learn way starts");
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
    learned_.push_back(learn_->take(actionLabel_));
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
        return {std::string(WaitingCaption), name + ": waiting for a key"};
    }
    if (!known) {
        return {std::string(maker_words::UnknownKeyButton), name + ": not known"};
    }
    if (!key) {
        return {"none", name + ": none"};
    }
    return {codec_.layout().keyName(*key), name + ": " + keyWords(codec_.layout(), *key)};
}

LearnView IniMaker::learnView() const
{
    LearnView view;
    if (!learn_) {
        return view;
    }
    const bool enabled = controlsEnabled();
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
    const bool waiting = capture_ == KeyCapture{KeyField::KeySet, 0};
    view.keySet = keyButton("Key you set", keySet, waiting, true);
    view.canSetKey = enabled && findings != nullptr;
    view.canCompare = enabled;
    view.canAdd = enabled && learn_->placeToTake() != nullptr && !isBlank(actionLabel_);
    view.canSkip = enabled;
    return view;
}

void IniMaker::setScanKeyUnknown(std::size_t index)
{
    scan_.setKey(index, std::nullopt);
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
}

std::optional<UserMessage> IniMaker::useTable(std::size_t table)
{
    const auto& result = scan_.result();
    if (result && table < result->candidates.size() && !result->candidates[table].addressable()) {
        return tableOutOfReachMessage(table);
    }
    scanned_ = scan_.take(table);
    return std::nullopt;
}

ScanView IniMaker::scanView() const
{
    constexpr std::size_t mostListed = 16;
    ScanView view;
    const auto& keys = scan_.keys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const bool waiting = capture_ == KeyCapture{KeyField::ScanKey, i};
        view.keys.push_back(keyButton("Key " + std::to_string(i + 1), keys[i], waiting, keys[i].has_value()));
    }
    if (capture_ == KeyCapture{KeyField::ScanKey, keys.size()}) {
        view.keys.push_back(keyButton("Key " + std::to_string(keys.size() + 1), std::nullopt, true, true));
    }
    const bool enabled = controlsEnabled();
    view.canFind = enabled && gameFile_ && scan_.canFind();
    view.canRemoveKey = enabled && !keys.empty();
    if (const auto& result = scan_.result()) {
        view.status = scanVerdictWords(*result, shownGameFile());
        for (std::size_t i = 0; i < result->candidates.size() && i < mostListed; ++i) {
            view.tables.push_back(tableWords(result->candidates[i]));
        }
    } else {
        view.status = scanKeysWords(keys.size(), scan_.canFind());
    }
    return view;
}

void IniMaker::startCapture(KeyCapture capture)
{
    const bool valid = capture.field == KeyField::KeySet ? learn_ && learn_->findings() != nullptr
                                                         : capture.index <= scan_.keys().size();
    if (!valid) {
        throw std::logic_error("no key to capture there");
    }
    capture_ = capture;
}

void IniMaker::keyDown(Key key)
{
    if (!capture_) {
        return;
    }
    const KeyCapture ended = *std::exchange(capture_, std::nullopt);
    if (ended.field == KeyField::KeySet) {
        learn_->narrowTo(key);
    } else {
        scan_.setKey(ended.index, key);
    }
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

void IniMaker::removeEntry(std::size_t entry)
{
    if (entry < learned_.size()) {
        learned_.erase(learned_.begin() + static_cast<std::ptrdiff_t>(entry));
    } else if (entry - learned_.size() < scanned_.size()) {
        scanned_.erase(scanned_.begin() + static_cast<std::ptrdiff_t>(entry - learned_.size()));
    } else {
        throw std::out_of_range("no such entry");
    }
}

void IniMaker::setCaption(std::size_t caption, std::string value)
{
    captions_.at(caption).value = oneLine(std::move(value));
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
    if (learned_.empty() && scanned_.empty()) {
        return {MakerSaveOutcome::Refused, {}, {}, nothingToSaveMessage()};
    }
    const std::string path = iniPath();
    if (files_.isFile(path) && !(confirm && confirm(replaceIniMessage(shownFileName(path))))) {
        return {MakerSaveOutcome::Kept, path, {}, std::nullopt};
    }
    files_.replaceWhole(path, draft());
    const Configuration configuration(profiles_, path);
    MakerSaveResult result{MakerSaveOutcome::Saved, path, {}, std::nullopt};
    result.findings = checkIni(wholeFile(files_, path), configuration, CheckTarget{files_, *gameFile_, codec_});
    if (!result.findings.empty()) {
        result.message = savedWithFindingsMessage(shownGameFile(), result.findings);
    }
    return result;
}

} // namespace keyvane::authoring
