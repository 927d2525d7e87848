#pragma once

#include <string_view>

namespace host {

// Each writes one whole line at once, and may be called from any thread.

void printLine(std::string_view line);
void printErrorLine(std::string_view line);

/// While it exists, all that the process writes to standard error is dropped.
class MutedErrors {
public:
    MutedErrors();
    MutedErrors(const MutedErrors&) = delete;
    MutedErrors& operator=(const MutedErrors&) = delete;
    ~MutedErrors();

private:
    int standardError_;  ///< A copy of the real one's descriptor.
};

}  // namespace host
