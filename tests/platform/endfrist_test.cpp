#include "platform/endfrist.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <unistd.h>

namespace fluvan::platform {
namespace {

// A teardown that hangs ends all the same, in time and with the code the
// program was to end with.
TEST(Endfrist, HaengendesEndeEndetMitSeinemCode) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Fall {
        const char* name;
        int code;
    };
    const Fall faelle[] = {{"passed", 0}, {"failed", 1}, {"other", 7}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EXIT(
            {
                Endfrist frist;
                frist.ab(fall.code, std::chrono::seconds(1));
                // The hanging teardown: waits for nothing, far beyond the
                // deadline; ending here with 99 means the deadline did nothing.
                ::poll(nullptr, 0, 60000);
                std::_Exit(99);
            },
            ::testing::ExitedWithCode(fall.code), "did not close in time");
    }
}

// A teardown that ends in time leaves no deadline behind, and SIGALRM does
// what it did before.
TEST(Endfrist, EndeInDerZeitLaesstNichtsZurueck) {
    struct sigaction eigene {}, vorher {};
    eigene.sa_handler = [](int) {};
    sigemptyset(&eigene.sa_mask);
    ASSERT_EQ(::sigaction(SIGALRM, &eigene, &vorher), 0);
    {
        Endfrist frist;
        EXPECT_EQ(frist.ab(3, std::chrono::seconds(100)), 3);
    }
    EXPECT_EQ(::alarm(0), 0u) << "the deadline outlived the teardown";
    struct sigaction jetzt {};
    ::sigaction(SIGALRM, &vorher, &jetzt);
    EXPECT_EQ(jetzt.sa_handler, eigene.sa_handler);
}

}  // namespace
}  // namespace fluvan::platform
