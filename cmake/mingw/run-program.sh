#!/usr/bin/env bash
# How CTest runs a Windows program. Wine starts its desktop process from whichever program needs it first, and that
# process would keep CTest's pipe open long after the test has ended. So the output goes through a file.

output=$(mktemp)
trap 'cat "$output"; rm "$output"' EXIT

# Shorter than CTest's time limit, so that a test that hangs still shows its output.
timeout 170 wine "$@" > "$output" 2>&1 < /dev/null
