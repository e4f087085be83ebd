#!/usr/bin/env bash
# Solves every level again: for each compiled level of the build, a replay that finishes it
# (assets/replays/<map>.replay) and a "collect everything" run (<map>-all.replay), each kept
# only when it passes its jitter trials (and, on a boss level, seeds 1 to 8). Bonus rooms are
# entered from their level's pipe. Run it after any change to the levels or to the hero's
# moves, then commit the replays. Solves run side by side, JOBS at a time (default 6).
#   scripts/solve-replays.sh [MAP...]     e.g. scripts/solve-replays.sh level1_3 level12
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$root/build/release}
game="$build/app/quillorun"
out="$root/assets/replays"
logs=$(mktemp -d)
jobs=${JOBS:-6}
[ -x "$game" ] || { echo "error: $game is not built (run scripts/build.sh)" >&2; exit 2; }
maps=("$@")
if [ ${#maps[@]} -eq 0 ]; then
  for file in "$build"/assets/levels/*.json; do maps+=("$(basename "$file" .json)"); done
fi

# A bonus room "levelWN" (no "_") is entered from its level "levelW_..." whose pipe leads to it.
arrival() {
  local map=$1
  [[ $map == *_* ]] && return 0
  grep -l "toi_$map\"" "$build"/assets/levels/level*_*.json 2>/dev/null | head -1 | xargs -r basename | sed 's/\.json$//'
}

solve() {
  local map=$1 mode=$2 name=$1 from extra=()
  [ "$mode" = all ] && name="$map-all" && extra=(--collect all)
  from=$(arrival "$map")
  [ -n "$from" ] && extra+=(--from "$from")
  local start=$SECONDS seed
  for seed in ${SEEDS:-23 17 11 7}; do
    if "$game" solve "$map" --seed "$seed" --out "$out/$name.replay.part" "${extra[@]}" >"$logs/$name.log" 2>&1; then
      mv "$out/$name.replay.part" "$out/$name.replay"
      echo "$name: solved in $((SECONDS - start)) s (seed $seed): $(tail -1 "$logs/$name.log")"
      return 0
    fi
  done
  rm -f "$out/$name.replay.part"
  echo "$name: NOT solved after $((SECONDS - start)) s (log: $logs/$name.log)"
  return 1
}

status=0
pids=()
for map in "${maps[@]}"; do
  for mode in finish all; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || status=1; done
    solve "$map" "$mode" &
    pids+=($!)
  done
done
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit $status
