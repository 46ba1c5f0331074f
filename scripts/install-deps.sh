#!/usr/bin/env bash
# Installs, from Debian's packages, everything the build, the tests and the game use.
# Only what is missing is installed, so a second run takes a moment.
set -euo pipefail

PACKAGES=(
  # build
  cmake ninja-build g++ pkg-config
  # libraries
  libsqlite3-dev nlohmann-json3-dev libsdl2-dev libcurl4-openssl-dev libssl-dev librecast-dev
  libpng-dev
  # HTTPS certificate checks against the system's authorities
  ca-certificates
  # the window's text: FreeType (glyphs), HarfBuzz (shaping), FriBidi for right-to-left Urdu,
  # and the Noto faces for Latin, Cyrillic, Arabic script (Nastaliq and Naskh) and Chinese
  libfreetype-dev libharfbuzz-dev libfribidi-dev libfontconfig-dev fonts-noto-core fonts-noto-cjk
  # tests and benchmarks (a decimal-comma locale checks that numbers are written locale-free)
  libgtest-dev libgmock-dev libbenchmark-dev locales
  # the window tests and the frame-time benchmark run the game on a virtual display
  xvfb xauth
  # the document-database tests run the database's emulator, a Java program
  default-jre-headless
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  $SUDO localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi

# The document-database emulator comes from Google's apt repository, which a fresh machine does
# not have enabled; this script adds no repository, it only says what is missing. `gcloud
# emulators firestore start` runs the emulator from the SDK's platform folder.
gcloud_bin="$(command -v gcloud || true)"
if [ -z "$gcloud_bin" ] || [ ! -x "$(dirname "$(readlink -f "$gcloud_bin")")/../platform/cloud-firestore-emulator/cloud_firestore_emulator" ]; then
  echo "missing: \`gcloud emulators firestore\` (the package google-cloud-cli-firestore-emulator," \
    "from Google's apt repository); the document-database tests fail without it" >&2
fi
