#!/usr/bin/env bash
# Keeps the layers honest:
#  1. only engine/ includes SDL, GL, EGL, OpenAL, Ogg/Vorbis, FreeType, HarfBuzz, FFmpeg or GLM headers;
#  2. engine/ includes nothing of ours;
#  3. the folders above it form one stack (STACK, lowest first): a folder includes only itself and the
#     folders below it, so no two folders include each other and no cycle can form. A lower folder that
#     needs a higher one declares a Neighbours interface; the body lives in scenes/ (ARCHITECTURE.md);
#  4. nothing includes stb_vorbis: Ogg Vorbis goes through the reference decoder (libvorbisfile), as
#     stb_vorbis crashes on damaged headers.
# tests/, bench/, fuzz/ and tools/ may include any folder. tools/layering-exceptions.txt may list an
# include that still points up, one per line with its reason; an entry that no longer matches fails the
# check too, so the list can only shrink.
# Usage: check-layering.sh <source root>   |   check-layering.sh --self-test
set -uo pipefail

# Lowest first; each folder may include the ones before it (and engine/).
STACK="core maths helpers mesh shapes app audio game input objects render effects uikit gui devtools scenes"
PLATFORM_HEADERS='#[[:space:]]*include[[:space:]]*[<"](SDL2?/|SDL[_.]|GL/|GLES[23]?/|EGL/|KHR/|epoxy/|AL/|al\.h|alc\.h|vorbis/|ogg/|ft2build\.h|freetype/|hb\.h|hb-|harfbuzz/|libav|libsw|glm/)'
EXCEPTIONS_FILE=tools/layering-exceptions.txt

sources_in() { # folders... -> source files
  local dir
  for dir in "$@"; do
    [[ -e "$dir" ]] && find "$dir" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' -o -name '*.inl' \)
  done
}

include_of() { # folders... -> a pattern for an include of any of them
  echo "#[[:space:]]*include[[:space:]]*\"($(echo "$@" | tr ' ' '|'))/"
}

# The exception lines ("file: #include ..." before any " -- reason"), without comments and blanks.
exceptions() {
  [[ -f "$EXCEPTIONS_FILE" ]] || return 0
  grep -vE '^[[:space:]]*(#|$)' "$EXCEPTIONS_FILE" | sed -E 's/[[:space:]]+--[[:space:]].*$//'
}

