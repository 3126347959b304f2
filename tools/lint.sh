#!/usr/bin/env bash
# lint.sh BUILD_FOLDER  checks formatting, the direction of includes, and the QML.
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
each_source clang-format --dry-run -Werror

# A path that climbs out of its folder could reach any module unseen.
if grep -rnE '^#include "([^"]*/)?\.\./' src; then
    echo "An include names its file from src, without \"..\"." >&2
    exit 1
fi

modules=($(sed -n 's/^add_subdirectory(\(.*\))/\1/p' src/CMakeLists.txt))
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

# The module folders but those named, as "app|platform".
modules_but() {
    printf 'src/%s\n' "${modules[@]}" | grep -vxE "src/($1)"
}

# The game reaches the server only through net's socket, so app alone, which builds one in, may name it.
if grep -rnE '^#include "server/|\bbrivane_server\b' $(modules_but 'server|app'); then
    echo "Only app uses server; the rest of the game speaks to it through net." >&2
    exit 1
fi

# grep's hits less those in comments, which may name what they avoid.
grep_code() {
    grep -rnE "$@" | grep -vE '^[^:]+:[0-9]+:\s*(//|/?\*)'
}
# Time comes from the scheduler and the wall clock it is handed, so only app, which drives them, and platform,
# which holds the device's own services, may read a clock, start a timer or sleep. A chrono clock is caught by
# its name, since an alias hides its now(). C's time(), clock() and sleep() are caught where they are called,
# not where a method of that name is declared.
c_call='(\bstd::|(^|[^:[:alnum:]_])::|(^\s*|[=(,!?{;|+-]\s*|\breturn\s+))'
sleep_cpp='\bQThread::u?m?sleep|\bthis_thread::sleep_|\bwait_(for|until)\(|\b(usleep|nanosleep)\('
sleep_cpp+="|${c_call}sleep\\("
clock_cpp="$sleep_cpp|${c_call}(time|clock)\\("
clock_cpp+='|\b(gettimeofday|clock_gettime|timespec_get)\(|\b(system|steady|high_resolution|utc|tai|gps|file)_clock\b'
clock_cpp+='|\bQ(Basic|Chrono|Deadline|Elapsed)?Timer\b|\bQTimeLine\b|\bstartTimer\(|\bQ(Date|Time|DateTime)::current'
clock_qml='^\s*Timer\s*\{|\bDate\.now\(|\bnew Date\('
timed_modules=$(modules_but 'app|platform')
if grep_code "$clock_cpp" --include='*.cpp' --include='*.h' $timed_modules ||
    grep_code "$clock_qml" --include='*.qml' --include='*.js' $timed_modules; then
    echo "Only app and platform read a clock, start a timer or sleep; the rest ask the Scheduler or WallClock." >&2
    exit 1
fi
# Tests step the manual clock instead.
if grep_code "$sleep_cpp|\bQTest::q(Sleep|Wait|WaitFor)\(" tests; then
    echo "A test steps the clock and never sleeps." >&2
    exit 1
fi

# Endless decoration stands still while nobody sees it, so that a still screen draws nothing; slow decoration
# moves on AmbientTime instead.
if ! python3 - <<'END'
import pathlib
import sys

def indent(line):
    return len(line) - len(line.lstrip())

found = False
for path in sorted(pathlib.Path("src").rglob("*.qml")):
    lines = path.read_text(encoding="utf-8").splitlines()
    for number, line in enumerate(lines):
        if "Animation.Infinite" not in line or "Sight.pauses" in line or line.lstrip().startswith("//"):
            continue
        # The animation's own lines: those beside it, up to the braces that hold them.
        block = []
        for step in (-1, 1):
            other = number + step
            while 0 <= other < len(lines) and (not lines[other].strip() or indent(lines[other]) >= indent(line)):
                block.append(lines[other])
                other += step
        if not any("Sight.pauses" in other and indent(other) == indent(line) for other in block):
            print(f"{path}:{number + 1}: {line.strip()}")
            found = True
sys.exit(found)
END
then
    echo "An endless animation says Sight.pauses: true, or moves on AmbientTime." >&2
    exit 1
fi

# View models reach QML untyped, so qmllint cannot judge names and properties; the tests fail on those.
find "$1/qml" -name '*.qml' -print0 |
    xargs -0 -n 40 -P "$(nproc)" /usr/lib/qt6/bin/qmllint -I "$1/qml" \
        --unqualified disable --property disable --import disable --type disable --unused-imports disable \
        --required disable --signal disable --alias disable --deferred-property-id disable
