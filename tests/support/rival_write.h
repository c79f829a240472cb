// A second updater of the same files in a process of its own, held at a step of its pair write:
// for the tests of two updates at once.
#pragma once
// Plain C++, no test framework.
#include "tables/file_pair.h"

#include <csignal>
#include <functional>
#include <optional>
#include <ostream>
#include <sys/wait.h>
#include <unistd.h>

namespace reelcut {

namespace test {

/// A step's name, for the names of test cases and their failures.
inline const char* pairStepName(PairStep step) {
    switch (step) {
    case PairStep::ReadFirst:
        return "ReadFirst";
    case PairStep::ReadSecond:
        return "ReadSecond";
    case PairStep::KeepFirst:
        return "KeepFirst";
    case PairStep::KeepSecond:
        return "KeepSecond";
    case PairStep::StageFirst:
        return "StageFirst";
    case PairStep::StageSecond:
        return "StageSecond";
    case PairStep::ReplaceFirst:
        return "ReplaceFirst";
    case PairStep::ReplaceSecond:
        return "ReplaceSecond";
    case PairStep::RestoreFirst:
        return "RestoreFirst";
    case PairStep::WriteJournal:
        return "WriteJournal";
    case PairStep::LockFolder:
        return "LockFolder";
    case PairStep::WaitForLock:
        return "WaitForLock";
    }
    return "?";
}

/// The steps of a pair write that succeeds, in the order they run, its folder locked.
inline constexpr PairStep kLockedPairSteps[] = {
    PairStep::ReadFirst,    PairStep::ReadSecond,   PairStep::StageFirst,
    PairStep::StageSecond,  PairStep::KeepFirst,    PairStep::KeepSecond,
    PairStep::WriteJournal, PairStep::ReplaceFirst, PairStep::ReplaceSecond};

/// Runs `update` in a forked child whose pair write tells the parent where it is: it sends 'H' once
/// it is held just before the step `held`, if any, and stays there until released,
/// and 'W' the first time it finds the folder's lock taken. With waitForGo it waits before it
/// locks the folder until the parent says go, so that the parent can read the files first. The
/// child ends with what `update` returns; ended or dropped, it is never left held.
class RivalWrite {
public:
    RivalWrite(std::function<int()> update, std::optional<PairStep> held, bool waitForGo)
        : m_waitForGo(waitForGo) {
        int events[2], go[2], release[2];
        if (::pipe(events) != 0 || ::pipe(go) != 0 || ::pipe(release) != 0) {
            return;
        }
        m_child = ::fork();
        if (m_child == 0) {
            ::close(events[0]);
            ::close(go[1]);
            ::close(release[1]);
            ::signal(SIGPIPE, SIG_IGN); // a parent that stopped listening ends no write
            bool told = false;
            setPairStepHook([&, held](PairStep step) {
                char byte = 0;
                if (step == PairStep::LockFolder && m_waitForGo) {
                    (void)::read(go[0], &byte, 1); // an end of file lets it go too
                } else if (step == held) {
                    (void)::write(events[1], "H", 1);
                    (void)::read(release[0], &byte, 1);
                } else if (step == PairStep::WaitForLock && !told) {
                    told = true;
                    (void)::write(events[1], "W", 1);
                }
                return 0;
            });
            ::_exit(update());
        }
        ::close(events[1]);
        ::close(go[0]);
        ::close(release[0]);
        m_events = events[0];
        m_go = go[1];
        m_release = release[1];
    }
    RivalWrite(const RivalWrite&) = delete;
    RivalWrite& operator=(const RivalWrite&) = delete;
    ~RivalWrite() { (void)finish(); }

    /// Whether the child was started.
    bool started() const { return m_child > 0; }
    /// Lets a child that waits for it lock the folder and write.
    void go() { send(m_go); }
    /// The child's next event ('H' held, 'W' waiting for the lock); 0 once it has ended.
    char next() {
        char byte = 0;
        return m_events >= 0 && ::read(m_events, &byte, 1) == 1 ? byte : 0;
    }
    /// Lets a held child go on.
    void release() { send(m_release); }
    /// Waits for the child to end (released first); its exit code, or -1 when it did not exit.
    int finish() {
        for (int* fd : {&m_go, &m_release, &m_events}) {
            if (*fd >= 0) {
                ::close(*fd);
                *fd = -1;
            }
        }
        if (m_child > 0) {
            int status = 0;
            const pid_t ended = ::waitpid(m_child, &status, 0);
            m_code = ended == m_child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            m_child = -1;
        }
        return m_code;
    }

private:
    static void send(int& fd) {
        if (fd >= 0) {
            (void)::write(fd, "x", 1);
            ::close(fd);
            fd = -1;
        }
    }

    bool m_waitForGo;
    pid_t m_child = -1;
    int m_events = -1;
    int m_go = -1;
    int m_release = -1;
    int m_code = -1;
};

} // namespace test

/// Shows a step by its name where a test case fails.
inline void PrintTo(PairStep step, std::ostream* out) {
    *out << test::pairStepName(step);
}

} // namespace reelcut
