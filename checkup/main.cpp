// checkup NAME [FLAG]: asks the update server for the newest version of NAME and leaves the
// answer for the editor in a private per-user folder. Silent, and always exit code 0: nobody
// waits for this program, and a failed check must never disturb the one who started it.

#include "ResultFile.h"
#include "UpdateRequest.h"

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

int main(int argc, char** argv) {
    try {
        run(argc, argv);
    } catch (...) {
    }
    return 0;
}
