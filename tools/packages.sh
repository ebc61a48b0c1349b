# shellcheck shell=bash
# What the project needs of a Debian 12 machine, and how to get it. Sourced by the commands.

GAME_PACKAGES=(
  g++ cmake ninja-build ccache mold pkg-config ca-certificates
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libx11-dev
  libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri
  libbox2d-dev rapidjson-dev libtinyxml2-dev zlib1g-dev libpng-dev libcurl4-openssl-dev
  libgtest-dev
)

ASSET_PACKAGES=(
  python3 python3-pil python3-numpy python3-scipy python3-fonttools librsvg2-bin
  fluidsynth fluid-soundfont-gm lame zopfli
)

CHECK_PACKAGES=(
  git clang clang-format black python3-pyflakes openjdk-17-jdk-headless
  tiled xvfb xauth xdotool x11-utils xfonts-base desktop-file-utils libglib2.0-bin openbox
)

# Installs those of the named Debian packages that the machine lacks.
install_packages() {
  local package lacking=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || lacking+=("$package")
  done
  ((${#lacking[@]})) || return 0
  echo "Installing ${lacking[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${lacking[@]}"
}

# Debian has no SQLite that encrypts, so its source comes from the npm registry, pinned by a lock file.
fetch_sqlite() {
  local folder
  folder=$(dirname "${BASH_SOURCE[0]}")/../third_party/sqlite
  [[ -f $folder/node_modules/better-sqlite3-multiple-ciphers/deps/sqlite3/sqlite3.c ]] && return 0
  command -v npm >/dev/null || install_packages npm
  (cd "$folder" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
}

# Builds the given targets, or all, of one CMake preset.
build_preset() {
  local preset=$1
  shift
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" --target "${@:-all}"
}
