#pragma once

#include "core/KeyStorage.h"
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

// Beyond this many rows the window would pass the 16-bit coordinates that window
// systems keep sizes in.
inline constexpr std::int32_t MaxEntryCount = 2000;

// A key as written in "Keyvane.ini", with every value the file gives it (more than one
// where the key is repeated; the first is the one the reader reads).
struct WrittenValue {
    std::string key;
    std::vector<std::string> values;
};

// The file's own "Encoding", "Bytes" and "Unbound", read once for every entry.
struct StorageTexts {
    std::optional<WrittenValue> encoding;
    std::optional<WrittenValue> bytes;
    std::optional<WrittenValue> unbound;
    bool entryKeys = false; // some entry has its own "Encoding" + n, "Bytes" + n or "Unbound" + n
};

// The settings of "Keyvane.ini", read through the system's profile reader. One object
// serves one group of reads; the file is only ever read.
class Configuration {
  public:
    Configuration(const ProfileReader& reader, std::string iniFilePath);

    [[nodiscard]] const std::string& iniFilePath() const noexcept { return iniFilePath_; }

    [[nodiscard]] std::string text(std::string_view key, std::string_view fallback) const;

    [[nodiscard]] std::string openName() const { return text("OpenName", "Open file"); }
    [[nodiscard]] std::string filterName() const { return text("FilterName", "*.*|*.*"); }
    [[nodiscard]] std::string formName() const { return text("FormName", "Keyvane"); }
    [[nodiscard]] std::string cancelCaption() const { return text("Button1", "Cancel"); }
    [[nodiscard]] std::string writeCaption() const { return text("Button2", "OK"); }
    [[nodiscard]] std::string helpCaption() const { return text("Button3", "Help / Support"); }

    // Entries are numbered from 1, as in the keys "Lbl1", "Adress1" and so on.
    [[nodiscard]] std::string label(std::int32_t entry) const;

    // "Count" as written, -1 when it is missing or no integer.
    [[nodiscard]] std::int32_t count() const;
    // "Count" checked to be a number of entries the tool can show; throws ConfigurationError.
    [[nodiscard]] std::int32_t entryCount() const;
    // "Adress" + n: bare hexadecimal digits; throws ConversionError.
    [[nodiscard]] std::int32_t address(std::int32_t entry) const;
    [[nodiscard]] StorageTexts fileStorageTexts() const;
    // How entry n stores its key: "Encoding", "Bytes" and "Unbound", each overridden by the
    // same key + n. Throws ConfigurationError naming a value it cannot use, or a key
    // written twice with different meanings.
    [[nodiscard]] KeyStorage keyStorage(std::int32_t entry, const StorageTexts& fileTexts) const;
    [[nodiscard]] KeyStorage keyStorage(std::int32_t entry) const { return keyStorage(entry, fileStorageTexts()); }

  private:
    // The values of a key, or nothing when the key is missing.
    [[nodiscard]] std::optional<WrittenValue> writtenValue(const std::string& key) const;
    // What a key's value means, by `parse`, which gives nothing for a value it cannot use
    // (said with `why`); every value of a repeated key must mean the same.
    template <typename Parse>
    [[nodiscard]] auto meaningOf(const WrittenValue& written, Parse parse, const std::string& why) const;
    [[noreturn]] void throwBadValue(const std::string& key, const std::string& value, const std::string& why) const;

    std::string iniFilePath_;
    std::unique_ptr<ProfileFile> file_;
};

// IniFileName expanded to a full path against the current directory.
[[nodiscard]] std::string expandIniFilePath();

} // namespace keyvane
