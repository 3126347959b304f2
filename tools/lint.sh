#!/usr/bin/env bash
# lint.sh BUILD_FOLDER  checks formatting, the direction of includes, and the QML.
# lint.sh --rules ROOT  checks only the rules between, on the tree at ROOT; tools/lint_test.py tries each on
#                       small trees of its own.
# lint.sh --format      formats the C++ in place.
set -euo pipefail
cd "$(dirname "$0")/.."

each_source() {
    find src tests tools bench fuzz \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 -n 60 -P "$(nproc)" "$@"
}

if [[ $1 == --format ]]; then
    each_source clang-format -i
    exit
fi
rules_only=false
if [[ $1 == --rules ]]; then
    rules_only=true
    cd "$2"
else
    each_source clang-format --dry-run -Werror
fi

# A path that climbs out of its folder could reach any module unseen.
if grep -rnE '^#include "([^"]*/)?\.\./' src; then
    echo "An include names its file from src, without \"..\"." >&2
    exit 1
fi

modules=($(sed -n 's/^add_subdirectory(\(.*\))/\1/p' src/CMakeLists.txt))
# Our own headers are named in quotes, so that the checks of direction below see every one.
if grep -rnE "^\s*#\s*include\s*<($(IFS='|'; echo "${modules[*]}")|support)/" src tests bench fuzz tools; then
    echo "Our own headers are included in quotes." >&2
    exit 1
