#include "app/CommandLine.h"
#include "app/FrameLoop.h"
#include "app/Game.h"
#include "app/GameWindow.h"
#include "platform/clock/SystemWallClock.h"

#include <QGuiApplication>
#include <QIcon>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <sys/signalfd.h>

using namespace brivane;

namespace {

/// Turns SIGTERM and SIGINT into something to read. Must run before any thread starts.
int OpenQuitSignals() {
    sigset_t quitSignals;
    sigemptyset(&quitSignals);
    sigaddset(&quitSignals, SIGTERM);
    sigaddset(&quitSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &quitSignals, nullptr);
    return signalfd(-1, &quitSignals, SFD_CLOEXEC);
}

/// Under an application with no display, so that --help works anywhere.
std::variant<GameOptions, EarlyExit> ReadOptions(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    return ParseCommandLine(QCoreApplication::arguments());
}

int Play(const GameOptions& options) {
    const SystemWallClock clock;
    Game game(options, clock);
    GameWindow window(game.GetServices());
    const FrameLoop loop(game, window);
    window.show();
    window.PrepareViews();
    game.DelayLoadingUntil([&] { return window.AreViewsPrepared(); });

    QGuiApplication::exec();
    if (!game.Quit())
        throw std::runtime_error("The latest progress could not be saved.");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const int quitSignals = OpenQuitSignals();
    QCoreApplication::setApplicationName("Brivane");
    const auto options = ReadOptions(argc, argv);
    if (const auto* exit = std::get_if<EarlyExit>(&options)) {
        std::fputs(qUtf8Printable(exit->message), exit->status == 0 ? stdout : stderr);
        return exit->status;
    }

    // The frame loop keeps the pace, so Qt is to draw on this thread, and as soon as it is asked to.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    const QGuiApplication application(argc, argv);
    QGuiApplication::setWindowIcon(QIcon(":/assets/art/kit/logo.svg"));
    QSocketNotifier quitRequest(quitSignals, QSocketNotifier::Read);
    QObject::connect(&quitRequest, &QSocketNotifier::activated, [] { QGuiApplication::exit(); });

    try {
        return Play(std::get<GameOptions>(options));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brivane: %s\n", error.what());
        return 1;
    }
}
