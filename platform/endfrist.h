#pragma once
// The end of the program may not hang. Qt's Wayland platform (Qt 6.4) now
// and then waits forever, while the QApplication is destroyed, for the
// thread that reads the compositor's events, itself waiting for a read the
// main thread never makes. The program saves nothing at its end, so a
// teardown that has not ended in time ends the process with the exit code
// it was to have.
#include <chrono>

namespace fluvan::platform {

// Lives before the QApplication, so that it goes after it.
class Endfrist {
public:
    Endfrist() = default;
    Endfrist(const Endfrist&) = delete;
    Endfrist& operator=(const Endfrist&) = delete;
    // The teardown is over: the deadline goes, and what SIGALRM did before
    // comes back.
    ~Endfrist();

    // From now on the process ends with `code` at the latest after `frist`;
    // returns `code`, for main's return.
    int ab(int code, std::chrono::seconds frist = std::chrono::seconds(10));

private:
    bool gesetzt_ = false;
};

}  // namespace fluvan::platform
