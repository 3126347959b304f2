#!/usr/bin/env bash
# Installs whichever of the packages in a list (packages.txt unless another is named) are missing.
set -euo pipefail

missing=()
for package in $(sed 's/#.*//' "${1:-$(dirname "$0")/packages.txt}"); do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing missing packages: ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
