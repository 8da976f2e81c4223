// tagwright-cli: the command line of tagwright (--help, --version and the sub-commands) as a
// program of its own, which tagwright starts in its place for them.
#include "cli/CommandLine.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (const std::optional<int> status = runCommandLine(argc, argv)) return *status;
    std::fputs("tagwright-cli: runs the sub-commands of tagwright; see tagwright --help\n", stderr);
    return 2;
}
