// checkup NAME [FLAG]: asks the update server for the newest version of NAME and leaves the
// answer for the editor in a private per-user folder. Silent, and always exit code 0: nobody
// waits for this program, and a failed check must never disturb the one who started it.

#include "ResultFile.h"
#include "UpdateRequest.h"

#include "BuildSettings.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

bool blank(unsigned char c) { return c <= ' ' || c == 0x7F; }

std::string trimmed(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && blank(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && blank(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

std::string lowered(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

void run(int argc, char** argv) {
    if (argc < 2) return;
    const std::string appName = lowered(trimmed(argv[1]));
    const bool variant = argc > 2 && lowered(trimmed(argv[2])) == "true";
    if (appName.empty()) return;

    const std::string fileName = checkup::resultFileName(appName);
    const std::string folder = checkup::privateFolder();
    if (fileName.empty() || folder.empty()) return;
    const std::string resultPath = folder + fileName;

    // A stale answer from an earlier start must never be read as this start's answer.
    unlink(resultPath.c_str());

    const std::string server = checkup::updateServer();
    // A server on this machine (the tests run one) is reachable without any network.
    if (!checkup::isLoopbackServer(server) && !checkup::networkInterfaceUp()) return;

    const auto answer = checkup::postRequest(server + checkup::requestPath(variant),
                                             checkup::requestBody(appName));
    if (!answer) return;
    const std::string text = trimmed(*answer);
    if (text.empty()) return;
    checkup::writeResultFile(resultPath, text);
}

} // namespace

// Asked by a person rather than by the editor: no program is called --help.
bool printedUsage(int argc, char** argv) {
    if (argc < 2) return false;
    const char* a = argv[1];
    if (std::strcmp(a, "--version") == 0 || std::strcmp(a, "-v") == 0) {
        std::printf("checkup %s\n", TW_VERSION_TEXT);
        return true;
    }
    if (std::strcmp(a, "--help") != 0 && std::strcmp(a, "-h") != 0) return false;
    std::printf("Usage: checkup NAME [FLAG]\n"
                "\n"
                "Asks the update server for the newest version of the program NAME (the editor\n"
                "starts it with its own file name) and leaves the answer in NAME.dat in the\n"
                "private folder $XDG_RUNTIME_DIR (else /tmp/tagwright-<uid>/). FLAG \"true\"\n"
                "asks the other endpoint. Shows nothing and always exits with status 0.\n"
                "The server is %s unless TAGWRIGHT_UPDATE_URL names another.\n"
                "\n"
                "  -h, --help     this help\n"
                "  -v, --version  the version\n",
                TW_UPDATE_SERVER);
    return true;
}

int main(int argc, char** argv) {
    if (printedUsage(argc, argv)) return 0;
    try {
        run(argc, argv);
    } catch (...) {
    }
    return 0;
}
