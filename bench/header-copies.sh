# The helpers of bench/es and bench/window-systems, sourced by both: the
# scripts set work (the data folder), classic (quorvi-classic) and size_mb.

# Copies of the converted headers, each with its own entry-point names, up to
# size_mb megabytes; the eighth is the first copies up to an eighth of that.
# rename is the sed -E script that names a copy, "$i" in it standing for the
# copy's number.
make_input() { # name rename header...
  local name=$1 rename=$2 converted="$work/$1-converted.h" input="$work/$1-input.h" want=$((size_mb * 1000 * 1000))
  shift 2
  "$classic" "$@" > "$converted"
  if [ ! -f "$input" ] || [ "$(stat -c %s "$input")" -lt "$want" ] || [ "$converted" -nt "$input" ]; then
    local i=0 copy="$work/$name-copy.h"
    : > "$input.tmp"
    while [ "$(stat -c %s "$input.tmp")" -lt "$want" ]; do
      i=$((i + 1))
      sed -E "${rename//\$i/$i}" "$converted" > "$copy"
      cat "$copy" >> "$input.tmp"
      [ "$(stat -c %s "$input.tmp")" -ge $((want / 8)) ] && [ ! -f "$input.eighth" ] && cp "$input.tmp" "$input.eighth"
    done
    mv "$input.tmp" "$input"
    mv "$input.eighth" "$work/$name-eighth.h"
  fi
}

# Wall time of one run in microseconds, in the program's own folder (no
# extspec.txt: every block).
run_once() { # input program folder
  local start end
  mkdir -p "$3"
  start=${EPOCHREALTIME/./}
  (cd "$3" && exec "$2" < "$1" 2>/dev/null)
  end=${EPOCHREALTIME/./}
  echo $((end - start))
}

instructions() { # input program; callgrind's Ir total
  local out="$work/callgrind.out"
  (cd "$work/run-callgrind" && valgrind --tool=callgrind --callgrind-out-file="$out" "$2" < "$1" >/dev/null 2>&1)
  awk '/^(summary|totals):/ { print $2; exit }' "$out"
}
