#!/usr/bin/env python3
"""Tries each rule of lint.sh on a small tree of its own: one that the rule must refuse, one it must let through.

Each case is the files of a tree, by path, and whether the lint refuses it. The trees hold nothing but the case
and the module list, so that a case fails or passes by its own lines alone.
"""
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
LINT = ROOT / "tools" / "lint.sh"

REFUSED, PASSES = "refused", "passes"

QML_HEAD = "import QtQuick\n\nItem {\n    id: root\n"



def level_module(*features):
    """LevelModule.h, building the stage and then each (type, name) in turn."""
    members = "".join(f"    const std::unique_ptr<{type}> {name};\n" for type, name in features)
    return "struct LevelModule {\n    Scope scope;\n    LevelStage stage;\n" + members + "};\n"


# The framework's module, which holds the whole of Services.
FRAMEWORK_MODULE = {"src/framework/FrameworkModule.h": '#include "framework/Services.h"\n'}
WOBBLE = {
    "src/home/a/Wobble.qml": "import QtQuick\n\nRotationAnimation {\n    loops: Animation.Infinite\n    Sight.pauses: true\n}\n"
}
LEVEL_FEATURES = {
    "src/level/stage/LevelStage.h": "struct LevelStage {\n};\n",
    "src/level/board/BoardController.h": "class GameController;\n\nclass BoardController final : public QObject {\n};\n",
    "src/level/flow/GameController.h": '#include "level/board/BoardController.h"\n\n'
    + "class GameController final\n    : public QObject {\n};\n",
}
# A level built in its usual order: the stage, the lessons, the board, the flow.
LEVEL = {
    "src/level/LevelModule.h": level_module(
        ("TutorialManager", "tutorial"), ("BoardController", "board"), ("GameController", "game")
    ),
    **LEVEL_FEATURES,
    "src/level/tutorial/TutorialManager.h": "class TutorialManager {\n};\n",
}

