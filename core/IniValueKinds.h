#pragma once

#include "core/IniSchema.h"
#include "core/IntegerText.h"
#include "core/KeyStorage.h"
#include "core/TakenKeyRule.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace keyvane {

// How the reader reads a value of each kind of the table of keys: `read` gives what a
// written value means, nothing for one the kind does not allow.
template <IniValueKind Kind> struct IniKind;

template <> struct IniKind<IniValueKind::Number> {
    [[nodiscard]] static std::optional<std::int32_t> read(std::string_view text) noexcept
    {
        return tryParseInteger(text);
    }
};

template <> struct IniKind<IniValueKind::Hexadecimal> {
    // The integer syntax's hexadecimal, with the "$" the value goes without: bare digits, so
    // a written "0x", "$", sign or blank is no number.
    [[nodiscard]] static std::string asInteger(std::string_view text) { return "$" + std::string(text); }
    [[nodiscard]] static std::optional<std::int32_t> read(std::string_view text)
    {
        return tryParseInteger(asInteger(text));
    }
};

template <> struct IniKind<IniValueKind::ByteWidth> {
    [[nodiscard]] static std::optional<int> read(std::string_view text);
};

template <> struct IniKind<IniValueKind::EncodingName> {
    [[nodiscard]] static std::optional<KeyEncoding> read(std::string_view text) noexcept
    {
        return keyEncodingNamed(text);
    }
};

template <> struct IniKind<IniValueKind::SidesName> {
    [[nodiscard]] static std::optional<KeySides> read(std::string_view text) noexcept { return keySidesNamed(text); }
};

template <> struct IniKind<IniValueKind::TakenRule> {
    [[nodiscard]] static std::optional<TakenKeyRule> read(std::string_view text) noexcept
    {
        return takenKeyRuleNamed(text);
    }
};

// A row of the table of keys, to be read as a value of `Kind`: reading a key as a kind the
// table does not give it does not compile.
template <IniValueKind Kind> class KeyOfKind {
  public:
    // NOLINTNEXTLINE(google-explicit-constructor): a row converts where its kind is checked
    consteval KeyOfKind(const IniKey& key) : key_(&key)
    {
        if (key.kind != Kind) {
            throw "the table of keys gives this key another kind";
        }
    }
    [[nodiscard]] const IniKey& key() const noexcept { return *key_; }

  private:
    const IniKey* key_;
};

// A key's value, read as its kind.
template <IniValueKind Kind> [[nodiscard]] auto readAs(KeyOfKind<Kind> /*key*/, std::string_view text)
{
    return IniKind<Kind>::read(text);
}

// What a value of a kind is written as, for the help: "hexadecimal digits".
[[nodiscard]] std::string kindWords(IniValueKind kind);

} // namespace keyvane
