#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace keyvane {

// The icon of a message box; each shell shows its own.
enum class MessageIcon { None, Error, Warning, Information };

enum class MessageButtons {
    Ok,
    YesNo,
    SaveDiscardCancel, // whether to save work before a window closes, in the toolkit's words
};

// The answer to a question of MessageButtons::SaveDiscardCancel; closing the box cancels.
enum class SaveAnswer : std::uint8_t { Save, Discard, Cancel };

// A message box: with an OK button, or a question.
struct UserMessage {
    std::string text;
    std::string caption;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
};

[[nodiscard]] UserMessage iniFileNotFoundMessage();

// What a user may do where no "Keyvane.ini" is found.
enum class MissingIniAnswer : std::uint8_t {
    Make,    // make one in the window "Make a Keyvane.ini"
    Pick,    // pick the "Keyvane.ini" of a game in the open dialog
    Decline, // neither: the program says it is not found and ends
};

// The question where no "Keyvane.ini" is found: each answer with its button's caption
// ("&" before the letter Alt takes), in the order shown. Closing the box declines.
struct MissingIniQuestion {
    std::string text;
    std::string caption;
    std::vector<std::pair<MissingIniAnswer, std::string>> answers;
};

[[nodiscard]] MissingIniQuestion missingIniQuestion();

// The open dialog that picks a "Keyvane.ini": its title and "FilterName"-style filter.
inline constexpr std::string_view PickIniTitle = "Open the game's Keyvane.ini";
inline constexpr std::string_view PickIniFilter = "Keyvane.ini files|Keyvane.ini";
[[nodiscard]] UserMessage writeRefusedMessage();
[[nodiscard]] UserMessage writeDoneMessage();
// An entry a question names: its number (from 1), label, what its bytes stand for in words
// (valueWords) and the bytes (as another program changed them, say), shown after the words
// unless they are empty.
struct ChangedEntry {
    std::size_t number = 0;
    std::string label;
    std::string value;
    std::string bytes;
};

// The question before writing over such changes: it names at most ten entries.
[[nodiscard]] UserMessage targetChangedMessage(std::string_view fileName, const std::vector<ChangedEntry>& changed);

// The question before writing into a file whose entries hold values that stand for no key:
// "Keyvane.ini" probably does not fit it. It names at most ten entries.
[[nodiscard]] UserMessage unknownValuesQuestion(std::string_view fileName, const std::vector<ChangedEntry>& entries);

// The question before writing into a file whose moving block of entries another program
// has moved: the count at `countOffset` was `before` at the read and is `now`.
[[nodiscard]] UserMessage blockMovedMessage(std::string_view fileName, std::int32_t countOffset, std::uint32_t before,
                                            std::uint32_t now);

// A captured key that the entry's encoding has no value for.
[[nodiscard]] UserMessage keyNotStorableMessage(std::string_view keyName, std::string_view label,
                                                std::string_view encodingName);

// The fatal-error box of an error that ends the program before its window runs: the
// error's class, the module and, where the platform can tell, the code address of the
// throw (relative to the module), then the message as the error box shows it.
[[nodiscard]] UserMessage fatalErrorMessage(std::string_view className, std::string_view moduleName,
                                            std::optional<std::uint32_t> codeAddress, std::string_view errorText);

// The application's error box for an error raised while the program runs: the message
// ends in a "." unless its last character sorts at or below ".".
[[nodiscard]] UserMessage errorBoxMessage(std::string_view errorText);

} // namespace keyvane
