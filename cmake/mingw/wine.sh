#!/usr/bin/env bash
# wine.sh COMMAND...: runs a command that starts Windows programs, with a Wine prefix of the project's own, and ends
# whatever is still running in that prefix afterwards. It needs a display.

source "$(dirname "$0")/../../scripts/lib/common.sh"

# Without GLX on the display, JUCE finds no monitor to time its repaints by. Without this font family, text in JUCE's
# default font is blank.
install_packages wine wine64 libgl1 libgl1-mesa-dri libglx-mesa0 ttf-bitstream-vera

export WINEPREFIX=$root/build/wine WINEARCH=win64 WINEDEBUG=-all

# No offers to download .NET or a browser, no entries in the user's menus, and no debugger to wait after a crash.
export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe,winedbg.exe=d'

stop_wine()
{
    wineserver --kill || true
    wineserver --wait
}

mkdir -p "$WINEPREFIX"
trap stop_wine EXIT

# One server for all tests, or each would wait for Wine to start.
wineserver --persistent
timeout 300 wineboot --init > "$WINEPREFIX.log" 2>&1 < /dev/null || fail "Wine did not start; see $WINEPREFIX.log"

# The display has no window manager, for whose answer Wine would wait two seconds whenever a window closes.
quietly "configure Wine" wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f

"$@"
