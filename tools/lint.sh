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
        echo "The module ${modules[i]} may use only those listed before it in src/CMakeLists.txt." >&2
        exit 1
    fi
done

# View models reach QML untyped, so qmllint cannot judge names and properties; the tests fail on those.
find "$1/qml" -name '*.qml' -print0 |
    xargs -0 -n 40 -P "$(nproc)" /usr/lib/qt6/bin/qmllint -I "$1/qml" \
        --unqualified disable --property disable --import disable --type disable --unused-imports disable \
        --required disable --signal disable --alias disable --deferred-property-id disable
