#pragma once
// Runs the current test again in a child process on a real display server:
// there windows have a stacking order, a window manager or a compositor, which
// the offscreen platform lacks. A virtual X display (Xvfb), with openbox
// as its window manager where asked, a display of two screens (Xorg's dummy
// driver with two outputs), or weston's headless Wayland compositor; skipped
// where they are not installed.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QList>
#include <QProcess>
#include <QScreen>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <unistd.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <xcb/xcb.h>
#include <QElapsedTimer>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace fluvan::test {

inline bool aufX() { return QGuiApplication::platformName() == QLatin1String("xcb"); }
inline bool aufWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

struct XAnzeige {
    bool fenstermanager = true;
    const char* bildschirm = "1280x1024";
    const char* skalierung = nullptr;  // QT_SCALE_FACTOR of the child
    // A second screen right of the first: Xorg's dummy driver with two
    // outputs, DUMMY0 of the size above and DUMMY1 of this size (both modes
    // of the driver's list); the primary one; the child's scale factor by
    // screen name (QT_SCREEN_SCALE_FACTORS).
    const char* zweiterBildschirm = nullptr;
    const char* primaer = "DUMMY0";
    const char* skalierungen = nullptr;
    // How long the child may stand still, neither it nor its display using
    // the processor, before it counts as hung.
    std::chrono::milliseconds stillstand{60000};
};

namespace anzeige {

// The child's environment on the given platform.
inline QProcessEnvironment umgebung(const char* plattform) {
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(plattform));
    // The display platforms' system libraries keep memory to the end; the
    // offscreen runs look for leaks.
    const QString asan = umgebung.value(QStringLiteral("ASAN_OPTIONS"));
    umgebung.insert(QStringLiteral("ASAN_OPTIONS"),
                    asan.isEmpty() ? QStringLiteral("detect_leaks=0") : asan + QStringLiteral(":detect_leaks=0"));
    // No session bus: the tests need none, and libdbus would otherwise try
    // to start one for the display.
    umgebung.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    return umgebung;
}

// This test program, filtered to the running test.
inline QStringList testaufruf() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return {QCoreApplication::applicationFilePath(),
            QStringLiteral("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())};
}

// Starts the child in a process group of its own, with everything it starts
// (its display, window manager, test program), so that all of it can be
// ended together; it is told to end when the test's program goes.
inline void starteAlsGruppe(QProcess& kind) {
    kind.setChildProcessModifier([] {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    });
}

// The processor time, in clock ticks, that the processes of the group have
// used, with that of their children that have ended; and whether any is
// left.
struct Gruppenarbeit {
    long long ticks = 0;
    bool lebt = false;
};
inline Gruppenarbeit arbeitDerGruppe(qint64 gruppe) {
    Gruppenarbeit arbeit;
    for (const QString& eintrag : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(eintrag));
        if (!eintrag.front().isDigit() || !stat.open(QIODevice::ReadOnly)) continue;
        // After the name in brackets: state, ppid, pgrp, ..., utime (14th
        // field), stime, cutime, cstime.
        const QByteArray text = stat.readAll();
        const QList<QByteArray> felder = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (felder.size() < 15 || felder[2].toLongLong() != gruppe) continue;
        arbeit.lebt = true;
        for (int feld = 11; feld <= 14; ++feld) arbeit.ticks += felder[feld].toLongLong();
    }
    return arbeit;
}

