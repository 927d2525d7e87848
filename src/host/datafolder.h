#pragma once

#include <filesystem>

namespace host {

/// The folder that holds img/, snd/ and fnt/: the executable's own, its parent, or ../share/kelvarre from
/// there. If none of them does, the executable's own, where the files are then reported missing.
[[nodiscard]] std::filesystem::path findDataFolder();

}  // namespace host
