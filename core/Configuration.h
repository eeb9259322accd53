#pragma once

#include "core/IniSchema.h"
#include "core/IniValueKinds.h"
#include "core/KeyBlock.h"
#include "core/KeyStorage.h"
#include "core/TakenKeyRule.h"
#include "core/platform/Paths.h"
#include "core/platform/ProfileReader.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace keyvane {

// Looked for in the current directory, not beside the program.
inline constexpr std::string_view IniFileName = "Keyvane.ini";
inline constexpr std::string_view SettingsSection = "Settings";

// A key as written in "Keyvane.ini", with every value the file gives it (more than one
// where the key is repeated; the first is the one the reader reads).
struct WrittenValue {
    std::string key;
    std::vector<std::string> values;
};

// The file's own "Encoding", "Bytes", "Unbound" and "Sides", read once for every entry.
struct StorageTexts {
    std::optional<WrittenValue> encoding;
    std::optional<WrittenValue> bytes;
    std::optional<WrittenValue> unbound;
    std::optional<WrittenValue> sides;
    bool entryKeys = false; // some entry has its own storage key ("Encoding" + n, ...)
};

// The settings of "Keyvane.ini", read through the system's profile reader. One object
// serves one group of reads; the file is only ever read.
class Configuration {
  public:
    Configuration(const ProfileReader& reader, std::string iniFilePath);

    [[nodiscard]] const std::string& iniFilePath() const noexcept { return iniFilePath_; }

    // Every key is read through its row of IniKeys. A key of the file's, or when it is
    // missing its fallback ("" for a required key).
    [[nodiscard]] std::string text(const IniKey& key) const;
    // Entry n's own key ("Lbl" + n), or when it is missing its fallback. Entries are
    // numbered from 1.
    [[nodiscard]] std::string entryText(const IniKey& key, std::int32_t entry) const;

    [[nodiscard]] std::string openName() const { return text(iniKey("OpenName")); }
    [[nodiscard]] std::string filterName() const { return text(iniKey("FilterName")); }
    [[nodiscard]] std::string formName() const { return text(iniKey("FormName")); }
    [[nodiscard]] std::string cancelCaption() const { return text(iniKey("Button1")); }
    [[nodiscard]] std::string writeCaption() const { return text(iniKey("Button2")); }
    [[nodiscard]] std::string helpCaption() const { return text(iniKey("Button3")); }
    [[nodiscard]] std::string label(std::int32_t entry) const { return entryText(iniKey("Lbl"), entry); }

    // "Count" as written, -1 when it is missing or no integer.
    [[nodiscard]] std::int32_t count() const;
    // "Count" when it is a number of entries the tool can show.
    [[nodiscard]] std::optional<std::int32_t> usableCount() const;
    // The same, throwing ConfigurationError for any other.
    [[nodiscard]] std::int32_t entryCount() const;
    // "Adress" + n: bare hexadecimal digits; throws ConversionError.
    [[nodiscard]] std::int32_t address(std::int32_t entry) const;
    [[nodiscard]] StorageTexts fileStorageTexts() const;
    // How entry n stores its key: "Encoding", "Bytes", "Unbound" and "Sides", each
    // overridden by the same key + n. Throws ConfigurationError naming a value it cannot
    // use, or a key written twice with different meanings.
    [[nodiscard]] KeyStorage keyStorage(std::int32_t entry, const StorageTexts& fileTexts) const;
    [[nodiscard]] KeyStorage keyStorage(std::int32_t entry) const { return keyStorage(entry, fileStorageTexts()); }

    // "Taken". Unbinding an entry gives it the game's "no key" value, so with "Unbind"
    // every one of `entryCount` entries needs "Unbound", the file's or its own. Throws
    // ConfigurationError as keyStorage does, and for an entry without "Unbound".
    [[nodiscard]] TakenKeyRule takenKeyRule(std::int32_t entryCount, const StorageTexts& fileTexts) const;

    // The moving block that "BlockStart", "BlockCountAt", "BlockCountBytes" and
    // "BlockRecordSize" describe; nothing when none of them is given. Throws
    // ConfigurationError for a value it cannot use and for some of them given without the
    // others.
    [[nodiscard]] std::optional<KeyBlock> keyBlock() const;

  private:
    [[nodiscard]] std::string text(std::string_view key, std::string_view fallback) const;
    // The values of a key, or nothing when the key is missing.
    [[nodiscard]] std::optional<WrittenValue> writtenValue(std::string_view key) const;
    // What a key's value means, by `parse`, which gives nothing for a value it cannot use
    // (said with `why`); every value of a repeated key must mean the same.
    template <typename Parse>
    [[nodiscard]] auto meaningOf(const WrittenValue& written, Parse parse, const std::string& why) const;
    // Takes every value a kind reads.
    struct AnyValue {
        template <typename Value> bool operator()(const Value& /*value*/) const noexcept { return true; }
    };
    // The same, read as the kind the table gives the key, where `accept` takes the value.
    template <IniValueKind Kind, typename Accept = AnyValue>
    [[nodiscard]] auto valueOf(KeyOfKind<Kind> key, const WrittenValue& written, const std::string& why,
                               Accept accept = {}) const;
    [[noreturn]] void throwBadValue(const std::string& key, const std::string& value, const std::string& why) const;
    // Entry n's own value of a key the file may give every entry, else the file's.
    [[nodiscard]] std::optional<WrittenValue> entryOrFile(const IniKey& key, std::int32_t entry,
                                                          const std::optional<WrittenValue>& fileText,
                                                          const StorageTexts& fileTexts) const;
    // A bare hexadecimal offset or size, from `least` to the largest offset.
    [[nodiscard]] std::int32_t offsetValue(KeyOfKind<IniValueKind::Hexadecimal> key, const WrittenValue& written,
                                           std::int32_t least) const;

    std::string iniFilePath_;
    std::unique_ptr<ProfileFile> file_;
};

// IniFileName expanded to a full path against the current directory.
[[nodiscard]] std::string expandIniFilePath();

} // namespace keyvane
