#pragma once
// A piece of a test run in a child process, as an unprivileged user where the test
// runs as root, so that refused permissions can be tested there too.
#include <QElapsedTimer>
#include <QThread>

#include <functional>
#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

constexpr uid_t kNikdo = 65534;   // the unprivileged user

// Runs f in a child, as kNikdo when asked and we are root, and returns f's result
// (250: the user could not be changed, 255: the child died). With limitMs > 0 the
// child is killed after that long and 254 returned: a call that blocks must not hang
// the test as well.
inline int vPotomkovi(const std::function<int()>& f, bool neprivilegovany = false, int limitMs = 0)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (neprivilegovany && ::geteuid() == 0
            && (::setgroups(0, nullptr) != 0 || ::setgid(kNikdo) != 0 || ::setuid(kNikdo) != 0))
            ::_exit(250);
        ::_exit(f());
    }
    QElapsedTimer t;
    t.start();
    int st = 0;
    while (::waitpid(pid, &st, limitMs > 0 ? WNOHANG : 0) == 0) {
        if (t.elapsed() > limitMs) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &st, 0);
            return 254;
        }
        QThread::msleep(5);
    }
    return WIFEXITED(st) ? WEXITSTATUS(st) : 255;
}