// The child's verdict becomes the test's: passed, skipped, or failed with its
// output. It may take as long as it works, however slow a loaded machine
// makes it; one that, with its display, has stood still for `stillstand`
// has hung, and ends with all it started.
inline void urteilDesKindes(QProcess& kind, std::chrono::milliseconds stillstand = std::chrono::milliseconds(60000)) {
    const qint64 gruppe = kind.processId();
    long long zuletzt = -1;
    QElapsedTimer still;
    still.start();
    while (gruppe > 0 && !kind.waitForFinished(500) && kind.state() != QProcess::NotRunning) {
        const long long jetzt = arbeitDerGruppe(gruppe).ticks;
        if (jetzt != zuletzt) {
            zuletzt = jetzt;
            still.restart();
        } else if (still.elapsed() > stillstand.count()) {
            // The child is not yet reaped: the group is still its own.
            ::kill(static_cast<pid_t>(-gruppe), SIGKILL);
            kind.waitForFinished(-1);
            FAIL() << "the child on the display does not end: it has done nothing for " << stillstand.count()
                   << " ms\n"
                   << kind.readAll().toStdString();
        }
    }
    // The rest of the group outlived it only if its display's script was
    // ended from outside; the group stays its own while any is left.
    if (gruppe > 0 && arbeitDerGruppe(gruppe).lebt) ::kill(static_cast<pid_t>(-gruppe), SIGKILL);
    const QString ausgabe = QString::fromLocal8Bit(kind.readAll());
    if (kind.exitCode() == 0 && ausgabe.contains(QStringLiteral("[  SKIPPED ] 1 test")))
        GTEST_SKIP() << ausgabe.toStdString();
    EXPECT_TRUE(kind.exitCode() == 0 && ausgabe.contains(QStringLiteral("[  PASSED  ] 1 test.")))
        << ausgabe.toStdString();
}

