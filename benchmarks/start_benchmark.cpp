// Program start to the start screen shown, offscreen. Prints the first start
// of this process (Qt set-up, fonts, pictures), then times later showings.
// With --nur-start it ends once the start screen is shown: so run, it is the
// program's start, to be timed as a whole process against
// fluvan_start_vergleich, a bare Qt program of one shown widget.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "app/frmSplashscreen.h"
#include "app/programm.h"
#include "platform/fensterregister.h"

namespace {

// Shown means: on the screen and painted once.
bool zeigeStartbild() {
    auto* start = fluvan::platform::zeigeFenster<fluvan::app::frmSplashscreen>();
    if (!QTest::qWaitForWindowExposed(start)) {
        std::fprintf(stderr, "start screen not exposed\n");
        return false;
    }
    QCoreApplication::processEvents();
    return true;
}

void schliesseStartbild() { delete fluvan::platform::offenesFenster<fluvan::app::frmSplashscreen>(); }

void BM_StartbildZeigen(benchmark::State& state) {
    for (auto _ : state) {
        zeigeStartbild();
        state.PauseTiming();
        schliesseStartbild();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartbildZeigen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const auto beginn = std::chrono::steady_clock::now();
    const bool nurStart = argc > 1 && std::strcmp(argv[1], "--nur-start") == 0;
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication anwendung(argc, argv);
    fluvan::app::richteProgrammEin();
    const bool gezeigt = zeigeStartbild();
    if (nurStart) return gezeigt ? 0 : 1;
    const std::chrono::duration<double, std::milli> erster = std::chrono::steady_clock::now() - beginn;
    std::printf("first start to start screen shown: %.1f ms\n", erster.count());
    schliesseStartbild();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
