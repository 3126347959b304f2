/*
 * Turns the program's arguments into either the options to start the game with or an early exit
 * holding a text to show. Defaults are set first and the given switches then replace them. The
 * first problem found ends the parsing, so the caller never gets half-checked options.
 */
#include "app/CommandLine.h"

#include "engine/Random.h"

#include <QCommandLineParser>
#include <QStandardPaths>
#include <QUrl>

namespace brivane {

std::variant<GameOptions, EarlyExit> ParseCommandLine(const QStringList& arguments) {
    const QCommandLineOption help({"h", "help"}, "Show this help.");
    const QCommandLineOption dataDir("data-dir", "Keep the save in DIR instead of the standard folder.",
                                     "DIR");
    const QCommandLineOption dev("dev", "Keep the test panels and the developer keys.");
    const QCommandLineOption seed("seed", "Seed all chance with N.", "N");
    const QCommandLineOption server("server", "Use this game server instead of a built-in one.", "HOST:PORT");
    const QCommandLineOption countryUrl("country-url", "Look the player's country up at URL.", "URL");
    QCommandLineParser parser;
    parser.setApplicationDescription("Brivane, a jelly-block puzzle game.");
    parser.addOptions({help, dataDir, dev, seed, server, countryUrl});
    // Puts the reason above the full help text and exits with status 2.
    const auto refuse = [&](const QString& reason) {
        return EarlyExit{reason + "\n\n" + parser.helpText(), 2};
    };

    if (!parser.parse(arguments))
        return refuse(parser.errorText());
    // Help is answered before any value is checked, so it still works beside a bad seed or server.
    if (parser.isSet(help))
        return EarlyExit{parser.helpText()};
    if (!parser.positionalArguments().isEmpty())
        return refuse(QString("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));

    GameOptions options{.dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                        .seed = Random::SystemSeed(),
                        .identitySeed = Random::SystemSeed(),
                        .isDev = parser.isSet(dev),
                        .geoLocationUrl = parser.value(countryUrl),
                        .useServerThread = true,
                        .useDevices = true};
    if (parser.isSet(dataDir))
        options.dataDir = parser.value(dataDir);
    // Catches an empty value given by the user as well as a standard folder that Qt could not
    // determine.
    if (options.dataDir.isEmpty())
        return refuse("--data-dir takes a folder.");
    if (bool isNumber = false; parser.isSet(seed)) {
        // Text, negative numbers and values beyond 64 bits all leave isNumber false. The identity
        // seed keeps its system value either way.
        options.seed = parser.value(seed).toULongLong(&isNumber);
        if (!isNumber)
            return refuse("--seed takes a whole number.");
    }
    if (parser.isSet(server)) {
        // The leading slashes make the value parse as host and port, since "localhost:8080" alone
        // would read localhost as a scheme. A missing port comes back as -1 and is refused along
        // with 0, and so is a trailing path, as in "localhost:8080/x".
        const QUrl address("//" + parser.value(server), QUrl::StrictMode);
        if (address.host().isEmpty() || address.port() <= 0 || !address.path().isEmpty())
            return refuse("--server takes HOST:PORT.");
        // The cast loses nothing, as QUrl accepts no port above 65535.
        options.server = {address.host(), static_cast<std::uint16_t>(address.port())};
    }
    return options;
}

} // namespace brivane