check_tree() {
  local root=$1 failed=0 hits
  cd "$root" || return 2
  local outside=()
  mapfile -t outside < <(sources_in $STACK tests bench tools main.cpp 2>/dev/null)
  if [[ ${#outside[@]} -gt 0 ]]; then
    hits=$(grep -nE "$PLATFORM_HEADERS" "${outside[@]}" 2>/dev/null)
    if [[ -n "$hits" ]]; then
      echo "Platform headers outside engine/ (use the engine's own types instead):"; echo "$hits"; failed=1
    fi
  fi
  hits=$(sources_in engine | xargs -r grep -nE "$(include_of $STACK)" 2>/dev/null)
  if [[ -n "$hits" ]]; then
    echo "engine/ includes code of ours above it:"; echo "$hits"; failed=1
  fi

  local allowed=() used=() folder above line
  mapfile -t allowed < <(exceptions)
  for folder in $STACK; do
    above=$(echo " $STACK " | sed "s/.* $folder //")
    [[ -n "${above// /}" ]] || continue
    hits=$(sources_in "$folder" | sort | xargs -r grep -HE "$(include_of $above)" 2>/dev/null)
    [[ -n "$hits" ]] || continue
    local refused=""
    while IFS= read -r line; do
      local key="${line%%:*}: ${line#*:}" known=0 a
      key=$(echo "$key" | sed -E 's/[[:space:]]+$//')
      for a in "${allowed[@]}"; do
        if [[ "$a" == "$key" ]]; then known=1; used+=("$a"); fi
      done
      [[ $known -eq 1 ]] || refused+="$line"$'\n'
    done <<< "$hits"
    if [[ -n "$refused" ]]; then
      echo "$folder/ includes a folder above it (the stack, lowest first: ${STACK// / < }):"
      printf '%s' "$refused"; failed=1
    fi
  done
  local a u stale
  for a in "${allowed[@]}"; do
    stale=1
    for u in "${used[@]}"; do [[ "$u" == "$a" ]] && stale=0; done
    if [[ $stale -eq 1 ]]; then
      echo "$EXCEPTIONS_FILE lists an include that no longer points up (remove the line): $a"; failed=1
    fi
  done

  hits=$(sources_in engine $STACK tests bench tools fuzz main.cpp 2>/dev/null |
         xargs -r grep -nE '#[[:space:]]*include[[:space:]]*[<"](stb/)?stb_vorbis' 2>/dev/null)
  if [[ -n "$hits" ]]; then
    echo "stb_vorbis included (decode Ogg Vorbis through engine/audio's libvorbisfile decoder):"; echo "$hits"; failed=1
  fi
  return $failed
}

if [[ "${1:-}" == "--self-test" ]]; then
  tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
  for folder in engine $STACK tests; do mkdir -p "$tmp/$folder"; done
  # A clean tree: each folder includes the one below it, tests include the top.
  echo '#include <SDL2/SDL.h>' > "$tmp/engine/ok.cpp"
  below=""
  for folder in $STACK; do
    if [[ -n "$below" ]]; then echo "#include \"$below/fine.h\"" > "$tmp/$folder/ok.cpp"; fi
    echo '#include "engine/fine.h"' > "$tmp/$folder/ok_engine.cpp"
    below=$folder
  done
  echo '#include "scenes/fine.h"' > "$tmp/tests/ok.cpp"
  ( check_tree "$tmp" >/dev/null ) || { echo "self-test: a clean tree was refused"; check_tree "$tmp"; exit 1; }
  # Each folder including the one just above it, and a few long jumps and platform headers.
  bad_cases=()
  prev=""
  for folder in $STACK; do
    [[ -n "$prev" ]] && bad_cases+=("$prev/bad_up.cpp:#include \"$folder/x.h\"")
    prev=$folder
  done
  bad_cases+=('game/bad.cpp:#include <SDL.h>' 'core/bad.h:#  include "GL/gl.h"' 'game/bad2.cpp:#include <ft2build.h>'
              'engine/bad.h:#include "core/x.h"' 'core/bad2.cpp:#include "game/world.h"' 'game/bad3.cpp:#include <glm/glm.hpp>'
              'game/bad4.cpp:#include <vorbis/vorbisfile.h>' 'game/bad5.cpp:#include <ogg/ogg.h>'
              'engine/bad2.cpp:#include <stb_vorbis.h>' 'core/memory/bad.h:#include "helpers/text/x.h"'
              'maths/bad.cpp:# include "helpers/x.h"' 'mesh/geometry/bad.cpp:#include "shapes/x.h"'
              'app/startup/bad.cpp:#include "gui/panels/x.h"' 'game/logic/bad.h:#include "render/x.h"'
              'uikit/bad.cpp:#include "gui/x.h"' 'render/bad.cpp:#include "effects/x.h"' 'gui/bad.cpp:#include "scenes/x.h"')
  for bad in "${bad_cases[@]}"; do
    file=${bad%%:*}; line=${bad#*:}
    mkdir -p "$(dirname "$tmp/$file")"
    echo "$line" > "$tmp/$file"
    if ( check_tree "$tmp" >/dev/null ); then echo "self-test: missed '$line' in $file"; exit 1; fi
    rm "$tmp/$file"
  done
  # A listed exception passes; a stale one fails.
  mkdir -p "$tmp/tools"
  echo '#include "gui/x.h"' > "$tmp/uikit/listed.cpp"
  echo 'uikit/listed.cpp: #include "gui/x.h" -- the self-test' > "$tmp/$EXCEPTIONS_FILE"
  ( check_tree "$tmp" >/dev/null ) || { echo "self-test: a listed exception was refused"; exit 1; }
  rm "$tmp/uikit/listed.cpp"
  if ( check_tree "$tmp" >/dev/null ); then echo "self-test: a stale exception passed"; exit 1; fi
  rm "$tmp/$EXCEPTIONS_FILE"
  echo "self-test passed"; exit 0
fi

root=${1:?usage: check-layering.sh <source root> | --self-test}
if check_tree "$root"; then echo "layering: ok"; else exit 1; fi
