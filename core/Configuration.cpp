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

std::string Configuration::text(const IniKey& key) const
{
    return text(key.name, key.fallback.value_or(""));
}

std::string Configuration::entryText(const IniKey& key, std::int32_t entry) const
{
    return text(entryKeyName(key, entry), key.fallback.value_or(""));
}

std::int32_t Configuration::count() const
{
    return tryParseInteger(text(iniKey("Count"))).value_or(-1);
}

std::optional<std::int32_t> Configuration::usableCount() const
{
    const std::int32_t entries = count();
    return entries < 1 || entries > MaxEntryCount ? std::nullopt : std::optional(entries);
}

std::int32_t Configuration::entryCount() const
{
    const auto entries = usableCount();
    if (!entries) {
        const std::string written = text(iniKey("Count"));
        throw ConfigurationError("\"Count\" in section [Settings] of \"" + shownFileName(iniFilePath_) +
                                 "\" must be a number of bindings from 1 to " + std::to_string(MaxEntryCount) +
                                 (written.empty() ? "; it is missing or empty." : "; it is \"" + written + "\"."));
    }
    return *entries;
}

std::int32_t Configuration::address(std::int32_t entry) const
{
    return parseInteger("$" + entryText(iniKey("Adress"), entry));
}

std::optional<WrittenValue> Configuration::writtenValue(std::string_view key) const
{
    // No value holds a line end: the fallback tells a missing key from any written value.
    constexpr std::string_view missing = "\n";
    if (text(key, missing) == missing) {
        return std::nullopt;
    }
    return WrittenValue{std::string(key), file_->readEvery(SettingsSection, key)};
}

void Configuration::throwBadValue(const std::string& key, const std::string& value, const std::string& why) const
{
    throw ConfigurationError("\"" + key + "\" in section [Settings] of \"" + shownFileName(iniFilePath_) + "\" is \"" +
                                 value + "\": " + why,
                             key);
}

template <typename Parse>
auto Configuration::meaningOf(const WrittenValue& written, Parse parse, const std::string& why) const
{
    const auto first = parse(written.values.front());
    if (!first) {
        throwBadValue(written.key, written.values.front(), why);
    }
    for (const std::string& value : written.values) {
        if (parse(value) != first) {
            throwBadValue(written.key, value,
                          "the key is written more than once with different values; keep one of them.");
        }
    }
    return *first;
}

StorageTexts Configuration::fileStorageTexts() const
{
    // Most files name no entry's own storage: one look at the key names spares each entry
    // three lookups.
    return {writtenValue(iniKey("Encoding").name), writtenValue(iniKey("Bytes").name),
            writtenValue(iniKey("Unbound").name),
            std::ranges::any_of(file_->keyNames(SettingsSection), mayOverrideForAnEntry)};
}

KeyStorage Configuration::keyStorage(std::int32_t entry, const StorageTexts& fileTexts) const
{
    const auto entryOrFile = [&](const IniKey& key, const std::optional<WrittenValue>& fileText) {
        auto own = fileTexts.entryKeys ? writtenValue(entryKeyName(key, entry)) : std::nullopt;
        return own ? own : fileText;
    };

    KeyStorage storage;
    const auto encoding = entryOrFile(iniKey("Encoding"), fileTexts.encoding);
    if (encoding) {
        std::string names;
        for (const KeyEncoding each : AllKeyEncodings) {
            names += (names.empty() ? "" : ", ") + std::string(nameOf(each));
        }
        storage.encoding = meaningOf(*encoding, keyEncodingNamed, "the encodings Keyvane knows are " + names + ".");
    }
    const auto bytes = entryOrFile(iniKey("Bytes"), fileTexts.bytes);
    if (bytes) {
        const auto allowedWidth = [](const std::string& value) -> std::optional<int> {
            const auto* allowed =
                std::ranges::find_if(AllowedBytes, [&](int width) { return value == std::to_string(width); });
            return allowed == AllowedBytes.end() ? std::nullopt : std::optional(*allowed);
        };
        storage.bytes = meaningOf(*bytes, allowedWidth, "a binding takes 1, 2 or 4 bytes.");
    }
    if (storage.bytes < minimumBytes(storage.encoding)) {
        const WrittenValue& written = bytes ? *bytes : *encoding;
        throwBadValue(written.key, written.values.front(),
                      std::string(nameOf(storage.encoding)) + " needs at least " +
                          std::to_string(minimumBytes(storage.encoding)) + " bytes per binding (\"Bytes\").");
    }
    if (const auto unbound = entryOrFile(iniKey("Unbound"), fileTexts.unbound)) {
        const auto fitting = [&](const std::string& value) -> std::optional<std::uint32_t> {
            const auto parsed = tryParseInteger("$" + value);
            if (!parsed || static_cast<std::uint32_t>(*parsed) > largestValue(storage.bytes)) {
                return std::nullopt;
            }
            return static_cast<std::uint32_t>(*parsed);
        };
        storage.unbound = meaningOf(*unbound, fitting,
                                    "it must be hexadecimal digits that fit the binding's " +
                                        std::to_string(storage.bytes) + (storage.bytes == 1 ? " byte." : " bytes."));
    }
    return storage;
}

std::string expandIniFilePath()
{
    return fullPathOf(std::string(IniFileName));
}

} // namespace keyvane
