#pragma once

#include "authoring/ChangeWatch.h"
#include "authoring/DraftIni.h"
#include "authoring/KeyFinder.h"
#include "authoring/TemporaryCopy.h"

#include "core/Key.h"
#include "core/KeyCodec.h"
#include "core/platform/FileSystem.h"

#include <cstddef>
#include <optional>
#include <string>

namespace keyvane::authoring {

// The learn way, with the game open: Keyvane keeps a copy of the game's file; the user
// changes one action's key in the game and saves; the places that changed since the copy
// are the candidates, narrowed by the key the user set where more than one changed. Taking
// one for an action, or skipping the save, keeps a new copy for the next.
class LearnSession {
  public:
    // Keeps the first copy.
    LearnSession(FileSystem& files, const KeyCodec& codec, std::string gameFile);

    // Whether the game's file changed since the last compare (or copy), the change settled:
    // cheap, for a shell to ask on a timer and compare when it says so.
    [[nodiscard]] bool changedSinceCompared();

    // The places that changed since the copy, whatever key they hold now.
    void compare();
    // Only the places that hold `key` now stay. After a compare.
    void narrowTo(Key key);
    // The same for a key or a stored value as a command line gives it.
    void narrowTo(const KeyArgument& key);
    // Of several candidates, the one to take.
    void choose(std::size_t candidate);

    // The last compare's, or nothing before one and after a take or skip.
    [[nodiscard]] const std::optional<FindResult>& result() const noexcept { return result_; }
    [[nodiscard]] const SaveFindings* findings() const;
    [[nodiscard]] std::optional<Key> keySet() const noexcept { return keySet_; }
    [[nodiscard]] std::optional<std::size_t> chosen() const noexcept { return chosen_; }
    // The place a take takes: the one candidate, or the one chosen; nullptr otherwise.
    [[nodiscard]] const KeyPlace* placeToTake() const;

    // The place to take as the action `label`, and a new copy. Throws std::logic_error
    // without a place to take.
    [[nodiscard]] LabelledFindings take(const std::string& label);
    // A new copy, taking nothing: the next save is compared with this one.
    void skip();

    [[nodiscard]] const std::string& gameFile() const noexcept { return gameFile_; }

  private:
    void find(const std::optional<KeyArgument>& key);

    FileSystem& files_;
    const KeyCodec& codec_;
    std::string gameFile_;
    TemporaryCopy copy_;
    ChangeWatch watch_;
    std::optional<FindResult> result_;
    std::optional<Key> keySet_;
    std::optional<std::size_t> chosen_;
};

} // namespace keyvane::authoring
