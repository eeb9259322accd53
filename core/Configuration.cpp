#include "core/Configuration.h"

#include "core/Errors.h"
#include "core/IntegerText.h"

#include <algorithm>

namespace keyvane {

Configuration::Configuration(const ProfileReader& reader, std::string iniFilePath)
    : iniFilePath_(std::move(iniFilePath)), file_(reader.open(iniFilePath_))
{
}

std::string Configuration::text(std::string_view key, std::string_view fallback) const
{
    return file_->readString(SettingsSection, key, fallback);
}

std::string Configuration::label(std::int32_t entry) const
{
    return text("Lbl" + std::to_string(entry), "Noname");
}

std::int32_t Configuration::count() const
{
    return tryParseInteger(text("Count", "")).value_or(-1);
}

std::int32_t Configuration::entryCount() const
{
    const std::int32_t entries = count();
    if (entries < 1 || entries > MaxEntryCount) {
        const std::string written = text("Count", "");
        throw ConfigurationError("\"Count\" in section [Settings] of \"" + shownFileName(iniFilePath_) +
                                 "\" must be a number of bindings from 1 to " + std::to_string(MaxEntryCount) +
                                 (written.empty() ? "; it is missing or empty." : "; it is \"" + written + "\"."));
    }
    return entries;
}

std::int32_t Configuration::address(std::int32_t entry) const
{
    return parseInteger("$" + text("Adress" + std::to_string(entry), "0"));
}

std::optional<std::string> Configuration::optionalText(const std::string& key) const
{
    // No value holds a line end: the fallback tells a missing key from any written value.
    constexpr std::string_view Missing = "\n";
    std::string value = text(key, Missing);
    if (value == Missing) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::pair<std::string, std::string>> Configuration::entryOrFileText(std::string_view key,
                                                                                  std::int32_t entry) const
{
    for (std::string written : {std::string(key) + std::to_string(entry), std::string(key)}) {
        if (auto value = optionalText(written)) {
            return std::pair(std::move(written), std::move(*value));
        }
    }
    return std::nullopt;
}

void Configuration::throwBadValue(const std::string& key, const std::string& value, const std::string& why) const
{
    throw ConfigurationError("\"" + key + "\" in section [Settings] of \"" + shownFileName(iniFilePath_) + "\" is \"" +
                             value + "\": " + why);
}

KeyStorage Configuration::keyStorage(std::int32_t entry) const
{
    KeyStorage storage;
    const auto encoding = entryOrFileText("Encoding", entry);
    if (encoding) {
        const auto known = keyEncodingNamed(encoding->second);
        if (!known) {
            std::string names;
            for (const KeyEncoding each : AllKeyEncodings) {
                names += (names.empty() ? "" : ", ") + std::string(nameOf(each));
            }
            throwBadValue(encoding->first, encoding->second, "the encodings Keyvane knows are " + names + ".");
        }
        storage.encoding = *known;
    }
    const auto bytes = entryOrFileText("Bytes", entry);
    if (bytes) {
        const auto* allowed =
            std::ranges::find_if(AllowedBytes, [&](int width) { return bytes->second == std::to_string(width); });
        if (allowed == AllowedBytes.end()) {
            throwBadValue(bytes->first, bytes->second, "a binding takes 1, 2 or 4 bytes.");
        }
        storage.bytes = *allowed;
    }
    if (storage.bytes < minimumBytes(storage.encoding)) {
        const auto& [key, value] = bytes ? *bytes : *encoding;
        throwBadValue(key, value,
                      std::string(nameOf(storage.encoding)) + " needs at least " +
                          std::to_string(minimumBytes(storage.encoding)) + " bytes per binding (\"Bytes\").");
    }
    if (const auto unbound = entryOrFileText("Unbound", entry)) {
        const auto value = tryParseInteger("$" + unbound->second);
        if (!value || static_cast<std::uint32_t>(*value) > largestValue(storage.bytes)) {
            throwBadValue(unbound->first, unbound->second,
                          "it must be hexadecimal digits that fit the binding's " + std::to_string(storage.bytes) +
                              (storage.bytes == 1 ? " byte." : " bytes."));
        }
        storage.unbound = static_cast<std::uint32_t>(*value);
    }
    return storage;
}

std::string expandIniFilePath()
{
    return fullPathOf(std::string(IniFileName));
}

} // namespace keyvane
