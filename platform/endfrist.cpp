/*
 * Arms a SIGALRM deadline for the teardown. ab stores the exit code, installs beendeJetzt once
 * while keeping the previous action in vorher, and starts the alarm. The destructor stops the
 * alarm and restores that action. A second ab only replaces the code and restarts the timer.
 */
#include "platform/endfrist.h"

#include <csignal>
#include <unistd.h>

namespace fluvan::platform {

namespace {

volatile std::sig_atomic_t endcode = 0;
struct sigaction vorher {};

void beendeJetzt(int) {
    static constexpr char hinweis[] = "the window system's connection did not close in time: the program ends without it\n";
    // Only async-signal-safe calls here; the note is all the output there is.
    [[maybe_unused]] const ssize_t geschrieben = ::write(STDERR_FILENO, hinweis, sizeof hinweis - 1);
    ::_exit(endcode);
}

}  // namespace

int Endfrist::ab(int code, std::chrono::seconds frist) {
    endcode = code;
    // A frist of zero seconds cancels any pending alarm rather than ending at once.
    if (!gesetzt_) {
        struct sigaction aktion {};
        aktion.sa_handler = &beendeJetzt;
        sigemptyset(&aktion.sa_mask);
        ::sigaction(SIGALRM, &aktion, &vorher);
        gesetzt_ = true;
    }
    ::alarm(static_cast<unsigned>(frist.count()));
    return code;
}

Endfrist::~Endfrist() {
    if (!gesetzt_) return;
    ::alarm(0);
    ::sigaction(SIGALRM, &vorher, nullptr);
}

}  // namespace fluvan::platform
