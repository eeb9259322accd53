#include "core/IniValueKinds.h"

#include "core/NamedChoice.h"

#include <algorithm>

namespace keyvane {

std::optional<int> IniKind<IniValueKind::ByteWidth>::read(std::string_view text)
{
    const auto* allowed = std::ranges::find_if(AllowedBytes, [&](int width) { return text == std::to_string(width); });
    return allowed == AllowedBytes.end() ? std::nullopt : std::optional(*allowed);
}

std::string kindWords(IniValueKind kind)
{
    switch (kind) {
    case IniValueKind::Text:
        return "text";
    case IniValueKind::Number:
        return "a number";
    case IniValueKind::Hexadecimal:
        return "hexadecimal digits";
    case IniValueKind::FileFilter:
        return "description|pattern pairs";
    case IniValueKind::EncodingName:
        return "an encoding's name (below)";
    case IniValueKind::ByteWidth:
        return "1, 2 or 4";
    case IniValueKind::SidesName:
        return choiceList(AllKeySides);
    case IniValueKind::TakenRule:
        return choiceList(AllTakenKeyRules);
    }
    return {};
}

} // namespace keyvane
