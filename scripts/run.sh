#!/usr/bin/env bash
# Prints the report for the present moment.
set -euo pipefail
cd "$(dirname "$0")/.."
exec build/default/src/cli/tovrel-cli
