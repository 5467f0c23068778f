#!/usr/bin/env bash
# Holds the folder stack where the linker sees it. The includes are held by check-layering.sh, but a
# function declared locally needs no include, and a chain of static libraries resolves whatever the
# final link pulls in, so a call up the stack would still link. This reads the symbol table of every
# folder's library and fails on:
#  1. a symbol a folder's code uses (undefined in its library) that neither that folder, the folders
#     below it nor the system defines, but a folder above does: a call, or a vtable or typeinfo, that
#     the final link can only take from above;
#  2. a weak definition in a folder that a folder above overrides with a strong one: the final link
#     takes the one above, so the lower folder's code would run the higher folder's.
# A symbol defined weak (inline functions, templates, vtables of classes with no out-of-line virtual
# function) by a folder and by one above is each folder's own copy, and is fine. The system is the
# shared libraries the program loads (--program): what they define never counts as from above, even
# where a higher folder carries a copy of its own. Every object of each library is read, whether or
# not the final link pulls it in.
# Usage: check-link-stack.sh --program <executable> <folder>=<library.a>...   (lowest folder first;
#          a folder may be given several libraries)
#        check-link-stack.sh --self-test
set -uo pipefail

NM=${NM:-nm}

die() { echo "check-link-stack: $*" >&2; exit 2; }

SCRATCH=$(mktemp -d) || die "no temporary folder"
trap 'rm -rf "$SCRATCH"' EXIT

# The global symbols of one archive, one per line: "<level> <library>[<object>] <symbol> <nm type>".
# nm runs beside the archive so that a space in the build path cannot split the fields.
symbols_of() { # level archive
  local level=$1 archive=$2 listing
  listing=$(cd "$(dirname "$archive")" && "$NM" -A -g -P --no-sort "$(basename "$archive")") ||
    die "nm could not read $archive"
  awk -v level="$level" 'NF >= 3 { sub(/:$/, "", $1); print level, $1, $2, $3 }' <<< "$listing"
}

# What the program's shared libraries define, one name per line (the version suffix dropped).
system_symbols() { # program
  local program=$1 libraries
  libraries=$(ldd "$program" 2>/dev/null | awk '$2 == "=>" && $3 ~ /^\// { print $3 } $1 ~ /^\// { print $1 }')
  [[ -n "$libraries" ]] || die "ldd found no shared libraries for $program"
  # shellcheck disable=SC2086
  "$NM" -D --defined-only -P $libraries 2>/dev/null | awk 'NF >= 2 && $1 !~ /:$/ { sub(/@.*/, "", $1); print $1 }' |
    sort -u
}

# Reads "<level> <object> <symbol> <type>" lines and prints one line per fault found:
# "up <caller level> <caller object> <definer level> <definer object> <symbol>" or
# "override <weak level> <weak object> <strong level> <strong object> <symbol>".
# A symbol listed in the file of system symbols is never a fault of the first kind.
find_faults() { # system-symbols-file
  awk -v system_file="$1" '
    BEGIN { while ((getline name < system_file) > 0) system_defines[name] = 1 }
    $4 == "U" { users[++used] = $0; next }
    $4 ~ /^[TDBRCGSAVWui]$/ {
      symbol = $3; level = $1 + 0
      if (!(symbol in lowest) || level < lowest[symbol]) { lowest[symbol] = level; lowest_object[symbol] = $2 }
      if ($4 ~ /^[VWu]$/) {
        if (!(symbol in lowest_weak) || level < lowest_weak[symbol]) { lowest_weak[symbol] = level; weak_object[symbol] = $2 }
      } else if (!(symbol in lowest_strong) || level < lowest_strong[symbol]) {
        lowest_strong[symbol] = level; strong_object[symbol] = $2
      }
    }
    END {
      for (i = 1; i <= used; i++) {
        split(users[i], f, " "); level = f[1] + 0; symbol = f[3]
        if ((symbol in lowest) && lowest[symbol] > level && !(symbol in system_defines))
          print "up", level, f[2], lowest[symbol], lowest_object[symbol], symbol
      }
      for (symbol in lowest_weak)
        if ((symbol in lowest_strong) && lowest_strong[symbol] > lowest_weak[symbol])
          print "override", lowest_weak[symbol], weak_object[symbol], lowest_strong[symbol], strong_object[symbol], symbol
    }' | sort -u
}