fi
for ((i = 0; i + 1 < ${#modules[@]}; i++)); do
    above=$(IFS='|'; echo "${modules[*]:i+1}")
    # Includes, QML imports (our C++ items are under Brivane.Native.<Module>), QML files named by their
    # resource path, and the libraries linked.
    if grep -rniE "^(#include \"($above)/|import Brivane\.(Native\.)?($above)\b)|qrc:/qml/Brivane/($above)\b|\bbrivane_($above)\b" \
        "src/${modules[i]}"; then
        echo "The module ${modules[i]} uses only the modules below it, listed before it in src/CMakeLists.txt." >&2
        exit 1
    fi
done

# grep's hits less those in comments, which may name what they avoid.
grep_code() {
    grep -rnE "$@" | grep -vE '^[^:]+:[0-9]+:\s*(//|/?\*)'
}
# The module folders but those named, as "app|platform".
modules_but() {
    printf 'src/%s\n' "${modules[@]}" | grep -vxE "src/($1)"
}

# The game reaches the server only through net's socket, so app alone, which builds one in, may name it.
if grep -rnE '^#include "server/|\bbrivane_server\b' $(modules_but 'server|app'); then
    echo "Only app uses server; the rest of the game speaks to it through net." >&2
    exit 1
fi

# A feature takes the features it uses, and of another module the parts it reads, so that its includes show
# what it may touch; only the files that assemble a module from those below, and app, which builds them all,
# include a module's header.
# The files that assemble a module: its own, and the two that build the events; each rule closes the list with
# the files of app that it lets through.
assemblers='^src/([a-z]+/[A-Za-z]+Module\.(h|cpp)|events/(LiveEvents|Progressions)\.cpp'
for header in src/*/*Module.h; do
    [[ -e $header ]] || continue
    if grep -rnF "#include \"${header#src/}\"" src | grep -vE "$assemblers|app/[^:]+):"; then
        echo "A feature takes what it uses, and does not include ${header#src/}." >&2
        exit 1
    fi
done

# A feature takes by name the services it uses, so that its constructor says what it may touch. The whole of
# Services is for the framework's module, which fills it, and for the files that assemble a module from it:
# Game, which builds them all, among them. A header that includes it hands it on, as the framework's module's
# does, so whoever includes such a header is held to the same.
whole_services='framework/Services\.h'
while true; do
    grown=$({ echo framework/Services.h
        grep -rlE "^\s*#\s*include\s*\"($whole_services)\"" src --include='*.h' | sed 's|^src/||' || true; } |
        sort -u | sed 's/\./\\./g' | paste -sd '|')
    [[ $grown != "$whole_services" ]] || break
    whole_services=$grown
done
if grep -rnE "^\s*#\s*include\s*\"($whole_services)\"" src | grep -vE "$assemblers|app/(Game|GameWindow)\.cpp):"; then
    echo "A feature takes the services it uses by name; only a module's assembling files include" \
        "framework/Services.h, or a header that includes it." >&2
    exit 1
fi
# A module that kept the whole of Services, or the framework's module that holds it, would hand it to every
# module above that reaches the module, so it keeps only the parts it reads after it is built. The framework's
# module owns it.
if grep_code '^\s*(const\s+)?(Services|FrameworkModule)\s*(const\s*)?[&*]?\s*(const\s+)?[a-z_]\w*\s*(;|=|\{)' \
    --include='*.h' src |
    grep -vE '^src/framework/FrameworkModule\.h:'; then
    echo "A module hands each feature the parts of Services it uses, and keeps none of it whole." >&2
    exit 1
fi

# Inside a module, a folder includes only those below it, so that a feature's includes show what it may touch.
# A module's folders, from the bottom up, and where a new folder is given its place.
hold_order() {
    local module=$1 kept_in=$2 folder i later
    shift 2
    local folders=("$@")
    for folder in src/"$module"/*/; do
        [[ -d $folder ]] || continue
        folder=${folder%/}
        if [[ " ${folders[*]} " != *" ${folder##*/} "* ]]; then
            echo "$folder has no place in $module's order, which $kept_in." >&2
            exit 1
        fi
    done
    for ((i = 0; i + 1 < ${#folders[@]}; i++)); do
        later=$(IFS='|'; echo "${folders[*]:i+1}")
        if grep -rnE "^#include \"$module/($later)/" "src/$module/${folders[i]}" 2>/dev/null; then
            echo "A folder of $module includes only those before it in $module's order, which $kept_in." >&2
            exit 1
        fi
    done
}
# The framework's folders, from what all the others name (the art, the kinds of resource, configuration, text)
# through saved state and the player's, to the screens' base and what is shown on it.
hold_order framework "tools/lint.sh lists" art utils requests config text bus save user resources profile sound ui \
    kit pools notifications scenes widgets rewards effects
hold_order net "tools/lint.sh lists" protocol records connection messages account
hold_order server "tools/lint.sh lists" world requests
# The server's own files, the server itself and its clients, stand above both.
if grep -rnE '^#include "server/\w+\.h"' src/server/*/ 2>/dev/null; then
    echo "A folder of server includes none of the server's own files, which stand above its folders." >&2
    exit 1
fi

# Level's order is the one LevelModule.h builds its features in: a feature's folder is that of the header that
# defines its type, and a folder's features are built together. A folder that holds none of them is part of the
# feature that uses it, and takes its place just before the first folder that includes it.
if [[ -e src/level/LevelModule.h ]]; then
    level_folders=() last_folder= last_member=
    while read -r type member; do
        header=$(grep -lE "^(class|struct) $type\b[^;]*$" src/level/*/*.h 2>/dev/null | head -n 1) || true
        [[ -n $header ]] || continue
        folder=${header#src/level/}
        folder=${folder%%/*}
        if [[ $folder != "$last_folder" && " ${level_folders[*]} " == *" $folder "* ]]; then
            echo "src/level/LevelModule.h builds $member, of $folder, after $last_member: it builds a folder's" \
                "features together, from the bottom up." >&2
            exit 1
        fi
        [[ $folder == "$last_folder" ]] || level_folders+=("$folder")
        last_folder=$folder last_member="$member, of $folder"
    done < <(sed -nE 's/^\s*(const\s+)?(std::unique_ptr<)?([A-Za-z_]\w*)>?\s+([a-z]\w*);.*/\3 \4/p' src/level/LevelModule.h)
    placed=true
    while $placed; do
        placed=false
        for folder in src/level/*/; do
            [[ -d $folder ]] || continue
            folder=$(basename "$folder")
            [[ " ${level_folders[*]} " != *" $folder "* ]] || continue
            for i in "${!level_folders[@]}"; do
                if grep -rqE "^#include \"level/$folder/" "src/level/${level_folders[i]}"; then
                    level_folders=("${level_folders[@]:0:i}" "$folder" "${level_folders[@]:i}")
                    placed=true
                    break
                fi
            done
        done
    done
    hold_order level "src/level/LevelModule.h sets" "${level_folders[@]}"
fi

# Every other module's folders stand in some order too: no folder's includes lead, through the others, back to
# itself.
if ! MODULES="${modules[*]}" python3 - <<'END'
import os
import pathlib
import re
import sys

ordered = {"framework", "net", "server", "level"}
found = False
for module in os.environ["MODULES"].split():
    if module in ordered:
        continue
    root = pathlib.Path("src", module)
    arrows = {}
    for path in sorted(root.glob("*/**/*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        folder = path.relative_to(root).parts[0]
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines()):
            if (match := re.match(rf'#include "{module}/(\w+)/', line)) and match[1] != folder:
                arrows.setdefault(folder, {}).setdefault(match[1], f"{path}:{number + 1}: {line}")

    def back(start, folder, seen):
        """The includes that lead from folder back to start, if any do."""
        for later, line in sorted(arrows.get(folder, {}).items()):
            if later == start:
                return [line]
            if later not in seen:
                seen.add(later)
                if (path := back(start, later, seen)) is not None:
                    return [line, *path]
        return None

    for folder in sorted(arrows):
        if (loop := back(folder, folder, {folder})) is not None:
            print("\n".join(loop))
            found = True
            break
sys.exit(found)
END
then
    echo "A module's folders include each other one way only, so that each has a place below those that use it." >&2
    exit 1
fi

# Time comes from the scheduler and the wall clock it is handed, so only app, which drives them, and platform,
# which holds the device's own services, may read a clock, start a timer or sleep. A chrono clock is caught by
# its name, since an alias hides its now(). C's time(), clock() and sleep() are caught where they are called,
# not where a method of that name is declared: so `*`, `&`, `<` and `>` count as operators only with a space on
# each side, as in `Random& random()` they have none, and a `:` never, as it starts a list of members' values.
c_call='(\bstd::|(^|[^:[:alnum:]_])::|(^\s*|[]=(,!?{;|+%/^~[-]\s*|\s[*&<>]\s+|\breturn\s+))'
sleep_cpp='\bQThread::u?m?sleep|\bthis_thread::sleep_|\bwait_(for|until)\(|\b(usleep|nanosleep)\('
sleep_cpp+="|${c_call}sleep\\("
clock_cpp="$sleep_cpp|${c_call}(time|clock)\\("
clock_cpp+='|\b(gettimeofday|clock_gettime|timespec_get)\(|\b(system|steady|high_resolution|utc|tai|gps|file)_clock\b'
clock_cpp+='|\bQ(Basic|Chrono|Deadline|Elapsed)?Timer\b|\bQTimeLine\b|\bstartTimer\(|\bQ(Date|Time|DateTime)::current'
# A Timer is caught wherever it is made, also as the value of a property; a QML object built from text is
# refused outright, since its text could hold one. JavaScript's Date reads the device's clock however it is
# reached (new, called, now, or kept under another name), past the one a test moves, so QML names it nowhere
# and shows the dates and times that C++ hands it as text.
clock_qml='\bTimer\s*\{|(^|[^.[:alnum:]_"'"'"'])Date\b|\bcreateQmlObject\('
timed_modules=$(modules_but 'app|platform')
if grep_code "$clock_cpp" --include='*.cpp' --include='*.h' $timed_modules ||
    grep_code "$clock_qml" --include='*.qml' --include='*.js' $timed_modules; then
    echo "Only app and platform read a clock, start a timer or sleep; the rest ask the Scheduler or WallClock." >&2
    exit 1
fi
# A loop run inside another delivers sockets, input and Qt's timers in the middle of a frame, out of the
# scheduler's order and halfway through an action. The app runs the one loop; platform's stand-ins may wait on
# a service of the device.
event_loop='\bprocessEvents\b|\bQEventLoop\b|\bQ(Core|Gui)?Application::exec\b'
if grep_code "$event_loop" --include='*.cpp' --include='*.h' $timed_modules; then
    echo "Only app runs Qt's event loop; a feature waits on a Routine, a signal or a callback." >&2
    exit 1
fi
# Qt's animations run on its own clock, beside the scheduler's. The beat of slow decoration is the one that
# keeps QML's pace, for QML.
if grep_code '\bQ(Abstract|Property|Variant|Pause)Animation\b|\bQ(Sequential|Parallel)?AnimationGroup\b' \
    --include='*.cpp' --include='*.h' src | grep -vE '^src/framework/ui/UiBridge\.(h|cpp):'; then
    echo "A C++ animation is a Tween on the Scheduler." >&2
    exit 1
fi
# Chance comes from one seedable source, which alone may ask the system for a seed.
# The standard's engines are caught by name, bare too, as `using namespace std` leaves them.
chance='\bQRandomGenerator(64)?\b|\bQUuid::createUuid|\brandom_device\b|\bstd::\w+_engine\b'
chance+='|\b(mt19937(_64)?|minstd_rand0?|ranlux(24|48)(_base)?|knuth_b)\b'
chance+='|\b(default_random|linear_congruential|mersenne_twister|subtract_with_carry|discard_block|independent_bits|shuffle_order)_engine\b'
chance+="|${c_call}s?rand(om)?\\(|\\bMath\\.random\\("
# The C library's other sources, which no seed of ours repeats.
chance+='|\b(arc4random(_uniform|_buf)?|[delmnj]rand48|s?random_r|rand_r|getrandom|getentropy)\s*\('
if grep_code "$chance" --include='*.cpp' --include='*.h' --include='*.qml' --include='*.js' src tests bench fuzz |
    grep -vE '^src/engine/Random\.(h|cpp):'; then
    echo "Chance comes from engine/Random, seeded from outside." >&2
    exit 1
fi
# Features reach save.db through SaveLoadGameData, which takes only the keys of SaveKey.h. The raw store is its
# own, and the platform's stand-ins', which keep keys of their own.
if grep_code '\bKeyValueStore\b' --include='*.cpp' --include='*.h' $(modules_but 'app|platform') |
    grep -vE '^src/framework/save/(SaveLoadGameData|CacheDataUtils)\.(h|cpp):'; then
    echo "A feature reaches the save through SaveLoadGameData." >&2
    exit 1
fi
# Past the raw store, a file of settings or a database of its own would hold keys that no list knows. The
# server keeps its own database; a test may open save.db to read or damage it, but keeps no settings.
own_store='\bQSettings\b|\bQSql(Database|Query)\b'
if { grep_code "$own_store|\\bsqlite3_" --include='*.cpp' --include='*.h' src bench fuzz tools
    grep_code "$own_store" --include='*.cpp' --include='*.h' tests
    grep_code '^\s*import\s+(Qt\.labs\.settings|QtQuick\.LocalStorage)\b|\bSettings\s*\{|\bLocalStorage\s*\.' \
        --include='*.qml' --include='*.js' src
    true; } |
    grep -vE '^src/(platform/storage/KeyValueStore|server/world/Database)\.(h|cpp):'; then
    echo "Only the save's own store and the server's database keep settings or open a database." >&2
    exit 1
fi
# A file that the game writes is the player's, in the data folder that platform's storage keeps and locks, or
# the server's world; anywhere else it would be a store beside the save that no list of keys knows.
writes_file='\b(QIODevice(Base)?|QFile|OpenModeFlag)::(WriteOnly|ReadWrite|Append|Truncate|NewOnly)\b|\bQSaveFile\b'
writes_file+='|\b(basic_|w)?o?fstream\b|\bfopen\s*\([^;]*"(w|a|r[^"]*\+)[^"]*"\s*\)|\bfreopen\b'
writes_file+='|\bO_(WRONLY|RDWR|CREAT|APPEND|TRUNC)\b'
# Qt's pictures save themselves, and a file copies itself, by a lower-case name that none of ours uses.
writes_file+='|\bQImageWriter\b|(\.|->)save\s*\(|\bQFile::(copy|link)\b'
if grep_code "$writes_file" --include='*.cpp' --include='*.h' $(modules_but 'platform|server') ||
    grep_code '\bsaveToFile\s*\(' --include='*.qml' --include='*.js' src; then
    echo "Only platform and the server write files; a feature saves through SaveLoadGameData." >&2
    exit 1
fi
# A key pattern is spelt in SaveKey.h, where the list that the journeys check holds it too. Elsewhere one is
# only referred to, so that no alias, template argument or type taken from a key makes one from a text of its own.
if grep_code '\bPattern<[^<>]*>\s*([^&[:space:]]|$)|\bdecltype\s*\(\s*(::)?(brivane::)?SavedKeys::' \
    --include='*.cpp' --include='*.h' src |
    grep -vE '^src/framework/save/SaveKey\.h:'; then
    echo "A key pattern is spelt in SaveKey.h, beside the others, and only referred to elsewhere." >&2
    exit 1
fi
# Tests step the manual clock instead; a signal spy's wait, QTRY_, Qt's waits for a window and a device's
# waitFor... all wait on the real one.
if grep_code "$sleep_cpp|\bQTest::q(Sleep|Wait\w*)\(|\bQTRY_|\bQSignalSpy::wait\b|(\.|->)wait\s*\(|\bwaitFor[A-Z]\w*\s*\(" \
    tests; then
    echo "A test steps the clock and never sleeps or waits." >&2
    exit 1
fi

# A QML file imports our own modules by name, which the check of direction above sees; a folder named by its
# path could reach any module unseen. A resource's path passes, if it climbs nowhere.
if grep_code "^\\s*\\.?import\\s+[\"']" --include='*.qml' --include='*.js' src |
    grep -vE "^[^:]+:[0-9]+:\\s*\\.?import\\s+[\"']qrc:/(\\.?[^\"'.])*[\"']"; then
    echo "QML imports our modules by name, as Brivane.<Module>, never a folder by its path." >&2
    exit 1
fi
# So does a QML file loaded by its path, as a Loader's source.
if grep_code "[\"'][^\"']*\\.qml[\"']" --include='*.qml' --include='*.js' src |
    grep -vE "[\"']qrc:/(\\.?[^\"'.])*\\.qml[\"']"; then
    echo "QML uses our own components by name; a file loaded by its path is a resource's, and climbs nowhere." >&2
    exit 1
fi

# Endless decoration stands still while nobody sees it, so that a still screen draws nothing; slow decoration
# moves on AmbientTime instead. Sight.pauses is the one way an animation stands still unseen, so an endless one
# says it, and its `running` is left for what the animation is about rather than tied to `visible`.
if ! python3 - <<'END'
import pathlib
import re
import sys

def indent(line):
    return len(line) - len(line.lstrip())

def block_of(lines, number):
    """The animation's own lines: those beside the given one, up to the braces that hold them."""
    line = lines[number]
    block = [line]
    for step in (-1, 1):
        other = number + step
        while 0 <= other < len(lines) and (not lines[other].strip() or indent(lines[other]) >= indent(line)):
            if indent(lines[other]) == indent(line):
                block.append(lines[other])
            other += step
    return block

def handler_body(lines, number, start):
    """A handler's code: the rest of its line, or its braces and all that they hold, which may start on the next."""
    text = lines[number][start:]
    if not text.strip():
        number = next((other for other in range(number + 1, len(lines)) if lines[other].strip()), len(lines))
        text = lines[number] if number < len(lines) else ""
    if not text.lstrip().startswith("{"):
        return text
    depth, body = 0, []
    for line in [text, *lines[number + 1:]]:
        body.append(line)
        depth += line.count("{") - line.count("}")
        if depth <= 0:
            break
    return "\n".join(body)

# A `loops` bound to an expression could come to be endless unseen by this check, so it is a number or
# Animation.Infinite, written out.
loops = re.compile(r"\bloops\s*:\s*([^;}\n]*)")
endless = re.compile(r"^(Animation\.Infinite|-\d+)$")
pauses = re.compile(r"\bSight\.pauses\s*:\s*([^;}\n]*)")
# A handler that starts it again through a function of its own is beyond a look at the lines, and left to review.
# Starting another animation is no restart: a call names the one it starts, or none for the animation itself. A
# sequence's script, or a handler of one of its parts, that starts the sequence starts itself again too.
restart = re.compile(
    r"\bon(Finished|Stopped|RunningChanged)\s*:|\bfunction\s+on(Finished|Stopped|RunningChanged)\s*\([^)]*\)|\bscript\s*:"
)
# A start handed on to be called later, as `Qt.callLater(spin.start)`, starts it too.
starts = re.compile(r"(?:\b(\w+)\s*\.\s*)?\b(?:(?:start|restart)\s*[(,)]|running\s*=\s*true\b)")
# A target reached through another, as `root.spin`, is named by its last part, as a call to start it is.
names = re.compile(r"\b(?:id|target)\s*:\s*(?:\w+\s*\.\s*)*(\w+)")
ids = re.compile(r"\bid\s*:\s*(\w+)")

def holding_animations(lines, number):
    """The ids of the animations whose braces hold the given line."""
    found, level = set(), indent(lines[number])
    for other in range(number - 1, -1, -1):
        line = lines[other]
        if line.strip() and indent(line) < level:
            level = indent(line)
            child = next((below for below in range(other + 1, number + 1) if lines[below].strip()), number)
            if re.search(r"\b[A-Z]\w*Animation\b[^{]*\{", line):
                found.update(ids.findall(line + "\n" + "\n".join(block_of(lines, child))))
    return found

def restarts(lines, number, match):
    """Whether a handler starts its own animation: the one it is in, one that holds it, or a Connections' target."""
    line = lines[number]
    one_line = re.search(r"\w\s*\{", line[: match.start()])
    own = {"this", *names.findall(line if one_line else "\n".join(block_of(lines, number)))}
    own |= holding_animations(lines, number)
    return any(call[1] is None or call[1] in own for call in starts.finditer(handler_body(lines, number, match.end())))
# These draw every frame without an animation's pause; frame-by-frame work follows ui.frame, slow
# decoration AmbientTime.
unpaused = re.compile(r"\b(FrameAnimation|AnimatedSprite|SpriteSequence|AnimatedImage)\s*\{")

# Our own components that are an endless animation, as `Wobble on rotation { ... }`, so that their uses are held
# to the same.
sources = {path: path.read_text(encoding="utf-8").splitlines() for path in sorted(pathlib.Path("src").rglob("*.qml"))}
looping = set()
for path, lines in sources.items():
    root = next((number for number, line in enumerate(lines) if re.match(r"[A-Z]\w*\s*\{", line)), None)
    if root is not None and "Animation" in lines[root] and any(
        (match := loops.search(line)) and endless.match(match[1].strip()) and indent(line) == 4
        for line in lines[root + 1:]
    ):
        looping.add(path.stem)
uses = re.compile(r"\b(" + "|".join(sorted(looping)) + r")\b[^{]*\{") if looping else None

found = False
def refuse(path, number, line, why):
    global found
    print(f"{path}:{number + 1}: {line.strip()}\n    {why}")
    found = True

for path, lines in sources.items():
    for number, line in enumerate(lines):
        if line.lstrip().startswith("//"):
            continue
        if uses and (match := uses.search(line)) and re.search(
            r"\brunning\s*:[^;}\n]*\bvisible\b", handler_body(lines, number, match.end() - 1)
        ):
            refuse(path, number, line, "Sight.pauses alone stands an endless animation still unseen.")
        if (match := pauses.search(line)) and match[1].strip() != "true":
            refuse(path, number, line, "Sight.pauses is true, or absent from an animation that ends.")
        if match := loops.search(line):
            value = match[1].strip()
            if not re.fullmatch(r"\d+", value) and not endless.match(value):
                refuse(path, number, line, "loops is a number or Animation.Infinite, written out.")
            elif endless.match(value):
                block = line if "{" in line else "\n".join(block_of(lines, number))
                if not pauses.search(block):
                    refuse(path, number, line, "An endless animation says Sight.pauses: true, or moves on AmbientTime.")
                if re.search(r"\brunning\s*:[^;}\n]*\bvisible\b", block):
                    refuse(path, number, line, "Sight.pauses alone stands an endless animation still unseen.")
        if (match := restart.search(line)) and restarts(lines, number, match):
            refuse(path, number, line, "An animation that starts itself again is endless: it loops, and pauses by Sight.")
        if unpaused.search(line):
            refuse(path, number, line, "Decoration moves on AmbientTime, and work done each frame follows ui.frame.")
sys.exit(found)
END
then
    echo "Decoration stands still while nobody sees it (see \"Looks and data\" in docs/architecture.md)." >&2
    exit 1
fi

$rules_only && exit 0

# View models reach QML untyped, so qmllint cannot judge names and properties; the tests fail on those.
find "$1/qml" -name '*.qml' -print0 |
    xargs -0 -n 40 -P "$(nproc)" /usr/lib/qt6/bin/qmllint -I "$1/qml" \
        --unqualified disable --property disable --import disable --type disable --unused-imports disable \
        --required disable --signal disable --alias disable --deferred-property-id disable