// Starts a virtual X display of the given size, with openbox on it where the
// second argument says so, then runs the rest as the command on it; the
// display ends with it. Where the third names a second screen's size, the
// display is Xorg's with two outputs side by side, the fourth primary. Xvfb picks a free display number itself and says
// which, so that tests run side by side never share one. Under load a fresh
// display now and then refuses its first clients: one that cannot be reached,
// or whose openbox cannot reach it or never manages a window, is given up for
// another.
inline constexpr const char* mitXvfb = R"(groesse=$1 mitWm=$2 zweiter=$3 primaer=$4; shift 4
nummer=$(mktemp) || exit 1
trap 'rm -rf "$nummer" "$nummer.wm" "$nummer.conf" "$nummer.log" "$nummer.d"' EXIT
x= wm=
warte() {  # until the command succeeds, while $1 runs, at most $2 s
  prozess=$1 grenze=$(($2 * 40)); shift 2; n=0
  until "$@" >/dev/null 2>&1; do
    n=$((n + 1))
    if [ $n -gt $grenze ] || ! kill -0 "$prozess" 2>/dev/null; then return 1; fi
    sleep 0.025
  done
}
# Openbox names itself on the root window before it has loaded its
# configuration and entered its loop, and a window mapped until then is never
# managed. It manages windows once it has listed and mapped a probe window;
# a new probe comes every 100 ms until one is, as an earlier one may have been
# lost. The probes are gone again before the test begins.
verwaltet() {
  for id in $(xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*'); do
    xwininfo -id "$id" | grep -q IsViewable && return 0
  done
  return 1
}
keinesVerwaltet() { ! xprop -root _NET_CLIENT_LIST | grep -q '0x'; }
mitNeuerProbeVerwaltet() {  # a new probe at every fourth try
  if [ $((runde % 4)) = 0 ]; then
    xev -name fluvan-probe -geometry 1x1+0+0 -event structure >/dev/null 2>&1 & proben="$proben $!"
  fi
  runde=$((runde + 1))
  verwaltet
}
probiere() {
  proben= runde=0
  warte $wm 10 mitNeuerProbeVerwaltet; gefunden=$?
  kill $proben
  [ $gefunden = 0 ] && warte $wm 10 keinesVerwaltet
}
# Two screens: Xorg with the dummy driver, no input devices and no
# configuration of the machine's, its outputs set by RandR.
zweiServer() {
  mkdir -p "$nummer.d"
  printf '%s\n' 'Section "ServerFlags"' ' Option "AutoAddDevices" "false"' ' Option "AutoEnableDevices" "false"' \
    'EndSection' 'Section "Device"' ' Identifier "d"' ' Driver "dummy"' ' VideoRam 256000' 'EndSection' \
    'Section "Monitor"' ' Identifier "m"' ' HorizSync 5.0-1000.0' ' VertRefresh 5.0-200.0' 'EndSection' \
    'Section "Screen"' ' Identifier "s"' ' Device "d"' ' Monitor "m"' ' DefaultDepth 24' ' SubSection "Display"' \
    '  Depth 24' '  Virtual 8192 4096' ' EndSubSection' 'EndSection' >"$nummer.conf"
  Xorg -displayfd 3 -config "$nummer.conf" -configdir "$nummer.d" -logfile "$nummer.log" -noreset -nolisten tcp \
    3>"$nummer" >/dev/null 2>&1 & x=$!
}
zweiAusgaenge() {
  breite=${groesse%x*} hoehe=${groesse#*x} breite2=${zweiter%x*} hoehe2=${zweiter#*x}
  [ "$hoehe2" -gt "$hoehe" ] && hoehe=$hoehe2
  xrandr --fb "$((breite + breite2))x$hoehe" --addmode DUMMY1 "$zweiter" &&
    xrandr --output DUMMY0 --mode "$groesse" --pos 0x0 --output DUMMY1 --mode "$zweiter" --pos "${breite}x0" &&
    xrandr --output "$primaer" --primary
}
starte() {
  : >"$nummer"
  if [ "$zweiter" = - ]; then
    Xvfb -displayfd 3 -nolisten tcp -screen 0 "${groesse}x24" 3>"$nummer" >/dev/null 2>&1 & x=$!
  else
    zweiServer
  fi
  warte $x 10 grep -q '^[0-9]' "$nummer" || return 1
  DISPLAY=:$(head -n 1 "$nummer"); export DISPLAY
  warte $x 10 xprop -root || return 1
  if [ "$zweiter" != - ]; then zweiAusgaenge >>"$nummer.wm" 2>&1 || return 1; fi
  [ "$mitWm" = 1 ] || return 0
  openbox --sm-disable >"$nummer.wm" 2>&1 & wm=$!
  warte $wm 10 sh -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" || return 1
  # A test of this helper holds openbox for a second right then.
  if [ -n "$FLUVAN_TEST_OPENBOX_SPAET" ]; then kill -STOP $wm; (sleep 1; kill -CONT $wm) & fi
  probiere
}
# A display given up keeps its number until the end, so that the next one
# gets another.
versuch=1 alte=
until starte; do
  kill $wm 2>/dev/null
  alte="$alte $x"
  if [ $versuch -ge 3 ]; then
    echo "no virtual display with its window manager here:"; cat "$nummer.wm" "$nummer.log" 2>/dev/null
    kill $alte; wait; exit 1
  fi
  versuch=$((versuch + 1)) wm=
done
# In the background, so that a TERM (the test's program is gone) ends it at
# once with the display.
"$@" & kind=$!
trap 'kill -KILL $kind $wm $x $alte 2>/dev/null; exit 143' TERM
wait $kind; rc=$?
kill $wm $x $alte; wait
exit $rc)";

}  // namespace anzeige

namespace anzeige {

// Runs the test again in a child on a virtual X display (the arguments of
// mitXvfb: size, window manager, second screen, primary), behind the given
// command, and takes the child's verdict.
inline void laufeMitXvfb(const QProcessEnvironment& umgebung, const QStringList& anzeige, const QStringList& befehl,
                         std::chrono::milliseconds stillstand = std::chrono::milliseconds(60000)) {
    QProcess kind;
    kind.setProcessEnvironment(umgebung);
    kind.setProcessChannelMode(QProcess::MergedChannels);
    starteAlsGruppe(kind);
    kind.start(QStringLiteral("/bin/sh"),
               QStringList{QStringLiteral("-c"), QString::fromLatin1(mitXvfb), QStringLiteral("sh")} + anzeige +
                   befehl + testaufruf());
    urteilDesKindes(kind, stillstand);
}

}  // namespace anzeige