# check <program> <folder>=<archive>...: prints the faults and returns 1 when there are any.
check() {
  local program=$1; shift
  local folders=() spec folder archive i
  declare -A level_of=()
  local work=$SCRATCH/check
  rm -rf "$work"; mkdir -p "$work"
  for spec in "$@"; do
    [[ "$spec" == *=* ]] || die "expected <folder>=<library.a>, got '$spec'"
    folder=${spec%%=*}; archive=${spec#*=}
    [[ -f "$archive" ]] || die "$archive ($folder/) is not built: build the project before the check"
    if [[ -z "${level_of[$folder]+set}" ]]; then level_of[$folder]=${#folders[@]}; folders+=("$folder"); fi
    symbols_of "${level_of[$folder]}" "$archive" >> "$work/symbols" || return 2
  done
  [[ ${#folders[@]} -ge 2 ]] || die "needs at least two folders"
  # The system is read only when a candidate needs it, which keeps the clean case quick.
  : > "$work/system"
  find_faults "$work/system" < "$work/symbols" > "$work/faults"
  if [[ -s "$work/faults" ]]; then
    system_symbols "$program" > "$work/system" || return 2
    find_faults "$work/system" < "$work/symbols" > "$work/faults"
  fi
  [[ -s "$work/faults" ]] || return 0

  local stack="${folders[0]}"
  for ((i = 1; i < ${#folders[@]}; i++)); do stack+=" < ${folders[i]}"; done
  local kind lower lower_object upper upper_object symbol
  if grep -q '^up ' "$work/faults"; then
    echo "Code that uses a symbol only a folder above it defines (the stack, lowest first: $stack):"
    while read -r kind lower lower_object upper upper_object symbol; do
      [[ $kind == up ]] || continue
      echo "  ${folders[lower]}/ uses ${folders[upper]}/: $symbol"
      echo "      used in $lower_object, defined in $upper_object"
    done < "$work/faults" | c++filt
  fi
  if grep -q '^override ' "$work/faults"; then
    echo "Weak definitions that a folder above overrides with a strong one (the final link takes the one above):"
    while read -r kind lower lower_object upper upper_object symbol; do
      [[ $kind == override ]] || continue
      echo "  ${folders[lower]}/ is overridden by ${folders[upper]}/: $symbol"
      echo "      weak in $lower_object, strong in $upper_object"
    done < "$work/faults" | c++filt
  fi
  echo "A lower folder reaches a higher one through a Neighbours seam (ARCHITECTURE.md)."
  return 1
}

# Builds a small stack of three folders (base, whose code is in two libraries, then middle, then top)
# in a temporary folder, checks that the clean one passes, then that each seeded fault fails it.
self_test() {
  local cxx=${CXX:-c++} ar=${AR:-ar}
  local tmp=$SCRATCH/fixture
  mkdir -p "$tmp"
  cd "$tmp" || exit 2
  mkdir -p base middle top

  # Inline code, a template's static local and a class with only inline virtual functions: each
  # folder that uses them carries a weak copy of its own.
  cat > shared.h <<'EOF'
#pragma once
inline int Twice(int n) { return 2 * n; }
template <typename T> int& CounterOf() { static int count = 0; return ++count, count; }
struct Greeter { virtual ~Greeter() {} virtual int Greet() const { return 1; } };
EOF
  cat > base/numbers.cpp <<'EOF'
#include "../shared.h"
int BaseRadius();
int BaseValue() { return Twice(BaseRadius()) + CounterOf<int>(); }
int BaseGreeting() { Greeter* g = new Greeter; int n = g->Greet(); delete g; return n; }
EOF
  cat > base/radius.cpp <<'EOF'
int BaseRadius() { return 3; }
EOF
  cat > middle/middle.cpp <<'EOF'
#include <cstdio>
#include "../shared.h"
int BaseValue();
int MiddleValue(const char* name) { std::puts(name); return BaseValue() + Twice(5) + CounterOf<int>(); }
EOF
  cat > top/menu.cpp <<'EOF'
#include "../shared.h"
int MiddleValue(const char* name);
int BaseGreeting();
namespace shop {
struct Menu { static int GiftCoins(int coins); };
int Menu::GiftCoins(int coins) { return coins + MiddleValue("gift") + BaseGreeting() + CounterOf<int>(); }
}  // namespace shop
EOF
  # A weak copy of a system function in a higher folder: the middle folder's call is the system's.
  cat > top/own_puts.cpp <<'EOF'
extern "C" __attribute__((weak)) int puts(const char*) { return 0; }
EOF
  cat > main.cpp <<'EOF'
namespace shop { struct Menu { static int GiftCoins(int coins); }; }
int main() { return shop::Menu::GiftCoins(1) > 0 ? 0 : 1; }
EOF
  local source
  for source in base/numbers base/radius middle/middle top/menu top/own_puts main; do
    "$cxx" -std=c++20 -O2 -c "$source.cpp" -o "$source.o" || { echo "self-test: could not compile $source.cpp"; exit 2; }
  done
  archive() { rm -f "$1"; "$ar" rcs "$@" || { echo "self-test: $ar failed"; exit 2; }; }
  archive base/libnumbers.a base/numbers.o
  archive base/libradius.a base/radius.o
  archive middle/libmiddle.a middle/middle.o
  archive top/libtop.a top/menu.o top/own_puts.o
  "$cxx" main.o top/libtop.a middle/libmiddle.a base/libnumbers.a base/libradius.a -o program ||
    { echo "self-test: the clean stack does not link"; exit 2; }
  local stack=(base="$tmp/base/libnumbers.a" base="$tmp/base/libradius.a" middle="$tmp/middle/libmiddle.a"
               top="$tmp/top/libtop.a")
  local out
  out=$(check program "${stack[@]}") || { echo "self-test: the clean stack was refused:"; echo "$out"; exit 1; }

  # seeded <folder> <source added to its library> <source added to the top one> <what the report says>
  seeded() {
    local where=$1 lower=$2 upper=$3 expected=$4
    echo "$lower" > seeded.cpp
    echo "$upper" > seeded_top.cpp
    "$cxx" -std=c++20 -O2 -c seeded.cpp -o seeded.o && "$cxx" -std=c++20 -O2 -c seeded_top.cpp -o seeded_top.o ||
      { echo "self-test: could not compile the case '$expected'"; exit 2; }
    case $where in
      base) archive base/libradius.a base/radius.o seeded.o ;;
      middle) archive middle/libmiddle.a middle/middle.o seeded.o ;;
    esac
    archive top/libtop.a top/menu.o top/own_puts.o seeded_top.o
    if out=$(check program "${stack[@]}"); then echo "self-test: missed '$expected'"; exit 1; fi
    if ! grep -qF -- "$expected" <<< "$out"; then
      echo "self-test: the report does not say '$expected':"; echo "$out"; exit 1
    fi
    archive base/libradius.a base/radius.o
    archive middle/libmiddle.a middle/middle.o
  }
  local menu='namespace shop { struct Menu { static int GiftCoins(int coins); }; }'
  # A call up the stack, declared locally with no include.
  seeded middle "$menu
int Reward() { return shop::Menu::GiftCoins(3); }" '' 'middle/ uses top/: shop::Menu::GiftCoins(int)'
  # The lowest folder calling the top one is named as such, past the middle one.
  seeded base "$menu
int Early() { return shop::Menu::GiftCoins(2); }" '' 'base/ uses top/: shop::Menu::GiftCoins(int)'
  # A class declared below whose out-of-line virtual functions, and so its vtable, are defined above.
  local shape='struct Shape { virtual ~Shape(); virtual int Sides() const; };'
  seeded middle "$shape
Shape* MakeShape() { return new Shape; }" "$shape
Shape::~Shape() {}
int Shape::Sides() const { return 3; }" 'middle/ uses top/: vtable for Shape'
  # A weak default below that a strong definition above replaces.
  seeded middle '__attribute__((weak)) int Volume() { return 0; }
int Loudness() { return Volume(); }' 'int Volume() { return 11; }' 'middle/ is overridden by top/: Volume()'
  echo "self-test passed"; exit 0
}

if [[ "${1:-}" == "--self-test" ]]; then self_test; fi
[[ "${1:-}" == "--program" && $# -ge 4 ]] ||
  die "usage: check-link-stack.sh --program <executable> <folder>=<library.a>... | --self-test"
program=$2; shift 2
[[ -x "$program" ]] || die "$program is not built: build the project before the check"
check "$program" "$@"
status=$?
[[ $status -eq 0 ]] && echo "link stack: ok ($# libraries)"
exit $status
