#include "core/Configuration.h"

#include "core/Errors.h"
#include "core/HexText.h"
#include "core/IntegerText.h"
#include "core/NamedChoice.h"

#include <algorithm>
#include <limits>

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
    return readAs<IniValueKind::Number>(iniKey("Count"), text(iniKey("Count"))).value_or(-1);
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
    constexpr KeyOfKind<IniValueKind::Hexadecimal> adress = iniKey("Adress");
    // Through the integer syntax, whose words for a value it cannot read users know.
    return parseInteger(IniKind<IniValueKind::Hexadecimal>::asInteger(entryText(adress.key(), entry)));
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

template <IniValueKind Kind, typename Accept>
auto Configuration::valueOf(KeyOfKind<Kind> key, const WrittenValue& written, const std::string& why,
                            Accept accept) const
{
    return meaningOf(
        written,
        [&](const std::string& value) {
            auto read = readAs(key, value);
            return read && accept(*read) ? read : decltype(read){};
        },
        why);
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
            writtenValue(iniKey("Unbound").name), writtenValue(iniKey("Sides").name),
            std::ranges::any_of(file_->keyNames(SettingsSection), mayOverrideForAnEntry)};
}

std::optional<WrittenValue> Configuration::entryOrFile(const IniKey& key, std::int32_t entry,
                                                       const std::optional<WrittenValue>& fileText,
                                                       const StorageTexts& fileTexts) const
{
    auto own = fileTexts.entryKeys ? writtenValue(entryKeyName(key, entry)) : std::nullopt;
    return own ? own : fileText;
}

KeyStorage Configuration::keyStorage(std::int32_t entry, const StorageTexts& fileTexts) const
{
    const auto entryOrFile = [&](const IniKey& key, const std::optional<WrittenValue>& fileText) {
        return this->entryOrFile(key, entry, fileText, fileTexts);
    };

    KeyStorage storage;
    const auto encoding = entryOrFile(iniKey("Encoding"), fileTexts.encoding);
    if (encoding) {
        storage.encoding = valueOf<IniValueKind::EncodingName>(iniKey("Encoding"), *encoding,
                                                               "the encodings Keyvane knows are " +
                                                                   choiceList(AllKeyEncodings, ", ") + ".");
    }
    const auto bytes = entryOrFile(iniKey("Bytes"), fileTexts.bytes);
    if (bytes) {
        storage.bytes = valueOf<IniValueKind::ByteWidth>(iniKey("Bytes"), *bytes, "a binding takes 1, 2 or 4 bytes.");
    }
    if (storage.bytes < minimumBytes(storage.encoding)) {
        const WrittenValue& written = bytes ? *bytes : *encoding;
        throwBadValue(written.key, written.values.front(),
                      std::string(nameOf(storage.encoding)) + " needs at least " +
                          std::to_string(minimumBytes(storage.encoding)) + " bytes per binding (\"Bytes\").");
    }
    if (const auto unbound = entryOrFile(iniKey("Unbound"), fileTexts.unbound)) {
        const auto fits = [&](std::int32_t value) {
            return static_cast<std::uint32_t>(value) <= largestValue(storage.bytes);
        };
        storage.unbound = static_cast<std::uint32_t>(valueOf<IniValueKind::Hexadecimal>(
            iniKey("Unbound"), *unbound,
            "it must be hexadecimal digits that fit the binding's " + std::to_string(storage.bytes) +
                (storage.bytes == 1 ? " byte." : " bytes."),
            fits));
    }
    if (const auto sides = entryOrFile(iniKey("Sides"), fileTexts.sides)) {
        storage.sides = valueOf<IniValueKind::SidesName>(
            iniKey("Sides"), *sides,
            "it is " + choiceList(AllKeySides) +
                " (Merged where the game stores Right Ctrl as Ctrl, Num Enter as Enter).");
    }
    return storage;
}

TakenKeyRule Configuration::takenKeyRule(std::int32_t entryCount, const StorageTexts& fileTexts) const
{
    const auto taken = writtenValue(iniKey("Taken").name);
    if (!taken) {
        return TakenKeyRule::Refuse;
    }
    const TakenKeyRule rule =
        valueOf<IniValueKind::TakenRule>(iniKey("Taken"), *taken, "it is " + choiceList(AllTakenKeyRules) + ".");
    if (rule == TakenKeyRule::Unbind && !fileTexts.unbound) {
        for (std::int32_t entry = 1; entry <= entryCount; ++entry) {
            if (!entryOrFile(iniKey("Unbound"), entry, std::nullopt, fileTexts)) {
                throwBadValue(taken->key, taken->values.front(),
                              "an entry whose key another takes is given the value the game stores for no key, "
                              "so \"Unbound\" must say it, for the whole file or for every entry (\"" +
                                  entryKeyName(iniKey("Unbound"), entry) + "\" is missing).");
            }
        }
    }
    return rule;
}

std::int32_t Configuration::offsetValue(KeyOfKind<IniValueKind::Hexadecimal> key, const WrittenValue& written,
                                        std::int32_t least) const
{
    return valueOf(key, written,
                   "it must be bare hexadecimal digits (no 0x, no $) from " +
                       hexDigits(static_cast<std::uint32_t>(least)) + " to " +
                       hexDigits(std::numeric_limits<std::int32_t>::max()) + ".",
                   [least](std::int32_t value) { return value >= least; });
}

std::optional<KeyBlock> Configuration::keyBlock() const
{
    std::array<std::optional<WrittenValue>, MovingBlockKeys.size()> given;
    std::string all;
    std::string missing;
    for (std::size_t i = 0; i < given.size(); ++i) {
        given[i] = writtenValue(MovingBlockKeys[i]->name);
        const std::string quoted = "\"" + std::string(MovingBlockKeys[i]->name) + "\"";
        all += (i == 0 ? "" : i + 1 == given.size() ? " and " : ", ") + quoted;
        if (!given[i]) {
            missing += (missing.empty() ? "" : ", ") + quoted;
        }
    }
    const auto* first = std::ranges::find_if(given, [](const auto& value) { return value.has_value(); });
    if (first == given.end()) {
        return std::nullopt;
    }
    if (!missing.empty()) {
        throwBadValue(first->value().key, first->value().values.front(),
                      "a moving block of entries needs " + all + " together; missing: " + missing + ".");
    }
    const auto written = [this](const IniKey& key) { return *writtenValue(key.name); };
    KeyBlock block;
    block.start = offsetValue(iniKey("BlockStart"), written(iniKey("BlockStart")), 0);
    block.countAt = offsetValue(iniKey("BlockCountAt"), written(iniKey("BlockCountAt")), 0);
    block.countBytes = valueOf<IniValueKind::ByteWidth>(iniKey("BlockCountBytes"), written(iniKey("BlockCountBytes")),
                                                        "the count takes 1, 2 or 4 bytes.");
    block.recordSize = offsetValue(iniKey("BlockRecordSize"), written(iniKey("BlockRecordSize")), 1);
    return block;
}

std::string expandIniFilePath()
{
    return fullPathOf(std::string(IniFileName));
}

} // namespace keyvane