// Runs the current test again on a virtual X display.
inline void laufeAufX(const XAnzeige& x = {}) {
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        GTEST_SKIP() << "no Xvfb: not run on an X display";
    if (QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
        GTEST_SKIP() << "no xprop: the display cannot be checked";
    if (x.fenstermanager && QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
        GTEST_SKIP() << "no openbox: not run under a window manager";
    if (x.zweiterBildschirm) {
        if (QStandardPaths::findExecutable(QStringLiteral("Xorg")).isEmpty() ||
            !QFile::exists(QStringLiteral("/usr/lib/xorg/modules/drivers/dummy_drv.so")))
            GTEST_SKIP() << "no Xorg with its dummy driver: not run on two screens";
        if (QStandardPaths::findExecutable(QStringLiteral("xrandr")).isEmpty())
            GTEST_SKIP() << "no xrandr: the screens cannot be set";
        // Xorg takes a configuration file of the caller's only from root.
        if (geteuid() != 0) GTEST_SKIP() << "Xorg with a configuration of its own runs only as root";
    }
    QProcessEnvironment umgebung = anzeige::umgebung("xcb");
    umgebung.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (x.skalierung) umgebung.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(x.skalierung));
    if (x.skalierungen)
        umgebung.insert(QStringLiteral("QT_SCREEN_SCALE_FACTORS"), QString::fromLatin1(x.skalierungen));
    anzeige::laufeMitXvfb(umgebung,
                          {QString::fromLatin1(x.bildschirm), x.fenstermanager ? QStringLiteral("1") : QStringLiteral("0"),
                           x.zweiterBildschirm ? QString::fromLatin1(x.zweiterBildschirm) : QStringLiteral("-"),
                           QString::fromLatin1(x.primaer)},
                          {}, x.stillstand);
}

// Weston on a virtual X display with two outputs, each an X window: X1 of
// 1024 x 600 at scale 2, the first and so the primary one, and X2 of 1920 x
// 1080 at scale 1 above it on the X display. Weston shows a new window on the
// output its pointer is on, which the X display's pointer moves.
namespace anzeige {

inline constexpr const char* zweiAusgaben = R"([core]
idle-time=0
[shell]
panel-position=none
[output]
name=X1
mode=1024x600
scale=2
[output]
name=X2
mode=1920x1080
scale=1
)";

// Starts weston with them on the X display, runs the command as its client,
// and ends it.
inline constexpr const char* mitWestonAufX = R"(
weston --backend=x11-backend.so --socket="$WAYLAND_DISPLAY" --config="$XDG_RUNTIME_DIR/weston.ini" --use-pixman \
  --output-count=2 >"$XDG_RUNTIME_DIR/weston.log" 2>&1 & w=$!
n=0
until [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]; do
  n=$((n + 1))
  if [ $n -gt 400 ] || ! kill -0 $w 2>/dev/null; then
    echo "weston offers no socket:"; cat "$XDG_RUNTIME_DIR/weston.log"; kill $w 2>/dev/null; wait; exit 1
  fi
  sleep 0.025
done
"$@"; rc=$?
kill $w; wait $w
exit $rc)";

}  // namespace anzeige

struct WaylandAnzeige {
    bool zweiAusgaben = false;  // weston's two outputs on a virtual X display, else one, headless
};

