#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace keyvane {

// What libxkbcommon compiles a keymap from; an empty field takes its default.
struct XkbRuleNames {
    std::string rules;
    std::string model;
    std::string layout; // "de", or several: "de,us"
    std::string variant;
    std::string options;
    friend bool operator==(const XkbRuleNames&, const XkbRuleNames&) = default;
};

// Each reader gives nothing when its source names no layout.

// Debian's /etc/default/keyboard: XKBMODEL="pc105", XKBLAYOUT="de", XKBVARIANT, XKBOPTIONS.
[[nodiscard]] std::optional<XkbRuleNames> ruleNamesOfDefaultKeyboard(std::string_view text);

// An X server configuration as systemd-localed writes it: Option "XkbLayout" "de" and the like.
[[nodiscard]] std::optional<XkbRuleNames> ruleNamesOfXorgConfiguration(std::string_view text);

// XKB_DEFAULT_RULES, XKB_DEFAULT_MODEL, XKB_DEFAULT_LAYOUT, XKB_DEFAULT_VARIANT and
// XKB_DEFAULT_OPTIONS, read through `variable` (std::getenv, or a test's table).
[[nodiscard]] std::optional<XkbRuleNames>
ruleNamesOfEnvironment(const std::function<const char*(const char*)>& variable);

// The keyboard the system is set up with: the environment's, else Debian's file's, else
// localed's.
[[nodiscard]] std::optional<XkbRuleNames> systemKeyboardSettings();

} // namespace keyvane
