#!/usr/bin/env bash
# Runs every benchmark figure and rewrites bench/RESULTS.md.
#
#   bench/run.sh                 build (build-bench/, RelWithDebInfo) and run everything
#   bench/run.sh --bin DIR       use benchmarks already built in DIR (a build's bench/ folder)
#   bench/run.sh --smoke         tiny sizes, RESULTS.md untouched: only shows that all still run
#   bench/run.sh --notes         nothing run: RESULTS.md's notes part taken again from NOTES.md
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/.." && pwd)"
smoke=0
bin=""
while [ $# -gt 0 ]; do
  case "$1" in
    --smoke) smoke=1 ;;
    --bin) bin="$2"; shift ;;
    --notes)
      # the tables stay those of the last run; everything from the notes' heading on is replaced
      kopf="$(sed -n '1p' "$here/NOTES.md")"
      [ -f "$here/RESULTS.md" ] && grep -qxF "$kopf" "$here/RESULTS.md" || { echo "no notes part in RESULTS.md" >&2; exit 1; }
      nowy="$(mktemp "$here/RESULTS.md.XXXXXX")"
      { sed "/^$(printf '%s' "$kopf" | sed 's/[][\/.*^$]/\\&/g')\$/,\$d" "$here/RESULTS.md"; cat "$here/NOTES.md"; } >"$nowy"
      chmod 644 "$nowy"
      mv "$nowy" "$here/RESULTS.md"
      exit 0 ;;
    *) echo "usage: $0 [--smoke] [--bin DIR] [--notes]" >&2; exit 2 ;;
  esac
  shift
done

if [ -z "$bin" ]; then
  cmake -S "$root" -B "$root/build-bench" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  targets=(bench_lacza bench_pobieranie bench_flota bench_monitor bench_store bench_metryki odczyt_libmodbus budzenie pusty pusty_qt vantrel-sim vantrel-cli vantrel-monitor)
  [ -f "$here/bench_pliki.cpp" ] && targets+=(bench_pliki)
  cmake --build "$root/build-bench" --target "${targets[@]}"
  bin="$root/build-bench/bench"
fi
sim="$bin/../tools/sim/vantrel-sim"
cli="$bin/../tools/cli/vantrel-cli"

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
export VANTREL_BENCH_OUT="$out"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
[ "$smoke" = 1 ] && export VANTREL_BENCH_SMOKE=1

failed=0
passed=0
step() { # name, command...
  local name="$1"; shift
  echo "== $name" >&2
  if "$@" >"$out/$name.log" 2>&1; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $name" >&2
    tail -20 "$out/$name.log" >&2
  fi
}

