#include "host/console.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace host {
namespace {

void writeLine(std::FILE* stream, std::string_view text) {
    const std::string line = std::string(text) + '\n';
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

MutedErrors::MutedErrors() : standardError_(dup(STDERR_FILENO)) {
    if (standardError_ < 0) return;
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

MutedErrors::~MutedErrors() {
    if (standardError_ < 0) return;
    dup2(standardError_, STDERR_FILENO);
    close(standardError_);
}

}  // namespace host
