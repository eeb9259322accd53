#include "core/UserMessages.h"

#include "core/Configuration.h"
#include "core/EntryName.h"
#include "core/HexText.h"

namespace keyvane {

UserMessage iniFileNotFoundMessage()
{
    return {"File " + std::string(IniFileName) + " not found.", "Error", MessageIcon::None};
}

MissingIniQuestion missingIniQuestion()
{
    const std::string name(IniFileName);
    return {"There is no " + name + " here. Keyvane learns from it where a game keeps its keys.\n\nMake a " + name +
                " for your game now, or pick the " + name + " of a game?",
            "Keyvane",
            {{MissingIniAnswer::Make, "&Make a " + name + "..."},
             {MissingIniAnswer::Pick, "&Pick a " + name + "..."},
             {MissingIniAnswer::Decline, "Cancel"}}};
}

UserMessage writeRefusedMessage()
{
    return {"You have \"No Key\". Write not possible!!!", "Warning!!!", MessageIcon::Warning};
}

UserMessage writeDoneMessage()
{
    // Kept word for word, odd English and all: users know the program by this line.
    return {"Successfully writed. Play the Game!!!", "Success!!!", MessageIcon::Information};
}

namespace {

constexpr std::string_view WriteAnyway =
    "\n\nWrite the keys shown in Keyvane anyway? Yes writes them all; No writes nothing and keeps the window open.";

// One line per entry, at most ten of them.
std::string entryLines(const std::vector<ChangedEntry>& entries)
{
    constexpr std::size_t mostNamed = 10;
    std::string text;
    for (std::size_t i = 0; i < entries.size() && i < mostNamed; ++i) {
        const ChangedEntry& entry = entries[i];
        text += "\n" + entryNameAtStart(entry.number, entry.label) + ": " + entry.value +
                (entry.bytes.empty() ? "" : " (" + hexBytesText(entry.bytes) + ")");
    }
    if (entries.size() > mostNamed) {
        text += "\nand " + std::to_string(entries.size() - mostNamed) + " more";
    }
    return text;
}

UserMessage writeAnywayQuestion(std::string text)
{
    return {std::move(text) + std::string(WriteAnyway), "Warning!!!", MessageIcon::Warning, MessageButtons::YesNo};
}

} // namespace

UserMessage targetChangedMessage(std::string_view fileName, const std::vector<ChangedEntry>& changed)
{
    return writeAnywayQuestion("Another program has changed \"" + std::string(fileName) +
                               "\" since Keyvane read it. These entries hold other keys now:\n" + entryLines(changed));
}

UserMessage unknownValuesQuestion(std::string_view fileName, const std::vector<ChangedEntry>& entries)
{
    return writeAnywayQuestion("These entries hold values that stand for no key in \"" + std::string(fileName) +
                               "\", which often means that Keyvane.ini does not fit this file (a wrong offset) and "
                               "the keys would be written into the wrong places:\n" +
                               entryLines(entries));
}

UserMessage blockMovedMessage(std::string_view fileName, std::int32_t countOffset, std::uint32_t before,
                              std::uint32_t now)
{
    return writeAnywayQuestion("Another program has changed \"" + std::string(fileName) +
                               "\" since Keyvane read it: the count at " + offsetText(countOffset) + " was " +
                               std::to_string(before) + " and is " + std::to_string(now) +
                               " now, so the block of entries has moved. Keyvane writes the keys where the block "
                               "lies now.");
}

UserMessage keyNotStorableMessage(std::string_view keyName, std::string_view label, std::string_view encodingName)
{
    const std::string key = keyName.empty() ? std::string("This key") : "The key \"" + std::string(keyName) + "\"";
    return {key + " cannot be stored for \"" + std::string(label) + "\": this game stores its keys as " +
                std::string(encodingName) + ", which has no value for it. The entry keeps its key.",
            "Keyvane", MessageIcon::Warning};
}

UserMessage fatalErrorMessage(std::string_view className, std::string_view moduleName,
                              std::optional<std::uint32_t> codeAddress, std::string_view errorText)
{
    std::string text = "Exception " + std::string(className) + " in module " + std::string(moduleName);
    if (codeAddress) {
        text += " at " + hexDigits(*codeAddress, 8);
    }
    return {text + ".\n" + errorBoxMessage(errorText).text, "Application Error", MessageIcon::Error};
}

UserMessage errorBoxMessage(std::string_view errorText)
{
    std::string text(errorText);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) {
        text += '.';
    }
    return {text, "Keyvane", MessageIcon::Error};
}

} // namespace keyvane