# A benchmark run in process several times, each run's rows apart, merged into one row each
# (every number min / median / max of the runs): runs name figure... -- command...
if [ "$smoke" = 1 ]; then powtorzen=1; else powtorzen=3; fi
runs() {
  local name="$1" figs=() r f; shift
  while [ "$1" != -- ]; do figs+=("$1"); shift; done
  shift
  for r in $(seq 1 "$powtorzen"); do
    VANTREL_BENCH_OUT="$out/run-$name-$r" step "$name-$r" "$@"
  done
  for f in "${figs[@]}"; do
    local pliki=()
    for r in $(seq 1 "$powtorzen"); do
      [ -f "$out/run-$name-$r/$f" ] && pliki+=("$out/run-$name-$r/$f")
    done
    [ ${#pliki[@]} -gt 0 ] && awk -f "$here/summarise.awk" "${pliki[@]}" >"$out/$f"
  done
  return 0
}

# Figures 1 and 2: Google Benchmark binaries, three runs one after another.
runs lacza fig1.md fig2.md -- "$bin/bench_lacza"
# Figure 1 on the emulated wire: the same masters on the simulator's timed line (its own rounds).
runs przewod fig1w.md -- "$bin/bench_pobieranie" --benchmark_filter=PrzewodVsLibmodbus

# Figure 3: each row (a set at a rate) in its own process, all at once: they spend their time
# waiting for the emulated line, each alternating its own floor and download round by round.
pobierz() {
  local testy=() t i=0 pids=() ok=0
  mapfile -t testy < <("$bin/bench_pobieranie" --benchmark_list_tests=true 2>/dev/null | grep '^BM_Pobieranie/')
  if [ ${#testy[@]} = 0 ]; then
    echo "no rows from bench_pobieranie" >&2
    return 1
  fi
  for t in "${testy[@]}"; do
    i=$((i + 1))
    mkdir -p "$out/pob-$i"
    VANTREL_BENCH_OUT="$out/pob-$i" "$bin/bench_pobieranie" --benchmark_filter="^${t}\$" \
      --benchmark_out="$out/pob-$i/pobieranie.json" --benchmark_out_format=json >"$out/pob-$i/log" 2>&1 &
    pids+=($!)
  done
  for t in "${pids[@]}"; do wait "$t" || ok=1; done
  for t in $(seq 1 "$i"); do
    cat "$out/pob-$t/log"
    [ -f "$out/pob-$t/fig3.md" ] && cat "$out/pob-$t/fig3.md" >>"$out/fig3.md"
  done
  return "$ok"
}
step pobieranie pobierz

# Figure 4: one process per fleet, headless and with the windows open; three rounds, the fleets
# alternating within each, summarised as min / median / max.
if [ "$smoke" = 1 ]; then
  floty=("2 1 100"); sekund=1; rundy=1
else
  floty=("10 5 1000" "10 5 100" "50 10 1000" "50 10 100" "200 20 1000" "200 20 100" "500 50 1000")
  sekund=8; rundy=3
fi
ekran="offscreen"
okna() {
  if [ "$ekran" = xvfb ]; then
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1080x24" "$@"
  else
    "$@"
  fi
}
if [ "$smoke" = 0 ] && command -v xvfb-run >/dev/null; then ekran="xvfb"; fi
for r in $(seq 1 "$rundy"); do
  for f in "${floty[@]}"; do
    set -- $f
    step "flota-$1-$3-$r" "$bin/bench_flota" --sim "$sim" --supplies "$1" --converters "$2" --period "$3" --seconds "$sekund"
    step "flota-okna-$1-$3-$r" okna "$bin/bench_flota" --sim "$sim" --supplies "$1" --converters "$2" --period "$3" --seconds "$sekund" --windows
  done
  if [ "$smoke" = 1 ]; then program=(2 1); else program=(500 50); fi
  step "program-${program[0]}-$r" okna "$bin/bench_flota" --sim "$sim" --supplies "${program[0]}" --converters "${program[1]}" --period 1000 --program
  step "overview-${program[0]}-$r" okna "$bin/bench_flota" --sim "$sim" --supplies "${program[0]}" --converters "${program[1]}" --period 1000 --seconds "$sekund" --overview
done
if [ -f "$out/fig4.raw" ]; then
  "$bin/bench_flota" --summary "$out/fig4.raw" >"$out/fig4.md"
  "$bin/bench_flota" --summary "$out/fig4.raw" --program >"$out/fig4p.md"
  "$bin/bench_flota" --summary "$out/fig4.raw" --overview >"$out/fig4o.md"
fi

# Figure 6: the monitor on a large fleet, three runs.
mon="$bin/../tools/monitor/vantrel-monitor"
if [ -x "$bin/bench_monitor" ] && [ -x "$mon" ]; then
  if [ "$smoke" = 1 ]; then
    step monitor "$bin/bench_monitor" --sim "$sim" --monitor "$mon" --supplies 4 --converters 2 --period 1 --seconds 1 --runs 1
  else
    step monitor "$bin/bench_monitor" --sim "$sim" --monitor "$mon" --supplies 1000 --converters 50 --period 1 --seconds 20 --runs 3
  fi
fi

# What a thread wake-up costs on this machine (context for figures 1, 2 and 6).
if [ -x "$bin/budzenie" ]; then
  if [ "$smoke" = 1 ]; then wake=200; else wake=20000; fi
  runs budzenie fig6b.md -- bash -c 'mkdir -p "$VANTREL_BENCH_OUT" && "$0" "$1" >"$VANTREL_BENCH_OUT/fig6b.md"' "$bin/budzenie" "$wake"
fi

# The monitor's Prometheus exposition.
if [ -x "$bin/bench_metryki" ]; then
  runs metryki fig6m.md -- "$bin/bench_metryki"
fi

# Figure 5 once its binary exists.
if [ -x "$bin/bench_pliki" ]; then
  runs pliki fig5.md -- "$bin/bench_pliki"
fi

# Figure 7: the history store.
if [ -x "$bin/bench_store" ]; then
  runs store fig7.md -- "$bin/bench_store" --cli "$cli"
fi

# Figure 8: vantrel-cli as a one-shot program. A read of 51 input registers on the simulator's
# pseudo-terminal against a one-shot libmodbus program doing the same read, alternating, each
# timed as a whole process from the shell (no fork of ours inside the interval); --version
# alone beside them. Three rounds; the ratio is taken per round from the medians.
jednorazowy() {
  local simlog="$out/sim8.txt" pty="" i r
  "$sim" --tcp 0 --reply-ms 0 --baud 0 </dev/null >"$simlog" 2>&1 &
  local simpid=$!
  for i in $(seq 1 100); do
    pty="$(sed -n 's/^line C: pty \([^ ]*\).*/\1/p' "$simlog")"
    [ -n "$pty" ] && break
    sleep 0.05
  done
  if [ -z "$pty" ]; then
    kill "$simpid"; wait "$simpid" 2>/dev/null || true
    echo "no pseudo-terminal from the simulator" >&2
    return 1
  fi
  local par rundy8
  if [ "$smoke" = 1 ]; then par=2; rundy8=1; else par=10; rundy8=3; fi
  local ok=0
  (
    export HOME="$out/home8" XDG_CONFIG_HOME="$out/home8/.config" XDG_DATA_HOME="$out/home8/.local/share"
    mkdir -p "$XDG_CONFIG_HOME"
    czas() { # kind round command...: wall time in us appended to $out/fig8.raw
      local rodzaj="$1" runda="$2" t0 t1; shift 2
      t0=$EPOCHREALTIME
      "$@" >/dev/null || return 1
      t1=$EPOCHREALTIME
      echo "$rodzaj $runda $(( 10#${t1/./} - 10#${t0/./} ))" >>"$out/fig8.raw"
    }
    cli8() { czas cli "$1" "$cli" read --device "$pty" --baud 115200 --parity none --retries 0 --address 1 --input 0 51; }
    lib8() { czas lib "$1" "$bin/odczyt_libmodbus" "$pty" 115200 1 0 51; }
    # the start-up floors: any program, and any program on QtCore
    pusty8() { czas pusty "$1" "$bin/pusty"; czas qt "$1" "$bin/pusty_qt"; }
    for r in $(seq 1 "$rundy8"); do
      for i in $(seq 1 "$par"); do
        if [ $((i % 2)) = 1 ]; then
          cli8 "$r" || exit 1
          lib8 "$r" || exit 1
        else
          lib8 "$r" || exit 1
          cli8 "$r" || exit 1
        fi
        czas wersja "$r" "$cli" --version || exit 1
        pusty8 "$r" || exit 1
      done
    done
  ) || ok=1
  kill "$simpid"; wait "$simpid" 2>/dev/null || true
  [ "$ok" = 0 ] || return 1
  awk -v rundy="$rundy8" '
    function med(a, n,   i, j, t) { # sorts a[1..n] in place, returns the median
      for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
      return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    { n[$1]++; v[$1, n[$1]] = $3; m[$1, $2]++; w[$1, $2, m[$1, $2]] = $3 }
    END {
      split("cli lib wersja qt pusty", rodzaje, " ")
      nazwa["cli"] = "vantrel-cli read 51 registers"; nazwa["lib"] = "libmodbus one-shot read 51 registers"
      nazwa["wersja"] = "vantrel-cli --version"
      nazwa["qt"] = "floor: a program linked to QtCore that starts and exits (`pusty_qt`)"
      nazwa["pusty"] = "floor: a C program that starts and exits (`pusty`)"
      for (k = 1; k <= 5; k++) {
        r = rodzaje[k]; c = n[r]
        for (i = 1; i <= c; i++) a[i] = v[r, i]
        md = med(a, c)
        printf "| %s | %d | %.1f | %.1f | %.1f | |\n", nazwa[r], c, a[1] / 1000, md / 1000, a[c] / 1000
      }
      wszystkie = 1
      for (q = 1; q <= rundy; q++) {
        c = m["cli", q]; for (i = 1; i <= c; i++) a[i] = w["cli", q, i]; mc = med(a, c)
        c = m["lib", q]; for (i = 1; i <= c; i++) a[i] = w["lib", q, i]; ml = med(a, c)
        s[q] = mc / ml; if (s[q] > 2.0) wszystkie = 0
      }
      for (q = 1; q <= rundy; q++) b[q] = s[q]
      ms = med(b, rundy)
      printf "| read: vantrel-cli / libmodbus, per round (min / median / max of %d) | %d | %.2f | %.2f | %.2f | <= 2: %s |\n", rundy, rundy, b[1], ms, b[rundy], wszystkie ? "met" : "**short**"
    }' "$out/fig8.raw" >"$out/fig8.md"
}
if [ -x "$bin/odczyt_libmodbus" ] && [ -x "$bin/pusty" ] && [ -x "$bin/pusty_qt" ] && [ -x "$cli" ] && [ -x "$sim" ]; then
  step jednorazowy jednorazowy
fi

if [ "$smoke" = 1 ]; then
  echo "bench smoke: $passed passed, $failed failed"
  [ "$failed" = 0 ]
  exit
fi

rows() { [ -f "$out/$1" ] && cat "$out/$1" || echo "| (no figures: see the run's log) |"; }
trzy="Three runs of the benchmark one after another; each number that differs between them is
min / median / max over the runs, column by column; a goal is met only when every run meets it."
cpu="$(grep -m1 'model name' /proc/cpuinfo | sed 's/.*: //')"
mem="$(awk '/MemTotal/ {printf "%.1f GiB", $2 / 1048576}' /proc/meminfo)"
commit="$(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo '?')"
{
  cat <<EOF
# Benchmark results

Written by \`bench/run.sh\` on $(date -u '+%Y-%m-%d %H:%M UTC') at commit $commit; do not edit by
hand (the notes at the end come from \`bench/NOTES.md\`).

Machine: $(nproc) cores ($cpu), $mem of memory, $(uname -sr); load average at the end
$(cut -d' ' -f1-3 /proc/loadavg). Build: RelWithDebInfo (-O2 -g). Windows of figure 4: $ekran.

Figures are ratios of two sides measured in the same run, batches alternating, wherever a peer or
a limit exists; the absolute times are context only and depend on the machine and its load.

## 1. Serial link against libmodbus

One libmodbus RTU slave (the serial tests' helper) behind a pseudo-terminal; the same number of
reads of input registers 0.. done by Vantrel's own master (device queue, link thread, callback on
the main thread; each callback queues the next read) and by a libmodbus RTU master loop
(\`modbus_read_input_registers\`). Batches alternate, each side opening the port for its batch
(the port is held exclusively); the first read of a batch is not timed. A pty has no line timing,
so the figure is the software between two requests: the link's own cost per request is the
difference of the two us/req columns. Goal: at most 20 us a request above libmodbus.
${trzy}

| registers | batches x reads | Vantrel req/s | libmodbus req/s | ratio | Vantrel us/req | libmodbus us/req | above libmodbus, us | goal (<= 20 us) |
|---|---|---|---|---|---|---|---|---|
$(rows fig1.md)

The same two masters on an emulated line instead of a bare pty: the simulator (in process, one
EMBER at address 1, device reply time 0) on a pseudo-terminal timing the line as 115200 8E1
(each frame its bytes' wire time and the 3.5-character silence after it, replies handed over on
a timerfd schedule). Vantrel's master (parity none, two stop bits: the same 11-bit character; a
pty keeps no parity and the link refuses one it does not keep) and a libmodbus RTU master
(115200 'E' 8 1, response time-out 1 s) read the same input registers back to back in batches,
each side opening the port for its batch, the line drained between batches; three rounds in a
run, Vantrel first in the odd ones. The ratio is Vantrel's rate over libmodbus's, taken per
round (the lowest, median and highest round of a run); rates, turn-around and the rest are the
run's medians; the wire limit is one exchange with its two silences. Turn-around: from a
reply's hand-over to the next request's first byte; beyond the silence: the part of it the line
waited for the master (mean an exchange, and the longest single one of any round); late: a
reply's hand-over after its planned time (all stamped by the simulator; each batch's figures are
in the log). Goal: ratio >= 0.995 in every round. ${trzy}

| registers | rounds x reads | Vantrel req/s | libmodbus req/s | wire limit req/s | ratio, lowest round | ratio, median round | ratio, highest round | turn-around us, Vantrel | turn-around us, libmodbus | beyond the silence us, Vantrel | beyond the silence us, libmodbus | longest beyond ms, Vantrel | longest beyond ms, libmodbus | reply late us | load | goal (>= 0.995) |
|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|
$(rows fig1w.md)

## 2. TCP link against the raw round trip

The embedded simulator (\`vantrel_sim\`) with two identical converters on loopback (a converter
serves one client at a time), device reply time 0. Vantrel's TCP link reads from one; a minimal
client (blocking socket, TCP_NODELAY, write the frame, read the reply) from the other; batches
alternate. Goal: raw rate / Vantrel rate <= 1.3. ${trzy}

| registers | batches x reads | Vantrel req/s | raw req/s | raw / Vantrel | Vantrel us/req | raw us/req | goal (<= 1.3) |
|---|---|---|---|---|---|---|---|
$(rows fig2.md)

## 3. Downloads at wire speed

The simulator on a pseudo-terminal emulating an RS-485 line at the rate with 11 bits a byte
(8E1), device reply time 0: every frame takes its bytes' wire time and is followed by the
Modbus RTU silence of 3.5 characters (the fixed 1.75 ms above 19200 bit/s); the slave takes a
request as complete only after it, and a request sent within the silence after a reply starts
when the silence ends. Replies are handed over on a monotonic schedule (a timerfd), not a
millisecond timer. Vantrel's serial link with the download state machine
(\`PobierzSamodzielnie\`, as vantrel-cli download) and the supply's preview polling beside it at
its default period (1000 ms, the window's 100 ms cycle). The limit is the sum of the wire
times of every frame exchanged in the run (requests and replies, previews included; counted by
the link) and of the silences between them. The floor is a raw blocking client on the same line
doing the same six-record reads back to back (as many as the download, at most 342 below
19200 bit/s), limit counted the same way; floor and download alternate round by round on one
simulator. Turn-around: from a reply's hand-over to the next request's first byte, stamped
by the simulator; beyond the silence: the part of it the line waited for the master (a reply
handed over late counts there too); late: the hand-over after its planned time. Over the
round's floor: the download's ratio less the floor's of the same round, in points of a percent
(what the program costs beyond the instrument's own loss at that moment).
Goals: floor / limit <= 1.005, download / limit <= 1.01, every round.

| set | bit/s | records | exchanges | rounds | measured s | wire limit s | measured / limit (min / median / max) | over the round's floor, % (min / median / max) | turn-around us | beyond the silence us/exchange (min / median / max) | reply late us mean / max | load | goal | met |
|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|
$(rows fig3.md)

## 4. Fleet scale

\`vantrel-sim\` in its own process (its CPU is not counted) with N supplies (GARNET and EMBER with
panels, alternating) spread over C converters, device reply time 3 ms, no wire emulation. One TCP
link per converter, time-out 1000 ms. Headless: the preview logic with its own 100 ms cycle per
supply; windows: the real supply windows shown in an MDI area. Created: the time to make every
supply (and its window); data: from the start until every supply has shown data. After a settle
time ${sekund} s are measured: CPU of the main thread and of the process (share of one core),
resident memory added per supply since before the fleet, hidden top-level widgets per window, and the worst data
age (the longest gap between two decoded previews of one supply, or since the last one at the
end). Closed: every window closed as the program closes them, until the last is released. Each
cell is min / median / max of ${rundy} runs, the fleets alternating; a goal is met only when every
run meets it.

| mode | supplies / converters | period ms | created s | data s | previews/s | CPU main | CPU total | RSS KiB/supply | top-levels/window | worst age ms | closed s | goal | met |
|---|---|---|---|---|---|---|---|---|---|---|---|---|---|
$(rows fig4.md)

The program itself (the main window, \`TFormProgramMM\`) opening a workspace file of the same
fleet (500 supplies in groups of 10 on 50 converters, each window at its saved place): open = the
load with every window made and shown; still = the longest the event loop stood without turning
(nothing painted meanwhile; a 20 ms timer measures it); data = from the start of the load until
every supply shows data, the previews switched on right after the load. Goals: open < 5 s and
every supply showing data < 5 s from the start, painting as it goes (still <= 250 ms).

| supplies | open s | still ms | data s | goal | met |
|---|---|---|---|---|---|
$(rows fig4p.md)

The fleet overview in the program: the same workspace opened, the "Flota" dock shown (420 px
high, the supply windows where the file puts them) and "preview all" pressed. Once every row of
the overview is ok and a settle time later, the main thread's CPU is measured over ${sekund} s windows,
the dock shown and hidden in turns, three of each (hidden, the overview reads nothing; the
difference is its cost). Each cell is min / median / max over ${rundy} runs of the run's median
(worst: the run's highest shown window); rows ok = rows the overview showed ok at the end.
Goal: every shown window under 20 % of a core.

| supplies / converters | all ok s | rows ok | CPU main, shown | worst shown | CPU main, hidden | overview's cost | CPU total, shown | goal | met |
|---|---|---|---|---|---|---|---|---|---|
$(rows fig4o.md)

## 5. Files, tables and charts

EOF
  if [ -f "$out/fig5.md" ]; then
    cat <<EOF
Files made by the real download from the embedded simulator (EMBER with panel, rings full),
saved as registration files, whole and cut to a quarter of the records. Each figure is the mean
of several runs in one process; the load includes the table, the chart data and the drawing of
the five charts of a Wykresy panel (1200 x 900, offscreen). Growth = time per record at full size
over the same at a quarter (1.0 = linear). Goals: a full registration opens in under 250 ms;
a redraw of the five charts under 8 ms. The workspace row is the settings file (500 supplies in 50 groups)
read, checked and turned into the tree's records; the windows and links made of it are figure 4's.
${trzy}

| what | size | records | ms | us/record | growth | goal | met |
|---|---|---|---|---|---|---|---|
EOF
    cat "$out/fig5.md"
  else
    echo "Not measured in this run (no \`bench_pliki\` binary)."
  fi
  cat <<EOF

## 6. The monitor on a large fleet

\`vantrel-sim\` in its own process with 1000 supplies (GARNET and EMBER with panels, alternating)
behind 50 converters (device reply time 3 ms), a workspace of all of them (one group per
converter, time-out 1000 ms), and \`vantrel-monitor --period 1\` on it as its own process with its
own store (samples every 60 s; ring sync off, so that the figure is the watching itself: a first
sync downloads every ring). After every supply has shown data once and 2 s more, 20 s are
measured: the monitor's CPU (utime + stime from /proc, share of one core, all its threads) and
its resident memory at the end. Three runs, each a fresh monitor on the same simulator.
Goals: CPU < 10 % of one core, RSS < 200 MB.

| run | supplies / converters | period | CPU | RSS | to first data of all | goal |
|---|---|---|---|---|---|---|
EOF
  rows fig6.md
  cat <<EOF

What a thread wake-up costs on this machine (\`bench/budzenie.c\`): two threads of one process
passing a token through two eventfds, back to back, and with the first side sleeping 1 ms before
each pass (as a link thread idles between a fleet's polls; its CPU includes that sleeper's own
wake-up). Per wake-up: wall time, and CPU time of the process (user + system). Context for
figures 1, 2 and 6: a request of Vantrel's link has three such wake-ups on its way (the reply to
the link thread, the hand-over to the main thread, its end back to the link thread), a
libmodbus or raw client loop one. ${trzy}

| pattern | passes | wall us per wake-up | CPU us per wake-up |
|---|---|---|---|
EOF
  rows fig6b.md
  cat <<EOF

The monitor's Prometheus exposition: \`Metryki::Renderuj\` in process on a snapshot of 10 and of
1000 fresh supplies of all six families (20 a link), the whole text one scrape returns; the mean
of the benchmark's iterations. Goal: 1000 supplies rendered in under 50 ms. ${trzy}

| supplies | links | ms | bytes | goal | met |
|---|---|---|---|---|---|
EOF
  rows fig6m.md
  cat <<EOF

## 7. History store

A store made by the store's own writer (\`TStore\`, its thread, batched transactions) with 20
supplies of 30 days of samples at the default interval (one every 60 s; GARNET 3 values, EMBER 7,
each min/avg/max), then read by \`vantrel-cli history samples\` as a user runs it (a whole process:
start, open, query, CSV on stdout), against the \`sqlite3\` shell selecting the same rows of the same
file and printing them as its CSV (the values blob as it is; median of 7 runs each, alternating),
in wall time and in CPU time (user + system) of each process.
Growth: 50 supplies, 4 days, the file measured after the writer closed it (WAL checkpointed).
Goal: under 100 ms for 30 days of one supply. The Trendy row: a year of one EMBER supply at the
default interval (525600 samples) read for the supply window's Trendy tab, reduced to the
charts' points (true minimum and maximum kept), against the engine only stepping over the same
rows in one connection (five runs each, alternating); goal: under 300 ms. ${trzy}

| what | size | measured | baseline | ratio | goal |
|---|---|---|---|---|---|
EOF
  rows fig7.md
  cat <<EOF

## 8. vantrel-cli as a one-shot program

\`vantrel-sim\` (demo fleet, device reply time 0, no wire emulation) on its pseudo-terminal; one read of input
registers 0..50 of address 1 at 115200 bit/s by \`vantrel-cli read\` (start, open the port, the
read through the link thread, print, close, exit) and by a one-shot libmodbus program
(\`bench/odczyt_libmodbus.c\`: connect, read, print, close), alternating, each timed as a whole
process by the shell; \`vantrel-cli --version\` alone beside them, and the two floors of any
one-shot program (a C program that only starts and exits, one on QtCore). Three rounds of 10 of each;
the ratio of the read is taken per round from the medians (its row: min / median / max of the
rounds, not ms). Goal: the read within 2x the libmodbus program in every round.

| what | runs | min ms | median ms | max ms | goal |
|---|---|---|---|---|---|
EOF
  rows fig8.md
  echo
  echo "## Run"
  echo
  echo "$passed steps passed, $failed failed."
  echo
  [ -f "$here/NOTES.md" ] && cat "$here/NOTES.md"
} >"$here/RESULTS.md"
echo "wrote $here/RESULTS.md ($passed steps passed, $failed failed)" >&2
[ "$failed" = 0 ]
