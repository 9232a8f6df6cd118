#!/bin/bash
# The one list of Debian packages the project needs to build, run and test.
# Sourced by run.sh and test.sh (and the peer benchmark); installs only what is missing.
KALVO_BUILD_PACKAGES=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-l10n-tools libgl-dev
  libqscintilla2-qt6-dev
  libenchant-2-dev hunspell-cs hunspell-sk hunspell-de-de hunspell-en-gb hunspell-en-us
  libx11-dev
  libxcb-xtest0-dev libxcb-damage0-dev   # key-to-screen latency benchmark (bench/klavesa)
  qt6-translations-l10n
  breeze-icon-theme libqt6svg6   # scalable toolbar icons on a bare session (Qt's SVG icon engine)
  fonts-liberation fonts-dejavu-core
  xdg-utils
  dpkg-dev file   # the Debian package (CPack's dependency list through dpkg-shlibdeps)
)
KALVO_TEST_PACKAGES=(
  xvfb xauth xdotool x11-xkb-utils x11-utils poppler-utils imagemagick desktop-file-utils
  openbox   # a window manager for the runs where frames and placement matter
  acl
  hunspell
  appstream groff-base   # the package's AppStream file and manual pages checked
)
# clang and libFuzzer for the fuzz targets (a build with -DKALVO_FUZZ=ON); CI does not fuzz.
KALVO_FUZZ_PACKAGES=(
  clang-14 libclang-rt-14-dev
)
# Peer editors for the side-by-side benchmark only (bench/soubory/peers.sh installs
# them); run.sh and test.sh leave them out. dbus-daemon gives each run a private bus.
KALVO_PEER_PACKAGES=(
  geany kwrite featherpad dbus-daemon
)

kalvo_install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Instaluji chybějící balíčky: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq || return 1
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