// Runs the current test again as a client of weston's headless compositor,
// which has a private runtime folder and socket.
inline void laufeAufWayland(const WaylandAnzeige& wayland = {}) {
    const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
    if (weston.isEmpty()) GTEST_SKIP() << "no weston: not run on Wayland";
    const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    if (plugins.entryList({QStringLiteral("libqwayland*")}).isEmpty())
        GTEST_SKIP() << "no Qt platform plugin for Wayland (qt6-wayland)";

    QTemporaryDir laufzeit;  // made private (0700), as a runtime folder must be
    ASSERT_TRUE(laufzeit.isValid());
    const QString socket = QStringLiteral("fluvan-test");
    QProcessEnvironment umgebung = anzeige::umgebung("wayland");
    umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), laufzeit.path());
    umgebung.insert(QStringLiteral("WAYLAND_DISPLAY"), socket);
    umgebung.remove(QStringLiteral("DISPLAY"));

    if (wayland.zweiAusgaben) {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
            GTEST_SKIP() << "no Xvfb: weston cannot show two outputs";
        QFile ini(laufzeit.filePath(QStringLiteral("weston.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly) && ini.write(anzeige::zweiAusgaben) > 0);
        ini.close();
        anzeige::laufeMitXvfb(umgebung, {QStringLiteral("4096x1400"), QStringLiteral("0"), QStringLiteral("-"), QStringLiteral("-")},
                              {QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                               QString::fromLatin1(anzeige::mitWestonAufX), QStringLiteral("sh")});
        return;
    }

    QProcess server;
    server.setProcessEnvironment(umgebung);
    server.setProcessChannelMode(QProcess::MergedChannels);
    // Ended with the test's program, should that go first.
    anzeige::starteAlsGruppe(server);
    server.start(weston, {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--socket=") + socket,
                          QStringLiteral("--no-config"), QStringLiteral("--idle-time=0")});
    for (int i = 0; i < 250 && server.state() != QProcess::NotRunning && !QFile::exists(laufzeit.filePath(socket)); ++i)
        QThread::msleep(20);
    if (!QFile::exists(laufzeit.filePath(socket))) {
        server.kill();
        server.waitForFinished();
        FAIL() << "weston offers no socket: " << server.readAll().toStdString();
    }
    QProcess kind;
    kind.setProcessEnvironment(umgebung);
    kind.setProcessChannelMode(QProcess::MergedChannels);
    anzeige::starteAlsGruppe(kind);
    const QStringList aufruf = anzeige::testaufruf();
    kind.start(aufruf.front(), aufruf.mid(1));
    anzeige::urteilDesKindes(kind);
    server.terminate();
    if (!server.waitForFinished(5000)) server.kill();
}

// What reaches windows, in its order: "<name> hidden", "<name> shown" and
// "<name> on the screen" (the first exposure after a show).
class Sichtbarkeitsprotokoll : public QObject {
public:
    explicit Sichtbarkeitsprotokoll(const QList<QWidget*>& fenster) {
        for (QWidget* w : fenster) {
            w->installEventFilter(this);
            w->windowHandle()->installEventFilter(this);
            flaechen_.insert(w->windowHandle(), w);
        }
    }
    QStringList ereignisse;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        const auto eintrag = [this](const QWidget* w, const char* was) {
            ereignisse << w->objectName() + QLatin1Char(' ') + QLatin1String(was);
        };
        if (auto* w = qobject_cast<QWidget*>(objekt)) {
            if (ereignis->type() == QEvent::Hide) eintrag(w, "hidden");
            if (ereignis->type() == QEvent::Show) {
                eintrag(w, "shown");
                wartet_.insert(w);
            }
        } else if (ereignis->type() == QEvent::Expose && static_cast<QWindow*>(objekt)->isExposed()) {
            if (QWidget* w = flaechen_.value(objekt); w && wartet_.remove(w)) eintrag(w, "on the screen");
        }
        return false;
    }

private:
    QHash<QObject*, QWidget*> flaechen_;
    QSet<QWidget*> wartet_;  // shown, not yet exposed since
};

// What the window manager of an X display says, read over a connection of
// our own beside Qt's.
namespace fenstermanager {

inline xcb_connection_t* verbindung() {
    static const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> x(xcb_connect(nullptr, nullptr),
                                                                                &xcb_disconnect);
    return x.get();
}

template <class Antwort>
using XAntwort = std::unique_ptr<Antwort, decltype(&std::free)>;

inline xcb_atom_t atom(const char* name) {
    xcb_connection_t* x = verbindung();
    const XAntwort<xcb_intern_atom_reply_t> antwort(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr),
        &std::free);
    return antwort ? antwort->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit values of a window's property (windows or atoms).
inline std::vector<std::uint32_t> eigenschaft(xcb_window_t fenster, const char* name) {
    xcb_connection_t* x = verbindung();
    const XAntwort<xcb_get_property_reply_t> antwort(
        xcb_get_property_reply(x, xcb_get_property(x, 0, fenster, atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 4096),
                               nullptr),
        &std::free);
    if (!antwort || antwort->format != 32) return {};
    const auto* werte = static_cast<const std::uint32_t*>(xcb_get_property_value(antwort.get()));
    return {werte, werte + xcb_get_property_value_length(antwort.get()) / 4};
}

inline std::vector<std::uint32_t> vonDerWurzel(const char* name) {
    return eigenschaft(xcb_setup_roots_iterator(xcb_get_setup(verbindung())).data->root, name);
}

// The windows it manages, from the bottom to the top.
inline std::vector<std::uint32_t> stapel() { return vonDerWurzel("_NET_CLIENT_LIST_STACKING"); }

// Whether it has w on top of all others and active.
inline bool obenUndAktiv(const QWidget* w) {
    const std::vector<std::uint32_t> s = stapel(), aktiv = vonDerWurzel("_NET_ACTIVE_WINDOW");
    return !s.empty() && s.back() == w->winId() && !aktiv.empty() && aktiv.front() == w->winId();
}

// Whether it keeps the window minimized (hidden).
inline bool minimiert(const QWidget* w) {
    const std::vector<std::uint32_t> zustand = eigenschaft(static_cast<xcb_window_t>(w->winId()), "_NET_WM_STATE");
    return std::find(zustand.begin(), zustand.end(), atom("_NET_WM_STATE_HIDDEN")) != zustand.end();
}

// How long the window manager may take to stack, activate or minimize a
// window before a test gives up: its answer comes within a fraction of a
// second, but a machine loaded with the whole suite may hold it and its
// display back for seconds. Only a failing test waits this long.
inline constexpr int antwortfrist = 20000;

// Asks the window manager to minimize the window, as its title bar's button
// would, and waits until it is hidden and Qt has seen it go from the screen:
// from then on Qt activates it only once it is mapped again.
inline bool minimiere(QWidget* w) {
    w->showMinimized();
    return QTest::qWaitFor([w] { return minimiert(w) && w->isMinimized() && !w->windowHandle()->isExposed(); },
                           antwortfrist);
}

// Asks the window to close, as a window manager's close button does.
inline void schliesse(const QWidget* w) {
    xcb_connection_t* x = verbindung();
    xcb_client_message_event_t nachricht{};
    nachricht.response_type = XCB_CLIENT_MESSAGE;
    nachricht.format = 32;
    nachricht.window = static_cast<xcb_window_t>(w->winId());
    nachricht.type = atom("WM_PROTOCOLS");
    nachricht.data.data32[0] = atom("WM_DELETE_WINDOW");
    nachricht.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(x, 0, nachricht.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&nachricht));
    xcb_flush(x);
}

// The windows it manages from the bottom to the top, by their object names
// where the window is one of the given ones.
inline QStringList stapelnamen(const QList<const QWidget*>& bekannte) {
    QStringList namen;
    for (const std::uint32_t fenster : stapel()) {
        QString name = QStringLiteral("0x") + QString::number(fenster, 16);
        for (const QWidget* w : bekannte)
            if (w && w->winId() == fenster) name = w->objectName();
        namen << name;
    }
    return namen;
}

// The same for a failure's message.
inline std::string stapeltext(const QList<const QWidget*>& bekannte) {
    return "bottom to top: " + stapelnamen(bekannte).join(QLatin1String(" < ")).toStdString();
}

// Whether the window manager and Qt are done: every shown window of the
// program is on the screen, and the one Qt takes as active is on top and
// active for the window manager too.
inline bool ruhig() {
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->isMinimized() && !(w->windowHandle() && w->windowHandle()->isExposed())) return false;
    const QWidget* aktiv = QApplication::activeWindow();
    return aktiv && obenUndAktiv(aktiv);
}