# (what it tries, verdict, {path: text})
CASES = [
    # The direction of includes and imports.
    ("a path that climbs", REFUSED, {"src/level/board/A.cpp": '#include "../b/B.h"\n'}),
    ("a path from src", PASSES, {"src/level/board/A.cpp": '#include "level/b/B.h"\n'}),
    ("our header in angles", REFUSED, {"src/level/board/A.cpp": "#include <framework/ui/ViewModel.h>\n"}),
    ("Qt's header in angles", PASSES, {"src/level/board/A.cpp": "#include <QString>\n"}),
    ("an include of a module above", REFUSED, {"src/framework/ui/A.cpp": '#include "level/a/A.h"\n'}),
    ("an include of a module below", PASSES, {"src/level/board/A.cpp": '#include "framework/ui/ViewModel.h"\n'}),
    ("an import of a module above", REFUSED, {"src/framework/ui/A.qml": "import Brivane.Level\n"}),
    ("an import of a module below", PASSES, {"src/level/board/A.qml": "import Brivane.Framework\n"}),
    (
        "a library of a module above",
        REFUSED,
        {"src/framework/CMakeLists.txt": "brivane_add_module(framework brivane_level)\n"},
    ),
    ("a library of a module below", PASSES, {"src/level/CMakeLists.txt": "brivane_add_module(level brivane_store)\n"}),
    ("a folder imported by its path", REFUSED, {"src/level/board/A.qml": 'import "../../framework/kit"\n'}),
    ("a script imported by its path", REFUSED, {"src/level/board/A.js": '.import "B.js" as B\n'}),
    ("a folder imported in single quotes", REFUSED, {"src/level/board/A.qml": "import '../../framework/kit'\n"}),
    (
        "a resource's path that climbs",
        REFUSED,
        {"src/framework/ui/A.qml": 'import "qrc:/qml/Brivane/framework/../home"\n'},
    ),
    ("a resource imported by its path", PASSES, {"src/level/board/A.qml": 'import "qrc:/qml/Brivane/framework"\n'}),
    (
        "a file loaded by its path",
        REFUSED,
        {"src/framework/ui/A.qml": QML_HEAD + '    Loader { source: "../../home/hub/HomeScroller.qml" }\n}\n'},
    ),
    (
        "a file of a module above loaded as a resource",
        REFUSED,
        {"src/framework/ui/A.qml": QML_HEAD + '    Loader { source: "qrc:/qml/Brivane/home/hub/HomeScroller.qml" }\n}\n'},
    ),
    (
        "a file of a module below loaded as a resource",
        PASSES,
        {"src/home/a/A.qml": QML_HEAD + '    Loader { source: "qrc:/qml/Brivane/framework/kit/Panel.qml" }\n}\n'},
    ),
    ("the server outside app", REFUSED, {"src/store/a/A.cpp": '#include "server/GameServer.h"\n'}),
    ("the server in app", PASSES, {"src/app/A.cpp": '#include "server/GameServer.h"\n'}),
    # A feature takes what it uses.
    (
        "a feature that includes its module",
        REFUSED,
        {"src/store/StoreModule.h": "", "src/store/shop/A.cpp": '#include "store/StoreModule.h"\n'},
    ),
    (
        "the module that includes its own header",
        PASSES,
        {"src/store/StoreModule.h": "", "src/store/StoreModule.cpp": '#include "store/StoreModule.h"\n'},
    ),
    (
        "a feature that includes a module below",
        REFUSED,
        {"src/store/StoreModule.h": "", "src/home/daily/A.cpp": '#include "store/StoreModule.h"\n'},
    ),
    (
        "the events' assembling file that includes a module below",
        PASSES,
        {"src/store/StoreModule.h": "", "src/events/Progressions.cpp": '#include "store/StoreModule.h"\n'},
    ),
    (
        "a home feature that includes home",
        REFUSED,
        {"src/home/HomeModule.h": "", "src/home/daily/A.cpp": '#include "home/HomeModule.h"\n'},
    ),
    (
        "home's screen that includes home",
        REFUSED,
        {"src/home/HomeModule.h": "", "src/home/hub/UIHomeController.cpp": '#include "home/HomeModule.h"\n'},
    ),
    (
        "another file of home's screen that includes home",
        REFUSED,
        {"src/home/HomeModule.h": "", "src/home/hub/HomeButtons.cpp": '#include "home/HomeModule.h"\n'},
    ),
    (
        "the header of home's screen that includes home",
        REFUSED,
        {"src/home/HomeModule.h": "", "src/home/hub/UIHomeController.h": '#include "home/HomeModule.h"\n'},
    ),
    (
        "home's test panel that includes a module below",
        REFUSED,
        {"src/events/EventsModule.h": "", "src/home/cheat/HomeTestController.cpp": '#include "events/EventsModule.h"\n'},
    ),
    # Only the files that assemble a module take the whole of Services.
    (
        "a feature that includes all the services",
        REFUSED,
        {"src/store/shop/A.cpp": '#include "framework/Services.h"\n'},
    ),
    (
        "a module that includes all the services",
        PASSES,
        {"src/store/StoreModule.cpp": '#include "framework/Services.h"\n'},
    ),
    (
        "a feature that reaches all the services through the framework's module",
        REFUSED,
        {**FRAMEWORK_MODULE, "src/store/shop/A.cpp": '#include "framework/FrameworkModule.h"\n'},
    ),
    (
        "a feature that reaches all the services through a module that includes the framework's",
        REFUSED,
        {
            **FRAMEWORK_MODULE,
            "src/store/StoreModule.h": '#include "framework/FrameworkModule.h"\n',
            "src/home/daily/A.cpp": '#include "store/StoreModule.h"\n',
        },
    ),
    (
        "the game that builds the framework's module",
        PASSES,
        {**FRAMEWORK_MODULE, "src/app/Game.cpp": '#include "framework/FrameworkModule.h"\n'},
    ),
    (
        "a module that keeps all the services",
        REFUSED,
        {"src/level/LevelModule.h": "struct LevelModule {\n    Services& services;\n};\n"},
    ),
    (
        "a module that keeps the framework's module",
        REFUSED,
        {"src/social/SocialModule.h": "struct SocialModule {\n    FrameworkModule* framework = nullptr;\n};\n"},
    ),
    (
        "a module that keeps the part it reads",
        PASSES,
        {"src/level/LevelModule.h": "struct LevelModule {\n    explicit LevelModule(Services& services);\n"
         + "    AppEvents& app;\n};\n"},
    ),
    # Inside a module, a folder includes only those before it.
    (
        "a level feature that includes a later one",
        REFUSED,
        {**LEVEL, "src/level/board/A.cpp": '#include "level/flow/B.h"\n'},
    ),
    (
        "a level feature that includes the next",
        REFUSED,
        {**LEVEL, "src/level/stage/A.h": '#include "level/tutorial/B.h"\n'},
    ),
    (
        "a level feature that includes an earlier one",
        PASSES,
        {**LEVEL, "src/level/flow/A.cpp": '#include "level/board/B.h"\n'},
    ),
    ("a level folder out of the order", REFUSED, {**LEVEL, "src/level/extras/A.cpp": ""}),
    # Level's order is the one that LevelModule.h builds its features in; a forward declaration is no feature's
    # home, and a folder that holds none of them goes just before the first that includes it.
    (
        "a level module that builds a feature before one it follows",
        REFUSED,
        {
            "src/level/LevelModule.h": level_module(("GameController", "game"), ("BoardController", "board")),
            **LEVEL_FEATURES,
        },
    ),
    (
        "a level module in the order of its folders",
        PASSES,
        {
            "src/level/LevelModule.h": level_module(("BoardController", "board"), ("GameController", "game")),
            **LEVEL_FEATURES,
        },
    ),
    (
        "a level module that builds a folder's features apart",
        REFUSED,
        {
            **LEVEL,
            "src/level/LevelModule.h": level_module(
                ("BoardController", "board"), ("TutorialManager", "tutorial"), ("BoardScene", "scene")
            ),
            "src/level/board/BoardScene.h": "class BoardScene {\n};\n",
        },
    ),
    (
        "a level folder of no feature, used by a later one",
        PASSES,
        {
            **LEVEL,
            "src/level/boosters/A.h": '#include "level/board/BoardController.h"\n',
            "src/level/flow/B.cpp": '#include "level/boosters/A.h"\n',
        },
    ),
    (
        "a level folder of no feature that includes the one that uses it",
        REFUSED,
        {
            **LEVEL,
            "src/level/boosters/A.h": '#include "level/flow/GameController.h"\n',
            "src/level/flow/B.cpp": '#include "level/boosters/A.h"\n',
        },
    ),
    (
        "a framework folder that includes a later one",
        REFUSED,
        {"src/framework/config/A.cpp": '#include "framework/ui/B.h"\n'},
    ),
    (
        "a framework folder that includes an earlier one",
        PASSES,
        {"src/framework/ui/A.cpp": '#include "framework/config/B.h"\n'},
    ),
    ("a framework folder out of the order", REFUSED, {"src/framework/extras/A.h": ""}),
    ("a net folder that includes a later one", REFUSED, {"src/net/protocol/A.cpp": '#include "net/messages/B.h"\n'}),
    ("a net folder that includes an earlier one", PASSES, {"src/net/account/A.cpp": '#include "net/connection/B.h"\n'}),
    (
        "a server folder that includes a later one",
        REFUSED,
        {"src/server/world/A.cpp": '#include "server/requests/B.h"\n'},
    ),
    (
        "a server folder that includes an earlier one",
        PASSES,
        {"src/server/requests/A.cpp": '#include "server/world/B.h"\n'},
    ),
    (
        "a server folder that includes the server's own file",
        REFUSED,
        {"src/server/world/A.cpp": '#include "server/Door.h"\n'},
    ),
    (
        "the server's own file that includes a folder",
        PASSES,
        {"src/server/Door.cpp": '#include "server/world/World.h"\n'},
    ),
    # Any other module's folders include each other one way.
    (
        "home's folders that include each other in a ring",
        REFUSED,
        {
            "src/home/a/A.h": '#include "home/b/B.h"\n',
            "src/home/b/B.cpp": '#include "home/c/C.h"\n',
            "src/home/c/C.cpp": '#include "home/a/A.h"\n',
        },
    ),
    (
        "home's folders that include each other one way",
        PASSES,
        {
            "src/home/a/A.h": '#include "home/b/B.h"\n',
            "src/home/b/B.cpp": '#include "home/c/C.h"\n',
            "src/home/a/A.cpp": '#include "home/c/C.h"\n',
        },
    ),
    # Time.
    ("a clock outside app", REFUSED, {"src/level/board/A.cpp": "auto t = std::chrono::steady_clock::now();\n"}),
    ("a clock in platform", PASSES, {"src/platform/a/A.cpp": "auto t = std::chrono::steady_clock::now();\n"}),
    ("a QML timer", REFUSED, {"src/level/board/A.qml": QML_HEAD + "    Timer { interval: 5 }\n}\n"}),
    ("QML's date of now", REFUSED, {"src/home/a/A.qml": QML_HEAD + "    property var day: new Date()\n}\n"}),
    ("QML's date, bare", REFUSED, {"src/home/a/A.qml": QML_HEAD + "    property var day: new Date\n}\n"}),
    ("QML's date called", REFUSED, {"src/home/a/A.js": "function stamp() { return Date(); }\n"}),
    ("QML's clock by another name", REFUSED, {"src/home/a/A.js": "const now = Date.now;\n"}),
    (
        "a date that C++ hands QML",
        PASSES,
        {"src/home/a/A.qml": QML_HEAD + '    property string day: viewModel.endDate\n    property string d: "Date"\n}\n'},
    ),
    ("a loop run inside a feature", REFUSED, {"src/store/a/A.cpp": "QCoreApplication::processEvents();\n"}),
    ("a loop of a feature's own", REFUSED, {"src/store/a/A.cpp": "QEventLoop loop;\nloop.exec();\n"}),
    ("a device's stand-in that waits", PASSES, {"src/platform/a/A.cpp": "QEventLoop loop;\nloop.exec();\n"}),
    ("the app's loop", PASSES, {"src/app/main.cpp": "return QGuiApplication::exec();\n"}),
    ("a method called time", PASSES, {"src/level/board/A.cpp": "auto t = scheduler.time();\n"}),
    ("a C++ animation", REFUSED, {"src/level/board/A.cpp": "QPropertyAnimation animation;\n"}),
    ("the beat clock's animation", PASSES, {"src/framework/ui/UiBridge.cpp": "QPropertyAnimation animation;\n"}),
    ("a sleep in a test", REFUSED, {"tests/a/ATest.cpp": "QTest::qWait(5);\n"}),
    ("a QTRY_ in a test", REFUSED, {"tests/a/ATest.cpp": "QTRY_COMPARE(spy.count(), 1);\n"}),
    ("a spy's wait in a test", REFUSED, {"tests/a/ATest.cpp": "ASSERT_TRUE(spy.wait(100));\n"}),
    ("a spy's wait by name", REFUSED, {"tests/a/ATest.cpp": "auto wait = &QSignalSpy::wait;\n"}),
    ("a wait for a window", REFUSED, {"tests/a/ATest.cpp": "QVERIFY(QTest::qWaitForWindowExposed(&window));\n"}),
    ("a device's wait", REFUSED, {"tests/a/ATest.cpp": "ASSERT_TRUE(process.waitForFinished());\n"}),
    ("a spy that counts", PASSES, {"tests/a/ATest.cpp": "QSignalSpy spy(&o, &O::s);\nEXPECT_EQ(spy.count(), 1);\n"}),
    # Chance.
    ("Qt's 64-bit generator", REFUSED, {"src/events/a/A.cpp": "auto n = QRandomGenerator64::global()->generate();\n"}),
    ("Qt's generator", REFUSED, {"src/events/a/A.cpp": "auto n = QRandomGenerator::global()->generate();\n"}),
    ("a standard engine", REFUSED, {"src/events/a/A.cpp": "std::linear_congruential_engine<unsigned, 1, 2, 3> e;\n"}),
    ("a standard engine, bare", REFUSED, {"src/events/a/A.cpp": "mersenne_twister_engine<unsigned, 32> e;\n"}),
    ("a fresh identity", REFUSED, {"src/net/messages/A.cpp": "const auto tag = QUuid::createUuid();\n"}),
    ("C's random", REFUSED, {"src/net/messages/A.cpp": "const long n = random();\n"}),
    ("C's srandom", REFUSED, {"tests/a/ATest.cpp": "    srandom(1);\n"}),
    ("C's random in an index", REFUSED, {"src/net/messages/A.cpp": "const int n = faces[random() % 6];\n"}),
    ("C's random times a number", REFUSED, {"src/net/messages/A.cpp": "const long n = 2 * random();\n"}),
    (
        "the C library's other generators",
        REFUSED,
        {"src/net/messages/A.cpp": "const auto n = arc4random_uniform(6);\n"},
    ),
    ("a method named random", PASSES, {"src/net/messages/A.h": "Random& random();\nRandom* random(int seed);\n"}),
    ("QML's random", REFUSED, {"src/level/board/A.qml": QML_HEAD + "    x: Math.random()\n}\n"}),
    (
        "our seeded stream",
        PASSES,
        {"src/net/messages/A.cpp": "Random random(1);\nconst int n = services.random.Range(0, 9);\n"},
    ),
    ("the system seed in Random", PASSES, {"src/engine/Random.cpp": "std::random_device device;\n"}),
    (
        "a source named in a comment",
        PASSES,
        {"src/net/messages/A.cpp": "// Not QUuid::createUuid(), which no seed repeats.\n"},
    ),
    # The save.
    ("the raw store in a feature", REFUSED, {"src/home/a/A.cpp": "KeyValueStore& store;\n"}),
    ("the raw store in the save door", PASSES, {"src/framework/save/SaveLoadGameData.cpp": "KeyValueStore& store;\n"}),
    ("settings of their own", REFUSED, {"src/home/a/A.cpp": 'QSettings settings("brivane");\n'}),
    ("settings of a test's own", REFUSED, {"tests/a/ATest.cpp": 'QSettings settings("brivane");\n'}),
    ("Qt's own database", REFUSED, {"src/home/a/A.cpp": 'auto db = QSqlDatabase::addDatabase("QSQLITE");\n'}),
    (
        "QML's settings",
        REFUSED,
        {"src/home/a/A.qml": QML_HEAD + "    Settings {\n        property int n: 0\n    }\n}\n"},
    ),
    ("QML's database", REFUSED, {"src/home/a/A.js": 'const db = LocalStorage.openDatabaseSync("a", "1", "", 0);\n'}),
    ("a settings popup of our own", PASSES, {"src/home/a/A.qml": QML_HEAD + "    PopupSettings {\n    }\n}\n"}),
    ("a database of its own", REFUSED, {"src/framework/save/A.cpp": "sqlite3_open(path, &db);\n"}),
    ("the save's store", PASSES, {"src/platform/storage/KeyValueStore.cpp": "sqlite3_open(path, &db);\n"}),
    ("the server's database", PASSES, {"src/server/world/Database.cpp": "sqlite3_open(path, &db);\n"}),
    ("a test that reads save.db", PASSES, {"tests/a/ATest.cpp": "sqlite3_open(path, &db);\n"}),
    ("a pattern spelt in a feature", REFUSED, {"src/store/a/A.cpp": 'constexpr SavedKeys::Pattern<1> kKey{"A_%1"};\n'}),
    (
        "a pattern spelt through an alias",
        REFUSED,
        {"src/store/a/A.cpp": 'using P = SavedKeys::Pattern<0>;\nsave.SetInt(P{"ANY"}, 1);\n'},
    ),
    (
        "a pattern made from a key's type",
        REFUSED,
        {"src/store/a/A.cpp": 'using P = decltype(SavedKeys::kEventEndTime);\nsave.SetInt(P{"ANY_%1"}, 1);\n'},
    ),
    ("a pattern referred to", PASSES, {"src/store/a/A.h": "void Read(const SavedKeys::Pattern<0>& key);\n"}),
    (
        "a pattern spelt in SaveKey.h",
        PASSES,
        {"src/framework/save/SaveKey.h": 'inline constexpr Pattern<0> kKey{"KEY"};\n'},
    ),
    ("a file written by a feature", REFUSED, {"src/framework/save/A.cpp": "file.open(QIODevice::WriteOnly);\n"}),
    ("a file saved whole by a feature", REFUSED, {"src/home/a/A.cpp": "QSaveFile file(path);\n"}),
    ("a stream written by a feature", REFUSED, {"src/events/a/A.cpp": 'std::ofstream out("log.txt");\n'}),
    ("C's file written by a feature", REFUSED, {"src/events/a/A.cpp": 'FILE* out = fopen(path, "a+");\n'}),
    ("a picture saved by a feature", REFUSED, {"src/home/a/A.cpp": 'image.save("shot.png");\n'}),
    (
        "a picture saved by QML",
        REFUSED,
        {"src/home/a/A.qml": QML_HEAD + '    Component.onCompleted: grabToImage(r => r.saveToFile("a.png"))\n}\n'},
    ),
    ("the save's own door", PASSES, {"src/home/a/A.cpp": "save.SetInt(SaveKey::Coins, 1);\nsave.Save();\n"}),
    ("a file read by a feature", PASSES, {"src/framework/config/A.cpp": "file.open(QIODevice::ReadOnly);\n"}),
    ("C's file read by a feature", PASSES, {"src/events/a/A.cpp": 'FILE* in = fopen("a.txt", "r");\n'}),
    ("a file written by the platform", PASSES, {"src/platform/storage/A.cpp": "file.open(QIODevice::WriteOnly);\n"}),
    ("a file written by the server", PASSES, {"src/server/world/A.cpp": "open(path, O_RDWR | O_CREAT, 0600);\n"}),
    # Decoration.
    (
        "an endless animation that never pauses",
        REFUSED,
        {"src/home/a/A.qml": QML_HEAD + "    NumberAnimation on x {\n        loops: Animation.Infinite\n    }\n}\n"},
    ),
    (
        "an endless animation that pauses unseen",
        PASSES,
        {
            "src/home/a/A.qml": QML_HEAD
            + "    NumberAnimation on x {\n        loops: Animation.Infinite\n        Sight.pauses: true\n    }\n}\n"
        },
    ),
    (
        "an endless animation run on visible",
        REFUSED,
        {
            "src/home/a/A.qml": QML_HEAD
            + "    NumberAnimation on x {\n        running: root.visible\n        loops: Animation.Infinite\n"
            + "        Sight.pauses: true\n    }\n}\n"
        },
    ),
    (
        "a pause turned off",
        REFUSED,
        {"src/home/a/A.qml": QML_HEAD + "    NumberAnimation {\n        loops: 2\n        Sight.pauses: false\n    }\n}\n"},
    ),
    ("an animation that ends", PASSES, {"src/home/a/A.qml": QML_HEAD + "    NumberAnimation { loops: 3 }\n}\n"}),
    (
        "an endless component of ours run on visible",
        REFUSED,
        {**WOBBLE, "src/home/a/A.qml": QML_HEAD + "    Wobble on rotation {\n        running: root.visible\n    }\n}\n"},
    ),
    (
        "an endless component of ours",
        PASSES,
        {**WOBBLE, "src/home/a/A.qml": QML_HEAD + "    Wobble on rotation {\n        running: root.shaking\n    }\n}\n"},
    ),
    ("loops bound to an expression", REFUSED, {"src/home/a/A.qml": QML_HEAD + "    NumberAnimation { loops: n }\n}\n"}),
    (
        "a handler that restarts its animation",
        REFUSED,
        {"src/home/a/A.qml": QML_HEAD + "    NumberAnimation {\n        id: spin\n        onFinished: start()\n    }\n}\n"},
    ),
    (
        "a handler that restarts its animation by name",
        REFUSED,
        {"src/home/a/A.qml": QML_HEAD + "    NumberAnimation { id: spin; onFinished: spin.restart() }\n}\n"},
    ),
    (
        "a handler that runs its animation again",
        REFUSED,
        {"src/home/a/A.qml": QML_HEAD + "    NumberAnimation {\n        onStopped: { running = true }\n    }\n}\n"},
    ),
    (
        "a function that restarts its target from the next line",
        REFUSED,
        {
            "src/home/a/A.qml": QML_HEAD
            + "    NumberAnimation { id: spin }\n    Connections {\n        target: spin\n"
            + "        function onFinished()\n        {\n            spin.start()\n        }\n    }\n}\n"
        },
    ),
    (
        "a function that restarts a target it reaches through another",
        REFUSED,
        {
            "src/home/a/A.qml": QML_HEAD
            + "    Connections {\n        target: root.spin\n"
            + "        function onFinished() {\n            root.spin.start()\n        }\n    }\n}\n"
        },
    ),
    (
        "a part that starts its sequence again",
        REFUSED,
        {
            "src/home/a/A.qml": QML_HEAD
            + "    SequentialAnimation {\n        id: bob\n        NumberAnimation {\n"
            + "            onFinished: bob.start()\n        }\n    }\n}\n"
        },
    ),
    (
        "a sequence's script that starts it again",
        REFUSED,
        {
            "src/home/a/A.qml": QML_HEAD
            + "    SequentialAnimation {\n        id: bob\n        NumberAnimation {}\n"
            + "        ScriptAction { script: bob.restart() }\n    }\n}\n"
        },
    ),
    (
        "a sequence's script that starts another",
        PASSES,
        {
            "src/home/a/A.qml": QML_HEAD
            + "    NumberAnimation { id: fall }\n    SequentialAnimation {\n        id: rise\n        NumberAnimation {}\n"
            + "        ScriptAction { script: fall.start() }\n    }\n}\n"
        },
    ),
    (
        "a handler that hands on its animation's start",
        REFUSED,
        {"src/home/a/A.qml": QML_HEAD + "    NumberAnimation { id: spin; onFinished: Qt.callLater(spin.start) }\n}\n"},
    ),
    (
        "a handler that hands on another animation's start",
        PASSES,
        {"src/home/a/A.qml": QML_HEAD + "    NumberAnimation { id: rise; onFinished: Qt.callLater(fall.start) }\n}\n"},
    ),
    (
        "a handler that starts another animation, on one line",
        PASSES,
        {"src/home/a/A.qml": QML_HEAD + "    NumberAnimation { id: rise; onFinished: other.start() }\n}\n"},
    ),
    (
        "a function that restarts its target",
        REFUSED,
        {
            "src/home/a/A.qml": QML_HEAD
            + "    NumberAnimation { id: spin }\n    Connections {\n        target: spin\n"
            + "        function onFinished() {\n            spin.start()\n        }\n    }\n}\n"
        },
    ),
    (
        "a handler that starts another animation",
        PASSES,
        {
            "src/home/a/A.qml": QML_HEAD
            + "    NumberAnimation { id: fall }\n    NumberAnimation {\n        id: rise\n"
            + "        onFinished: fall.start()\n    }\n}\n"
        },
    ),
    (
        "a function that starts another animation",
        PASSES,
        {
            "src/home/a/A.qml": QML_HEAD
            + "    NumberAnimation { id: rise }\n    NumberAnimation { id: fall }\n    Connections {\n"
            + "        target: rise\n        function onFinished() {\n            fall.start()\n        }\n    }\n}\n"
        },
    ),
    (
        "a QML object built from text",
        REFUSED,
        {"src/home/a/A.qml": QML_HEAD + "    x: Qt.createQmlObject(t, root).x\n}\n"},
    ),
    ("a frame-driven item", REFUSED, {"src/home/a/A.qml": QML_HEAD + "    FrameAnimation { running: true }\n}\n"}),
]


MODULES = re.findall(r"^add_subdirectory\((\w+)\)", (ROOT / "src" / "CMakeLists.txt").read_text(), re.M)


def verdict(files):
    with tempfile.TemporaryDirectory() as folder:
        tree = pathlib.Path(folder)
        for part in ("tests", "bench", "fuzz", "tools", *(f"src/{module}" for module in MODULES)):
            (tree / part).mkdir(parents=True)
        shutil.copy(ROOT / "src" / "CMakeLists.txt", tree / "src")
        for path, text in files.items():
            (tree / path).parent.mkdir(parents=True, exist_ok=True)
            (tree / path).write_text(text, encoding="utf-8")
        run = subprocess.run([LINT, "--rules", tree], capture_output=True, text=True)
        if run.returncode not in (0, 1):
            return f"failed with {run.returncode}: {run.stderr.strip()}"
        return REFUSED if run.returncode else PASSES


wrong = [(what, expected, seen) for what, expected, files in CASES if (seen := verdict(files)) != expected]
for what, expected, seen in wrong:
    print(f"{what}: should be {expected}, is {seen}")
print(f"{len(CASES) - len(wrong)} of {len(CASES)} cases as expected")
sys.exit(bool(wrong))
