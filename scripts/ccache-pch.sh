#!/usr/bin/env bash
# The compiler launcher of the targets that make a precompiled header, in front of ccache:
# ccache-pch.sh <ccache> <compiler> <arguments...>.
#
# clang's precompiled header holds the absolute paths of the headers it was made from, and ccache
# hashes it into every compile that uses it, so each of those missed the cache in any other clone
# of the tree. Beside each header it makes, this writes <header>.sum, which ccache hashes instead
# (CCACHE_PCH_EXTSUM): a checksum of the header's command line and of its preprocessed text with
# every definition, the clone's path (CCACHE_BASEDIR) taken out of both. Every other compile runs
# as it is.
set -euo pipefail
case " $* " in
  *" -emit-pch "*) ;;
  *) exec "$@" ;;
esac

compile=("${@:2}")
output=""
preprocess=()
for ((i = 0; i < ${#compile[@]}; i++)); do
  case ${compile[i]} in
    -o) output=${compile[i + 1]}; i=$((i + 1)); continue ;;
    -MT | -MF) i=$((i + 1)); continue ;;
    -MD | -c) continue ;;
    -Xclang) if [ "${compile[i + 1]:-}" = -emit-pch ]; then i=$((i + 1)); continue; fi ;;
  esac
  preprocess+=("${compile[i]}")
done
[ -n "$output" ] || exec "$@"

# Whether clang takes the header it made: one from ccache holds the modification times of the
# headers it was made from, on which ccache does not key (the sloppiness above), so a system header
# reinstalled with the same text and a new time has clang refuse it in every compile that uses it.
usable() {
  local check=() i
  # The header made from, last on the line, and its language are left out.
  for ((i = 0; i < ${#preprocess[@]} - 1; i++)); do
    if [ "${preprocess[i]}" = -x ]; then
      i=$((i + 1))
      continue
    fi
    check+=("${preprocess[i]}")
  done
  ! "${check[@]}" -fsyntax-only -Xclang -include-pch -Xclang "$output" -x c++ /dev/null 2>&1 |
    grep -q 'has been modified since the precompiled header'
}

# A failed compile leaves no checksum of an older header behind.
rm -f "$output.sum"
"$@"
# One clang would refuse is made again, and ccache's entry with it.
if ! usable; then
  CCACHE_RECACHE=1 "$@"
fi
checksum=$({ printf '%s\n' "${preprocess[@]}"; "${preprocess[@]}" -E -dD -o -; } |
  BASE="${CCACHE_BASEDIR:-}" perl -pe 's/\Q$ENV{BASE}\E/\@BASE\@/g if length $ENV{BASE}' | sha256sum)
printf '%s\n' "${checksum%% *}" > "$output.sum"
