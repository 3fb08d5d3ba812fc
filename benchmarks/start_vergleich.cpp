// The yardstick of the program's start: a bare Qt program that shows one
// label with a line of text, of the start screen's size, offscreen, and ends
// once it is shown, as fluvan_start_benchmark --nur-start does with the start
// screen. The text loads the fonts, as every window of a program does.
#include <QApplication>
#include <QLabel>
#include <QTest>

int main(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication anwendung(argc, argv);
    QLabel fenster(QStringLiteral("Fluvan II"));
    fenster.resize(384, 382);
    fenster.show();
    if (!QTest::qWaitForWindowExposed(&fenster)) return 1;
    QCoreApplication::processEvents();
    return 0;
}
