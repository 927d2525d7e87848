#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage.h"

namespace host {

/// Storage in one folder, which the first write creates.
class FileStorage : public engine::Storage {
public:
    explicit FileStorage(std::filesystem::path folder);

    [[nodiscard]] std::optional<std::string> read(const std::string& name) const override;
    void write(const std::string& name, std::string_view bytes) override;

    /// The new name is the old one with ".unusable-1" behind it, or the next number that is free.
    std::string setAside(const std::string& name) override;

private:
    std::filesystem::path folder_;
};

}  // namespace host
