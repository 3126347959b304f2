/*
 * Reads the port and data folder from the command line, then serves until SIGTERM or SIGINT.
 * Polling runs on the server's own thread while the main thread sleeps in sigwait. Bad arguments
 * exit with 2, an exception caught in main with 1.
 */
#include "platform/clock/SystemWallClock.h"
#include "platform/storage/DataFolder.h"
#include "server/LocalServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStandardPaths>

#include <csignal>
#include <cstdio>

using namespace brivane;

namespace {

void Serve(const QString& dataDir, std::uint16_t port) {
    // Blocked before the thread starts, so that they come to this one.
    sigset_t quitSignals;
    sigemptyset(&quitSignals);
    sigaddset(&quitSignals, SIGTERM);
    sigaddset(&quitSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &quitSignals, nullptr);

    // Must precede the server, whose constructor sizes the door from the limit then in force.
    RaiseDescriptorLimit();
    const DataFolder folder(dataDir);
    const SystemWallClock clock;
    LocalServer server(folder.Path(), port, clock);
    server.StartThread();
    std::printf("Listening on 127.0.0.1:%d\n", server.Port());
    // Piped output is fully buffered, so without this a reader waiting for the port would see
    // nothing.
    std::fflush(stdout);
    int received = 0;
    // Returning destroys the server before the clock it refers to, and its jthread is stopped and
    // joined.
    sigwait(&quitSignals, &received);
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QCommandLineOption port("port", "Listen on port N; 0 takes any that is free.", "N",
                                  QString::number(CCommon::SERVER_PORT));
    const QCommandLineOption dataDir("data-dir", "Keep the accounts and clans in DIR.", "DIR",
                                     QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    QCommandLineParser parser;
    parser.setApplicationDescription("A stand-in game server for Brivane, on this machine only.");
    parser.addHelpOption();
    parser.addOptions({port, dataDir});
    parser.process(application);

    bool isPort = false;
    // Clears isPort for 65536 or -1, while 0 passes.
    const std::uint16_t portNumber = parser.value(port).toUShort(&isPort);
    if (!isPort || parser.value(dataDir).isEmpty() || !parser.positionalArguments().isEmpty())
        parser.showHelp(2);
    try {
        Serve(parser.value(dataDir), portNumber);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brivane-server: %s\n", error.what());
        return 1;
    }
}
