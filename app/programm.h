#pragma once
// What the program sets up before its first window: the start benchmark
// starts the same way as the program.

namespace fluvan::app {

// Once, right after the QApplication is made: Qt as the platform behaved, the
// program's icon and desktop entry, and the result display of the chain.
void richteProgrammEin();

}  // namespace fluvan::app
