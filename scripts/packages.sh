# Installs the Debian packages the build and the tests need, when any is missing.
# Sourced by scripts/run and scripts/test.

skelder_packages=(
  g++ make cmake pkg-config
  libsdl2-dev libx11-dev libfreetype-dev libfontconfig-dev fonts-liberation2 libstb-dev
  googletest libgtest-dev libbenchmark-dev
  xdg-utils
)
skelder_test_packages=(xvfb xdotool x11-utils imagemagick)

skelder_install() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

skelder_build() {
  local dir="$1"
  shift
  cmake -S "$skelder_root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)"
}
