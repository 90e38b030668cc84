#!/usr/bin/env bash
# Installs what is missing, builds, and starts KestrumWin7 (or KestrumBrace7
# with "brace" as the first argument), passing on the remaining arguments.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"
program=KestrumWin7
if [[ "${1:-}" == "brace" ]]; then
  program=KestrumBrace7
  shift
fi
kestrum_build >/dev/null
exec "$BUILD_DIR/bin/$program" "$@"
