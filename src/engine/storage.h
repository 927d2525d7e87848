#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// Its message is one line that names the file and the cause.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Named files in the application's private storage. Every operation may throw StorageError.
class Storage {
public:
    virtual ~Storage() = default;

    /// The whole file, or nothing if there is none.
    [[nodiscard]] virtual std::optional<std::string> read(const std::string& name) const = 0;

    /// Replaces the file. Whatever happens, a power cut included, it holds the old bytes or the new.
    virtual void write(const std::string& name, std::string_view bytes) = 0;

    /// Renames the file to a name that no file has yet, and tells the user's path to it.
    virtual std::string setAside(const std::string& name) = 0;
};

}  // namespace engine
