# The Wine environment of the build and the tests; source it, then call
# kv_wine_start before running Windows programs and kv_wine_stop afterwards
# (make kv_wine_stop the EXIT trap first: it also cleans up a failed start).
#
# A session is one display (Xvfb when DISPLAY is unset), the project's own
# prefix inside build/ (created once), and one persistent wineserver, so that
# each Windows program starts without paying for a new server.

KV_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

export WINEPREFIX="${KV_WINEPREFIX:-$KV_ROOT/build/wine}"
export WINEARCH=win32
export WINEDEBUG=-all
# No Mono or Gecko install prompts; no menu entries written into $HOME.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Wine takes its locale from the Unix one; the tests expect the same
# regional settings on every machine. UTF-8, so that a Windows file name
# of any language has a Unix name.
export LC_ALL=C.UTF-8

# Starts Xvfb on a free display when there is none.
kv_start_display() {
    [[ -n ${DISPLAY:-} ]] && return 0
    local numberFile
    numberFile=$(mktemp)
    # -displayfd picks a free display and reports its number once it accepts clients.
    # No standard handles of ours: a display left behind must not hold a
    # caller's output pipe open.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$numberFile" \
        </dev/null >/dev/null 2>&1 &
    KV_XVFB_PID=$!
    local tries=0
    while [[ ! -s $numberFile ]]; do
        if ! kill -0 "$KV_XVFB_PID" 2>/dev/null || ((++tries > 200)); then
            echo "wine-env: Xvfb did not start" >&2
            rm -f "$numberFile"
            return 1
        fi
        sleep 0.05
    done
    export DISPLAY=":$(tr -d '[:space:]' <"$numberFile")"
    rm -f "$numberFile"
}

# Creates the prefix unless a complete one exists. A lock keeps two sessions
# from creating it at once; the marker is written only after a full success,
# so an interrupted creation starts over.
kv_ensure_prefix() {
    local marker="$WINEPREFIX/.kv-prefix-ready"
    [[ -f $marker ]] && return 0
    mkdir -p "$(dirname "$WINEPREFIX")"
    (
        flock 9
        [[ -f $marker ]] && exit 0
        echo "wine-env: creating the Wine prefix $WINEPREFIX (once)" >&2
        wineserver -k 2>/dev/null || true
        rm -rf "$WINEPREFIX"
        wineboot --init >/dev/null 2>&1
        # A crashing program must end, not wait for someone to close a dialog.
        wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
            >/dev/null 2>&1
        # Without a window manager Wine waits for one on every hide or destroy
        # of a managed window; unmanaged windows skip that wait.
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
        # The registry is on disk only once the server has ended.
        wineserver -w
        [[ -f $WINEPREFIX/system.reg ]] || { echo "wine-env: wineboot failed" >&2; exit 1; }
        touch "$marker"
    ) 9>"$WINEPREFIX.lock"
}

# Debian's Wine looks for its own fonts (fonts-wine: Marlett, which draws the
# caption buttons, Tahoma, MS Sans Serif) under a path it cannot open, but it
# reads the prefix's font folder: that folder links to them. Also done for a
# prefix made before the fonts were installed.
kv_link_wine_fonts() {
    local source=/usr/share/wine/fonts target=$WINEPREFIX/drive_c/windows/Fonts
    [[ -d $source && -d $target && ! -e $target/marlett.ttf ]] || return 0
    ln -sf "$source"/* "$target"/
}

# Sessions on the prefix register in a folder; the last one to end stops the
# server. (A lock held for the whole session would be inherited by Wine's
# background processes and outlive it.)
kv_sessions() {
    local folder="$WINEPREFIX.sessions"
    mkdir -p "$folder"
    (
        flock 9
        case $1 in
        join) touch "$folder/$2" ;;
        leave)
            rm -f "$folder/$2"
            local entry
            for entry in "$folder"/*; do
                [[ -e $entry ]] || continue
                kill -0 "${entry##*/}" 2>/dev/null || rm -f "$entry"
            done
            # Whether the server should stop: no session is left.
            [[ -z $(ls -A "$folder") ]]
            ;;
        esac
    ) 9>"$folder.lock"
}

# Runs in the background for a session: should the session be killed before
# its EXIT trap could run, this ends what it started.
kv_watch_session() {
    local session=$1
    while kill -0 "$session" 2>/dev/null; do sleep 2; done
    if kv_sessions leave "$session"; then wineserver -k; fi
    [[ -n ${KV_XVFB_PID:-} ]] && kill "$KV_XVFB_PID"
}

kv_wine_start() {
    # A nested call (a test run inside `make test`'s session) uses the outer session.
    [[ -n ${KV_WINE_SESSION:-} ]] && return 0
    # Set first, so that kv_wine_stop also cleans up after a failed start.
    export KV_WINE_SESSION=$BASHPID
    kv_start_display || return 1
    kv_watch_session "$KV_WINE_SESSION" </dev/null >/dev/null 2>&1 &
    KV_WATCHDOG_PID=$!
    kv_ensure_prefix || return 1
    kv_link_wine_fonts
    kv_sessions join "$KV_WINE_SESSION"
    # Fails harmlessly when another session's server is already running.
    wineserver -p </dev/null >/dev/null 2>&1 || true
    # The first program starts Wine's background services, which keep its
    # standard handles: let that be one whose handles lead nowhere, or a
    # caller reading a program's output (ctest) would wait for them forever.
    wine cmd.exe /c exit </dev/null >/dev/null 2>&1 || true
}

kv_wine_stop() {
    [[ ${KV_WINE_SESSION:-} == "$BASHPID" ]] || return 0
    if [[ -n ${KV_WATCHDOG_PID:-} ]]; then
        kill "$KV_WATCHDOG_PID" 2>/dev/null || true
        wait "$KV_WATCHDOG_PID" 2>/dev/null || true
        unset KV_WATCHDOG_PID
    fi
    if kv_sessions leave "$KV_WINE_SESSION"; then
        wineserver -k 2>/dev/null || true
        wineserver -w 2>/dev/null || true
    fi
    if [[ -n ${KV_XVFB_PID:-} ]]; then
        kill "$KV_XVFB_PID" 2>/dev/null || true
        wait "$KV_XVFB_PID" 2>/dev/null || true
        unset KV_XVFB_PID
        unset DISPLAY
    fi
    unset KV_WINE_SESSION
}
