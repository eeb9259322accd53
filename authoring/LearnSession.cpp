#include "authoring/LearnSession.h"

#include <stdexcept>

namespace keyvane::authoring {

LearnSession::LearnSession(FileSystem& files, const KeyCodec& codec, std::string gameFile)
    : files_(files), codec_(codec), gameFile_(std::move(gameFile)), copy_(files, gameFile_)
{
    watch_.compared(files_.stampOf(gameFile_));
}

bool LearnSession::changedSinceCompared()
{
    return watch_.settledChange(files_.stampOf(gameFile_));
}

void LearnSession::find(const std::optional<KeyArgument>& key)
{
    // Stamped before the read: a save that lands during the compare is noticed again.
    watch_.compared(files_.stampOf(gameFile_));
    chosen_.reset();
    result_ = findKeyPlaces(files_, codec_, copy_.path(), std::nullopt, {{gameFile_, key}});
}

void LearnSession::compare()
{
    keySet_.reset();
    find(std::nullopt);
}

void LearnSession::narrowTo(Key key)
{
    narrowTo(keyArgumentOf(key));
}

void LearnSession::narrowTo(const KeyArgument& key)
{
    if (!result_) {
        throw std::logic_error("a key narrows the candidates of a compare");
    }
    keySet_ = key.key;
    find(key);
}

void LearnSession::choose(std::size_t candidate)
{
    const SaveFindings* listed = findings();
    if (listed == nullptr || candidate >= listed->places.size()) {
        throw std::out_of_range("no such candidate");
    }
    chosen_ = candidate;
}

const SaveFindings* LearnSession::findings() const
{
    return result_ ? &result_->saves.front() : nullptr;
}

const KeyPlace* LearnSession::placeToTake() const
{
    const SaveFindings* listed = findings();
    if (listed == nullptr || listed->places.empty()) {
        return nullptr;
    }
    if (listed->placeCount == 1) {
        return &listed->places.front();
    }
    return chosen_ ? &listed->places[*chosen_] : nullptr;
}

LabelledFindings LearnSession::take(const std::string& label)
{
    const KeyPlace* place = placeToTake();
    if (place == nullptr) {
        throw std::logic_error("no place to take");
    }
    SaveFindings findings;
    findings.places = {*place};
    findings.placeCount = 1;
    // The user took this place for the action: a key given to an empty slot is a binding.
    // Every save is of the one file, so the evidence names it by its action.
    LabelledFindings taken{label, label, std::move(findings), true};
    skip();
    return taken;
}

void LearnSession::skip()
{
    copy_.refresh(gameFile_);
    watch_.compared(files_.stampOf(gameFile_));
    result_.reset();
    keySet_.reset();
    chosen_.reset();
}

} // namespace keyvane::authoring
