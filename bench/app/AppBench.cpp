// The game as a whole: starting, opening screens, memory and idling. It needs a display.

#include "app/GameWindow.h"
#include "framework/ui/ScreenStack.h"
#include "framework/ui/ZLBasePopUp.h"
#include "framework/user/UserController.h"
#include "level/LevelModule.h"
#include "level/flow/GameController.h"
#include "support/GameHarness.h"
#include "support/LevelPlayer.h"
#include "support/OnlineActions.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QThread>

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace brivane {
namespace {

/// One of our programs, with its timing log on.
class Program {
public:
    Program(const QString& name, const QStringList& arguments,
            const QString& logging = "brivane.timing.debug=true") {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_LOGGING_RULES", logging);
        environment.insert("BRIVANE_TEST_LOG", "1");
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::MergedChannels);
        age_.start();
        process_.start(QCoreApplication::applicationDirPath() + '/' + name, arguments);
    }

    ~Program() {
        process_.terminate();
        process_.waitForFinished();
    }

    /// The next line it prints; nothing once it has ended.
    std::optional<QString> ReadLine() {
        while (!process_.canReadLine())
            if (!process_.waitForReadyRead(120'000))
                return std::nullopt;
        return process_.readLine();
    }

    double MillisecondsUntil(const char* milestone) {
        while (!ReadLine().value().contains(milestone)) {
        }
        return static_cast<double>(age_.elapsed());
    }

    /// How many of the lines that it prints within so many seconds contain a word.
    int CountLinesWith(const char* word, double seconds) {
        QElapsedTimer watch;
        watch.start();
        int count = 0;
        while (watch.elapsed() < seconds * 1000) {
            process_.waitForReadyRead(50);
            while (process_.canReadLine())
                count += process_.readLine().contains(word);
        }
        return count;
    }

    qint64 Id() const { return process_.processId(); }

private:
    QProcess process_;
    QElapsedTimer age_;
};

QList<QByteArray> ProcessFields(qint64 process, const char* name) {
    QFile file(QString("/proc/%1/%2").arg(process).arg(name));
    file.open(QIODevice::ReadOnly);
    return file.readAll().split(' ');
}

double ResidentMegabytes(qint64 process) {
    return ProcessFields(process, "statm")[1].toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1 << 20);
}

double CpuSeconds(qint64 process) {
    const auto fields = ProcessFields(process, "stat");
    return (fields[13].toDouble() + fields[14].toDouble()) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// The shipped game on a save of the given level: how soon it is up, and what it costs at rest.
void Launch(benchmark::State& state) {
    GameHarness save;
    save.hasWindow = false;
    save.LaunchAtLevel(static_cast<int>(state.range(0)));
    save.Quit();

    for (auto _ : state) {
        Program game("brivane", {"--data-dir", save.options.dataDir});
        state.counters["first_frame_ms"] = game.MillisecondsUntil("first frame");
        state.counters["loaded_ms"] = game.MillisecondsUntil("scenes loaded");
        QThread::sleep(5);
        state.counters["resident_MB"] = ResidentMegabytes(game.Id());

        constexpr int kWatchedSeconds = 10;
        QProcess::execute("xdotool", {"search", "--onlyvisible", "--name", "^Brivane$", "windowunmap"});
        QThread::sleep(1);
        const double before = CpuSeconds(game.Id());
        QThread::sleep(kWatchedSeconds);
        state.counters["hidden_cpu_percent"] = (CpuSeconds(game.Id()) - before) / kWatchedSeconds * 100;
    }
}
BENCHMARK(Launch)->Arg(24)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);

/// A click in the game's window, where a player would make it.
void ClickWindow(QPoint point) {
    QProcess::execute("xdotool",
                      {"search", "--onlyvisible", "--name", "^Brivane$", "mousemove", "--window", "%1",
                       QString::number(point.x()), QString::number(point.y()), "click", "1"});
}

/// Closes whatever greets the player, each by its own button, and says where those were.
std::vector<QPoint> CloseGreetings(GameHarness& game) {
    std::vector<QPoint> clicks;
    for (int round = 0; round < 10; ++round) {
        game.Step(2);
        const std::vector<Screen*>& screens = game.GetServices().screens.Active();
        const auto top = std::ranges::find(screens | std::views::reverse, Layer::Popup, &Screen::GetLayer);
        if (top == screens.rend())
            return clicks;
        const QString view = (*top)->ViewName();
        const QString close = game.IsShown(view + "/close") ? view + "/close" : view + "/continue";
        clicks.push_back(game.CentreOf(close));
        game.Click(close);
    }
    throw std::runtime_error("Popups keep coming.");
}

/// What each screen costs while nothing is touched: the share of a core, and the frames that the renderer
/// says it drew. The save holds every decoration that home can show: the events of a late level, the piggy
/// bank and the premium frame.
void IdleScreens(benchmark::State& state) {
    constexpr int kLevel = 1000;
    constexpr int kPremiumFrame = 7;
    std::map<QString, QPoint> places;
    GameHarness save;
    // On today's date, so that the game greets both alike.
    save.clock.Advance(std::chrono::system_clock::now() - save.clock.UtcNow());
    save.LaunchAtLevel(kLevel);
    save.GetServices().user.SetBorderId(kPremiumFrame);
    save.Restart();
    const std::vector<QPoint> greetings = CloseGreetings(save);
    for (const char* place : {"tab0", "tab1", "tab2", "settings", "play"})
        places[place] = save.CentreOf(QString("ScreenHomeController/") + place);
    save.Click("ScreenHomeController/settings");
    save.Step(2);
    places["settings/close"] = save.CentreOf("UISetting/close");
    save.Click("UISetting/close");
    save.Step(2);
    save.Click("ScreenHomeController/play");
    save.Step(2);
    places["prelevel/play"] = save.CentreOf("SelectBoosterPopup/play");
    save.Click("SelectBoosterPopup/play");
    // The level's own introductions, which a player closes to reach the board.
    const std::vector<QPoint> introductions = CloseGreetings(save);
    save.Quit();

    // Each step is a click, then a wait for the screen to settle.
    const std::vector<std::pair<std::string, std::vector<QString>>> screens{
        {"home", {}},
        {"settings_over_home", {"settings"}},
        {"shop", {"settings/close", "tab0"}},
        {"settings_over_shop", {"settings"}},
        {"collection", {"settings/close", "tab2"}},
        {"prelevel", {"tab1", "play"}},
        {"level", {"prelevel/play"}},
    };
    constexpr double kSettleSeconds = 3;
    constexpr double kWatchedSeconds = 8;
    for (auto _ : state) {
        Program game("brivane", {"--data-dir", save.options.dataDir},
                     "brivane.timing.debug=true;qt.scenegraph.time.renderloop.debug=true");
        game.MillisecondsUntil("scenes loaded");
        game.CountLinesWith("", 3);
        for (const QPoint close : greetings) {
            ClickWindow(close);
            game.CountLinesWith("", 1.5);
        }
        const auto watch = [&](const std::string& name) {
            const double before = CpuSeconds(game.Id());
            const int frames = game.CountLinesWith("frame rendered", kWatchedSeconds);
            state.counters[name + "_cpu_percent"] = (CpuSeconds(game.Id()) - before) / kWatchedSeconds * 100;
            state.counters[name + "_frames_per_s"] = frames / kWatchedSeconds;
        };
        for (const auto& [name, clicks] : screens) {
            for (const QString& click : clicks) {
                ClickWindow(places.at(click));
                game.CountLinesWith("", 1);
            }
            if (name == "level")
                for (const QPoint close : introductions) {
                    game.CountLinesWith("", 1);
                    ClickWindow(close);
                }
            game.CountLinesWith("", kSettleSeconds);
            watch(name);
        }
        QProcess::execute("xdotool", {"search", "--onlyvisible", "--name", "^Brivane$", "windowunmap"});
        game.CountLinesWith("", 1);
        watch("hidden");
    }
}
BENCHMARK(IdleScreens)->Iterations(1)->Unit(benchmark::kSecond);

/// The longest that any view of the gallery takes to build, with nothing drawn before. The scenes are built
/// behind the loading screen, so the slowest popup is what a player waits for.
void OpenEveryView(benchmark::State& state) {
    for (auto _ : state) {
        std::map<QString, double> longest;
        double slowestPopup = 0;
        Program gallery("brivane-gallery", {});
        while (const auto line = gallery.ReadLine()) {
            // view NAME MILLISECONDS ms LAYER
            const QStringList words = line->trimmed().split(' ');
            if (words.size() != 5 || words[0] != "view")
                continue;
            const double milliseconds = words[2].toDouble();
            longest[words[1]] = std::max(longest[words[1]], milliseconds);
            if (words[4] == "Popup")
                slowestPopup = std::max(slowestPopup, milliseconds);
        }

        std::multimap<double, QString, std::greater<>> slowestFirst;
        for (const auto& [view, milliseconds] : longest)
            slowestFirst.emplace(milliseconds, view);
        for (const auto& [milliseconds, view] : slowestFirst | std::views::take(8))
            state.counters[view.toStdString() + "_ms"] = milliseconds;
        state.counters["views"] = static_cast<double>(longest.size());
        state.counters["slowest_popup_ms"] = slowestPopup;
    }
}
BENCHMARK(OpenEveryView)->Iterations(1)->Unit(benchmark::kSecond);

/// Lets a window draw only a few frames a second of game time, so that hours of play take minutes.
class FrameThinner final : public QObject {
public:
    explicit FrameThinner(GameHarness& game) : scope_(game.GetServices().scheduler) {
        game.Window().installEventFilter(this);
        scope_.Every(
            0.5,
            [this, &game] {
                isDue_ = true;
                game.Window().update();
            },
            Clock::Real);
    }

private:
    bool eventFilter(QObject*, QEvent* event) override {
        return event->type() == QEvent::UpdateRequest && !std::exchange(isDue_, false);
    }

    bool isDue_ = true;
    Scope scope_;
};

void DismissPopups(GameHarness& game) {
    for (Screen* screen : std::vector(game.GetServices().screens.Active()))
        if (auto* popup = qobject_cast<ZLBasePopUp*>(screen))
            popup->Hide();
}

/// Levels 1 to 200 in one run: three real drops in each, then a shortcut to the win screen, and home.
void PlayTwoHundredLevels(benchmark::State& state) {
    for (auto _ : state) {
        GameHarness game;
        game.LaunchAtLevel(1);
        game.Window().show();
        game.Window().PrepareViews();
        const FrameThinner thinner(game);
        LevelPlayer player(game);
        for (int level = 1; level <= 200; ++level) {
            player.Start();
            for (int drop = 0; drop < 3 && !player.Level().game->IsLevelOver(); ++drop)
                player.Drop(drop * 2);
            player.WinAndGoHome();
            game.Step(4);
            DismissPopups(game);
            if (level == 20 || level % 50 == 0)
                state.counters["resident_MB_after_" + std::to_string(level)] = ResidentMegabytes(getpid());
        }
        state.counters["level_reached"] = game.GetServices().user.CurrentLevel();
        state.counters["resident_growth_percent"] =
            100 * (state.counters["resident_MB_after_200"] / state.counters["resident_MB_after_20"] - 1);
    }
}
BENCHMARK(PlayTwoHundredLevels)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace brivane
