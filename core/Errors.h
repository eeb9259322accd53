#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace keyvane {

// Every failure the user may see travels as one of these; kindName() is what the
// fatal-error box shows as the error's class.
class KeyvaneError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
    [[nodiscard]] virtual const char* kindName() const noexcept = 0;
};

// A text that should have been an integer ("'%s' is not a valid integer value").
class ConversionError final : public KeyvaneError {
  public:
    using KeyvaneError::KeyvaneError;
    [[nodiscard]] const char* kindName() const noexcept override { return "ConversionError"; }
};

// The target file could not be opened ("Cannot open file "%s". %s").
class FileOpenError final : public KeyvaneError {
  public:
    using KeyvaneError::KeyvaneError;
    [[nodiscard]] const char* kindName() const noexcept override { return "FileOpenError"; }
};

// A read, write or flush on an open file failed, or would leave the file's bounds.
class FileIoError final : public KeyvaneError {
  public:
    using KeyvaneError::KeyvaneError;
    [[nodiscard]] const char* kindName() const noexcept override { return "FileIoError"; }
};

// "Keyvane.ini" asks for something the tool cannot do (an unusable "Count", an
// offset outside the target file).
class ConfigurationError final : public KeyvaneError {
  public:
    // `key`: the key of "Keyvane.ini" whose value is at fault, where one is.
    explicit ConfigurationError(const std::string& message, std::string key = {})
        : KeyvaneError(message), key_(std::move(key))
    {
    }
    [[nodiscard]] const char* kindName() const noexcept override { return "ConfigurationError"; }
    [[nodiscard]] const std::string& key() const noexcept { return key_; }

  private:
    std::string key_;
};

// The class an error shows in the fatal-error box: a Keyvane error's kindName(), the
// type's own name for any other.
[[nodiscard]] std::string errorClassName(const std::exception& error);

} // namespace keyvane
