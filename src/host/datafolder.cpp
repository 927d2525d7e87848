/*
 * Tries the candidate folders in order and takes the first with a fnt folder inside. A folder that
 * cannot be examined counts as one without it.
 */
#include "host/datafolder.h"

#include <system_error>

#include "host/sdl.h"
#include "host/system.h"

namespace host {

std::filesystem::path findDataFolder() {
    const SdlString basePath(SDL_GetBasePath());
    const std::filesystem::path own = system::pathFromUtf8(basePath ? basePath.get() : ".");
    for (const auto& folder : {own, own / "..", own / "../share/kelvarre"}) {
        std::error_code ignored;
        if (is_directory(folder / "fnt", ignored)) return folder.lexically_normal();
    }
    return own;
}

}  // namespace host