// The frame that it put around the window, as the display's pixels place it
// on the screen: the window's ancestor that is a child of the root window.
inline QRect rahmen(const QWidget* w) {
    xcb_connection_t* x = verbindung();
    auto fenster = static_cast<xcb_window_t>(w->winId());
    for (;;) {
        const XAntwort<xcb_query_tree_reply_t> baum(xcb_query_tree_reply(x, xcb_query_tree(x, fenster), nullptr),
                                                    &std::free);
        if (!baum) return {};
        if (baum->parent == baum->root) break;
        fenster = baum->parent;
    }
    const XAntwort<xcb_get_geometry_reply_t> lage(xcb_get_geometry_reply(x, xcb_get_geometry(x, fenster), nullptr),
                                                  &std::free);
    if (!lage) return {};
    const int rand = 2 * lage->border_width;
    return QRect(lage->x, lage->y, lage->width + rand, lage->height + rand);
}

// The work area that it says the panels leave, in the display's pixels.
inline QRect arbeitsflaeche() {
    const std::vector<std::uint32_t> werte = vonDerWurzel("_NET_WORKAREA");
    if (werte.size() < 4) return {};
    return QRect(int(werte[0]), int(werte[1]), int(werte[2]), int(werte[3]));
}

// A panel at the bottom of the screen, as a desktop has: a dock window of a
// client of our own that reserves the given height (in the display's pixels)
// for itself. Waits until Qt has learnt the smaller work area from the window
// manager; false when it does not.
// What the window manager says of the work area, and what Qt took of it.
inline std::string arbeitsflaechentext() {
    std::string text = "_NET_WORKAREA:";
    for (const std::uint32_t wert : vonDerWurzel("_NET_WORKAREA")) text += ' ' + std::to_string(wert);
    const QRect qt = QGuiApplication::primaryScreen()->availableGeometry();
    return text + "; Qt's available geometry: " + std::to_string(qt.width()) + 'x' + std::to_string(qt.height());
}

