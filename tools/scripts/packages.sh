# Sourced by ./play and ./check: the Debian 12 packages they need, and how to get them.
# Run on its own, it installs the sets it is given: tools/scripts/packages.sh server

# The room server alone needs no graphics, sound or TLS library. make serves a plain `cmake -S . -B DIR`.
server_packages=(clang-16 cmake ninja-build make libboost1.81-dev libfmt-dev libcli11-dev)
build_packages=(
  "${server_packages[@]}" ccache mold pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-image-dev librsvg2-dev libpango1.0-dev libcairo2-dev
  libssl-dev libcurl4-openssl-dev libpugixml-dev ca-certificates
  libtomlplusplus-dev nlohmann-json3-dev libglm-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-lemonada fonts-comfortaa fonts-noto-core xdg-utils
)
check_packages=(clang-format-16 clang-tidy-16 libclang-rt-16-dev llvm-16)
bench_packages=(xvfb xdotool openbox python3)

is_debian_12() {
  [ -r /etc/os-release ] && (. /etc/os-release && [ "${ID:-}" = debian ] && [ "${VERSION_ID:-}" = 12 ])
}

install_missing() {
  if ! is_debian_12; then
    echo "This is not Debian 12, so nothing is installed for you. The build needs the equivalents of:" >&2
    echo "  $*" >&2
    return
  fi

  local package missing=()
  for package in "$@"; do
    [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  local as_root=()
  if [ "$(id -u)" != 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "Missing ${missing[*]}; there is no sudo, so install them as root:" >&2
      echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
      return 1
    fi
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -euo pipefail
  [ $# -gt 0 ] || { echo "Usage: $0 server|build|check|bench..." >&2; exit 2; }
  sets=()
  for name in "$@"; do
    case $name in
      server | build | check | bench) declare -n chosen="${name}_packages" && sets+=("${chosen[@]}") && unset -n chosen ;;
      *) echo "$0: no set named $name (server, build, check or bench)" >&2 && exit 2 ;;
    esac
  done
  install_missing "${sets[@]}"
fi
