/*
 * Writes lines to the standard streams and can mute standard error for a while.
 */
#include "host/console.h"

#include <cstdio>
#include <string>

#include "host/system.h"

namespace host {
namespace {

void writeLine(std::FILE* stream, std::string_view text) {
    const std::string line = std::string(text) + '\n';
    // Text and line break go out in one call, so that lines from different threads do not mix.
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fflush(stream);
}

}  // namespace

void printLine(std::string_view line) {
    writeLine(stdout, line);
}

void printErrorLine(std::string_view line) {
    writeLine(stderr, line);
}

MutedErrors::MutedErrors() : standardError_((std::fflush(stderr), system::muteStandardError())) {}

MutedErrors::~MutedErrors() {
    // What was buffered while muted must go before the real descriptor is back, or it would still
    // appear.
    std::fflush(stderr);
    system::unmuteStandardError(standardError_);
}

}  // namespace host
