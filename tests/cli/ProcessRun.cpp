/*
 * Runs a program in a child process and gathers its stdout, stderr and exit status. Both public
 * functions lead to run(), which differs for them in one point: stderr goes through a pipe or
 * through a pseudo-terminal. The parent reads both streams side by side until each has ended, so a
 * child that fills one of them does not block, and collects the status last.
 */
#include "ProcessRun.h"

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

ProcessResult run(const QList<QByteArray>& argv, const QByteArray& workingFolder,
                  const QList<QByteArray>& environment, long fileSizeLimit, bool terminal) {
    ProcessResult r;
    int outPipe[2], errPipe[2];
    if (pipe2(outPipe, O_CLOEXEC) != 0) return r;
    if (!terminal && pipe2(errPipe, O_CLOEXEC) != 0) return r;
    std::vector<char*> args, env;
    QList<QByteArray> a = argv, e = environment;
    for (QByteArray& s : a)
        args.push_back(s.data());
    args.push_back(nullptr);
    for (QByteArray& s : e)
        env.push_back(s.data());
    env.push_back(nullptr);

    int master = -1;
    // forkpty() puts all three standard streams of the child on the terminal. The child then moves
    // stdout to the pipe and stdin to /dev/null, which leaves stderr there.
    const pid_t pid = terminal ? forkpty(&master, nullptr, nullptr, nullptr) : fork();
    if (pid == 0) {
        dup2(outPipe[1], 1);
        if (!terminal) dup2(errPipe[1], 2);
        const int devNull = open("/dev/null", O_RDONLY);
        if (devNull >= 0) dup2(devNull, 0);
        if (!workingFolder.isEmpty() && chdir(workingFolder.constData()) != 0) _exit(126);
        if (fileSizeLimit > 0) {
            // Past the limit write() fails with EFBIG instead of the signal ending the program.
            signal(SIGXFSZ, SIG_IGN);
            struct rlimit lim {
                rlim_t(fileSizeLimit), rlim_t(fileSizeLimit)
            };
            setrlimit(RLIMIT_FSIZE, &lim);
        }
        execve(args[0], args.data(), env.data());
        _exit(127);
    }
    // The parent's copy of the write end must go, or the pipe would not end when the child does.
    close(outPipe[1]);
    if (terminal) {
        errPipe[0] = master;
    } else {
        close(errPipe[1]);
    }
    if (pid < 0) {
        close(outPipe[0]);
        if (errPipe[0] >= 0) close(errPipe[0]);
        return r;
    }
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    int open = 2;
    while (open > 0) {
        // A minute without output from either stream ends the reading.
        if (poll(fds, 2, 60000) <= 0) break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buf[65536];
            const ssize_t n = read(fds[i].fd, buf, sizeof buf);
            // A terminal whose other side is closed gives an error instead of 0 bytes; both count
            // as the end.
            if (n > 0) {
                (i == 0 ? r.out : r.err).append(buf, n);
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    for (const pollfd& f : fds)
        if (f.fd >= 0) close(f.fd);
    int st = 0;
    waitpid(pid, &st, 0);
    // A program ended by signal 11 gives 139.
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    return r;
}

} // namespace

ProcessResult runProcess(const QList<QByteArray>& argv, const QByteArray& workingFolder,
                         const QList<QByteArray>& environment, long fileSizeLimit) {
    return run(argv, workingFolder, environment, fileSizeLimit, false);
}

ProcessResult runWithTerminalStderr(const QList<QByteArray>& argv, const QByteArray& workingFolder,
                                    const QList<QByteArray>& environment) {
    return run(argv, workingFolder, environment, 0, true);
}
