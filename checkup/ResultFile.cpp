#include "ResultFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace checkup {
namespace {

// A folder we may leave the answer in: a real folder (not a link), ours, and closed to
// writers other than us, so nobody can plant or swap the file the editor reads.
bool trustedFolder(const std::string& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) return false;
    return S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

std::string withSlash(std::string p) {
    if (p.empty() || p.back() != '/') p += '/';
    return p;
}

} // namespace

std::string privateFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime && trustedFolder(runtime)) return withSlash(runtime);

    const std::string own = "/tmp/tagwright-" + std::to_string(geteuid());
    if (mkdir(own.c_str(), 0700) != 0 && errno != EEXIST) return {};
    if (!trustedFolder(own)) return {};
    // Made by us earlier, perhaps with a looser umask: close it to everybody else.
    chmod(own.c_str(), 0700);
    return withSlash(own);
}

std::string resultFileName(const std::string& appName) {
    // Both separators count: the name may come from a Windows-style command line too.
    const std::size_t slash = appName.find_last_of("/\\");
    std::string base = slash == std::string::npos ? appName : appName.substr(slash + 1);
    if (base.empty() || base == "." || base == "..") return {};
    const std::size_t dot = base.find_last_of('.');
    if (dot != std::string::npos && dot > 0) base.erase(dot);
    return base + ".dat";
}

bool writeResultFile(const std::string& path, const std::string& bytes) {
    std::string temp = path + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) return false;
    bool ok = fchmod(fd, 0600) == 0;
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        else done += static_cast<std::size_t>(n);
    }
    ok = fsync(fd) == 0 && ok;
    ok = close(fd) == 0 && ok;
    if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        unlink(temp.c_str());
        return false;
    }
    // The new name lives in the folder: flushed too, or a power cut may bring back the old
    // answer or none.
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
    const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return false;
    ok = fsync(dir) == 0;
    close(dir);
    return ok;
}

} // namespace checkup