inline bool leisteUnten(int hoehe) {
    xcb_connection_t* x = verbindung();
    const xcb_screen_t* bildschirm = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const xcb_window_t leiste = xcb_generate_id(x);
    const std::uint32_t grau = 0x303030;
    xcb_create_window(x, XCB_COPY_FROM_PARENT, leiste, bildschirm->root, 0,
                      static_cast<std::int16_t>(bildschirm->height_in_pixels - hoehe), bildschirm->width_in_pixels,
                      static_cast<std::uint16_t>(hoehe), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, bildschirm->root_visual,
                      XCB_CW_BACK_PIXEL, &grau);
    const auto setze = [&](const char* name, xcb_atom_t art, const std::vector<std::uint32_t>& werte) {
        xcb_change_property(x, XCB_PROP_MODE_REPLACE, leiste, atom(name), art, 32,
                            static_cast<std::uint32_t>(werte.size()), werte.data());
    };
    const auto unten = static_cast<std::uint32_t>(hoehe), rechts = bildschirm->width_in_pixels - 1u;
    setze("_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM, {atom("_NET_WM_WINDOW_TYPE_DOCK")});
    setze("_NET_WM_STRUT_PARTIAL", XCB_ATOM_CARDINAL, {0, 0, 0, unten, 0, 0, 0, 0, 0, 0, 0, rechts});
    setze("_NET_WM_STRUT", XCB_ATOM_CARDINAL, {0, 0, 0, unten});
    // At its place, not where the window manager would put it (USPosition, PPosition).
    std::vector<std::uint32_t> lage(18);
    lage[0] = 1 | 4;
    lage[2] = bildschirm->height_in_pixels - unten;
    lage[3] = bildschirm->width_in_pixels;
    lage[4] = unten;
    setze("WM_NORMAL_HINTS", XCB_ATOM_WM_SIZE_HINTS, lage);
    xcb_map_window(x, leiste);
    xcb_flush(x);
    const QScreen* qt = QGuiApplication::primaryScreen();
    // The window manager takes the panel's room and says so on the root
    // window; under a loaded machine that can take a while.
    return QTest::qWaitFor([qt] { return qt->availableGeometry().bottom() < qt->geometry().bottom(); }, 15000);
}

}  // namespace fenstermanager

}  // namespace fluvan::test
