#!/usr/bin/env bash
# Keeps the layers honest:
#  1. only engine/ includes SDL, GL, EGL, OpenAL, Ogg/Vorbis, FreeType, HarfBuzz, FFmpeg or GLM headers;
#  2. engine/ includes nothing of the framework or the game;
#  3. the framework (core/, helpers/, maths/) includes nothing of the game;
#  4. the framework is a stack, core < maths < helpers: a folder includes only itself and the
#     folders below it;
#  5. mesh/ (the mesh library) includes nothing of shapes/ (the shape modeller built on it);
#  6. nothing includes stb_vorbis: Ogg Vorbis goes through the reference decoder (libvorbisfile), as
#     stb_vorbis crashes on damaged headers.
# Usage: check-layering.sh <source root>   |   check-layering.sh --self-test
set -uo pipefail

FRAMEWORK="core helpers maths"
GAME="app audio game input objects mesh shapes render effects uikit gui devtools scenes"
# Lowest first; each folder may include the ones before it.
FRAMEWORK_STACK="core maths helpers"
PLATFORM_HEADERS='#[[:space:]]*include[[:space:]]*[<"](SDL2?/|SDL[_.]|GL/|GLES[23]?/|EGL/|KHR/|epoxy/|AL/|al\.h|alc\.h|vorbis/|ogg/|ft2build\.h|freetype/|hb\.h|hb-|harfbuzz/|libav|libsw|glm/)'

sources_in() { # folders... -> source files
  local dir
  for dir in "$@"; do
    [[ -d "$dir" ]] && find "$dir" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' -o -name '*.inl' \)
  done
}

check_tree() {
  local root=$1 failed=0 hits
  cd "$root" || return 2
  local outside=()
  mapfile -t outside < <(sources_in $FRAMEWORK $GAME tests bench tools main.cpp 2>/dev/null)
  if [[ ${#outside[@]} -gt 0 ]]; then
    hits=$(grep -nE "$PLATFORM_HEADERS" "${outside[@]}" 2>/dev/null)
    if [[ -n "$hits" ]]; then
      echo "Platform headers outside engine/ (use the engine's own types instead):"; echo "$hits"; failed=1
    fi
  fi
  local up_pattern
  up_pattern="#[[:space:]]*include[[:space:]]*\"($(echo $FRAMEWORK $GAME | tr ' ' '|'))/"
  hits=$(sources_in engine | xargs -r grep -nE "$up_pattern" 2>/dev/null)
  if [[ -n "$hits" ]]; then
    echo "engine/ includes framework or game code:"; echo "$hits"; failed=1
  fi
  up_pattern="#[[:space:]]*include[[:space:]]*\"($(echo $GAME | tr ' ' '|'))/"
  hits=$(sources_in $FRAMEWORK | xargs -r grep -nE "$up_pattern" 2>/dev/null)
  if [[ -n "$hits" ]]; then
    echo "The framework includes game code:"; echo "$hits"; failed=1
  fi
  local above folder
  for folder in $FRAMEWORK_STACK; do
    above=$(echo " $FRAMEWORK_STACK " | sed "s/.* $folder //")
    if [[ -n "${above// /}" ]]; then
      up_pattern="#[[:space:]]*include[[:space:]]*\"($(echo $above | tr ' ' '|'))/"
      hits=$(sources_in "$folder" | xargs -r grep -nE "$up_pattern" 2>/dev/null)
      if [[ -n "$hits" ]]; then
        echo "$folder/ includes a framework folder above it (the order is ${FRAMEWORK_STACK// / < }):"
        echo "$hits"; failed=1
      fi
    fi
  done
  hits=$(sources_in mesh | xargs -r grep -nE '#[[:space:]]*include[[:space:]]*"shapes/' 2>/dev/null)
  if [[ -n "$hits" ]]; then
    echo "mesh/ includes the shape modeller (shapes/ is built on mesh/, not the other way round):"
    echo "$hits"; failed=1
  fi
  hits=$(sources_in engine $FRAMEWORK $GAME tests bench tools fuzz main.cpp 2>/dev/null |
         xargs -r grep -nE '#[[:space:]]*include[[:space:]]*[<"](stb/)?stb_vorbis' 2>/dev/null)
  if [[ -n "$hits" ]]; then
    echo "stb_vorbis included (decode Ogg Vorbis through engine/audio's libvorbisfile decoder):"; echo "$hits"; failed=1
  fi
  return $failed
}

if [[ "${1:-}" == "--self-test" ]]; then
  tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
  mkdir -p "$tmp/engine" "$tmp/core" "$tmp/maths" "$tmp/helpers" "$tmp/mesh" "$tmp/shapes" "$tmp/game"
  echo '#include <SDL2/SDL.h>' > "$tmp/engine/ok.cpp"
  echo '#include "core/fine.h"' > "$tmp/game/ok.cpp"
  echo '#include "core/fine.h"' > "$tmp/maths/ok.cpp"
  printf '#include "core/fine.h"\n#include "maths/fine.h"\n' > "$tmp/helpers/ok.cpp"
  echo '#include "maths/fine.h"' > "$tmp/mesh/ok.cpp"
  echo '#include "mesh/fine.h"' > "$tmp/shapes/ok.cpp"
  ( check_tree "$tmp" >/dev/null ) || { echo "self-test: a clean tree was refused"; exit 1; }
  for bad in 'game/bad.cpp:#include <SDL.h>' 'core/bad.h:#  include "GL/gl.h"' 'game/bad2.cpp:#include <ft2build.h>' \
             'engine/bad.h:#include "core/x.h"' 'core/bad2.cpp:#include "game/world.h"' 'game/bad3.cpp:#include <glm/glm.hpp>' \
             'game/bad4.cpp:#include <vorbis/vorbisfile.h>' 'game/bad5.cpp:#include <ogg/ogg.h>' \
             'engine/bad2.cpp:#include <stb_vorbis.h>' 'core/bad3.cpp:#include "maths/lerp.h"' \
             'core/memory/bad.h:#include "helpers/text/x.h"' 'maths/bad.cpp:# include "helpers/x.h"' \
             'mesh/bad.h:#include "shapes/looptools/x.h"' 'mesh/geometry/bad.cpp:#include "shapes/x.h"'; do
    file=${bad%%:*}; line=${bad#*:}
    mkdir -p "$(dirname "$tmp/$file")"
    echo "$line" > "$tmp/$file"
    if ( check_tree "$tmp" >/dev/null ); then echo "self-test: missed '$line' in $file"; exit 1; fi
    rm "$tmp/$file"
  done
  echo "self-test passed"; exit 0
fi

root=${1:?usage: check-layering.sh <source root> | --self-test}
if check_tree "$root"; then echo "layering: ok"; else exit 1; fi
