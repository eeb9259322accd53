#include "core/UserMessages.h"

#include "core/Configuration.h"

namespace keyvane {

UserMessage iniFileNotFoundMessage()
{
    return {"File " + std::string(IniFileName) + " not found.", "Error", MessageIcon::None};
}

UserMessage writeRefusedMessage()
{
    return {"You have \"No Key\". Write not possible!!!", "Warning!!!", MessageIcon::Warning};
}

UserMessage writeDoneMessage()
{
    return {"Successfully writed. Play the Game!!!", "Success!!!", MessageIcon::Information};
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
