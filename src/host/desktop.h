#pragma once

#include <memory>
#include <string>

#include "engine/platform.h"

namespace host {

/// A desktop computer: a window, its keyboard and mouse, the speakers and the user's data folder.
class Desktop {
public:
    /// Opens the window. `title` also names the application's folder among the user's data.
    /// Throws std::runtime_error if there is no display.
    explicit Desktop(const std::string& title);
    ~Desktop();

    /// Valid as long as the desktop is.
    [[nodiscard]] engine::Platform platform();

    /// Runs the application until the window is closed or the process is asked to end.
    void run(engine::Application& application);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace host
