#!/usr/bin/env bash
# Installs every Debian package that the build and the tests need, and the npm
# packages of the walk's sign client site; does nothing when they are all
# present already, so it is cheap to call before each build.
set -euo pipefail

packages=(
  # toolchain
  cmake ninja-build ccache g++ pkg-config python3
  # tests
  googletest libgtest-dev libgmock-dev
  python3-cryptography python3-pycryptodome
  # the locale sources from which the build makes tr_TR, where the tests of
  # protocol text run once more (cmake/TsTesting.cmake)
  locales
  # sanitizer and fuzz builds
  clang libclang-rt-14-dev lld
  # libraries of the foundation and the device library
  libsecp256k1-dev librhash-dev libmbedtls-dev rapidjson-dev
  libhidapi-dev libcurl4-openssl-dev libudev-dev zlib1g-dev ca-certificates
  # the program: Qt 6 and the QML modules its tests load
  qt6-base-dev qt6-declarative-dev qt6-declarative-private-dev libqt6opengl6-dev
  qml6-module-qtqml-workerscript qml6-module-qtqml-models qml6-module-qtquick qml6-module-qttest
  # QtQml's qmltypes, without which the QML linter knows no Connections or Timer
  qml6-module-qtqml
  qt6-multimedia-dev qt6-svg-dev libqrencode-dev libzbar-dev libzxing-dev
  # lrelease, which builds the translation catalogues
  qt6-l10n-tools
  # the private Quick headers the program's own controls build on, and the
  # QML modules the controls' tests load
  qt6-base-private-dev qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-dialogs qml6-module-qtmultimedia qml6-module-qtquick-window
  qml6-module-qtquick-layouts qml6-module-qt5compat-graphicaleffects
  # qsb, which builds the interface's own shaders ahead, so that the program
  # carries no shader compiler of its own
  qt6-shadertools-dev
  # the camera's pictures: the media backend builds its pipelines from
  # these elements
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  # the file dialogs drawn in QML, where the desktop offers none of its own
  qml6-module-qt-labs-folderlistmodel
  # the tray icon of the main window
  qml6-module-qt-labs-platform
  # a display for the tests that look at rendered pictures (OpenGL by llvmpipe)
  xvfb xauth libgl1-mesa-dri
  # the whole-program test: finds the program's windows, closes them and
  # takes the screenshots it looks at
  xdotool imagemagick
  # the screen reader's walk: the accessibility bus and its Python reader
  at-spi2-core python3-pyatspi
  # the keyboard walk on Wayland: a compositor drawn in the virtual display,
  # and Qt's wayland platform
  weston qt6-wayland
  # the caps-lock indicator of the X server
  libx11-dev
  # independent QR encoder and decoder that the QR tests compare against
  qrencode zbar-tools
  # pdfinfo, pdftoppm and pdfimages, which read the pages the print tests make
  poppler-utils
  # the outside reader of the texts the picture tests draw at the smallest
  # window (with its English data)
  tesseract-ocr tesseract-ocr-eng
  # stored wallet passwords: the key in the Secret Service through QtKeychain;
  # the tests run their own keyring daemon in a private D-Bus session, wait
  # for its name with gdbus and look the key up with secret-tool
  qtkeychain-qt6-dev gnome-keyring libsecret-tools dbus-x11 libglib2.0-bin
  # a session bus of its own for the program where none runs (the try-out
  # and the walks): dbus-daemon and dbus-run-session
  dbus-daemon
  # the chart tests measure and draw their labels in DejaVu Sans, so text
  # has the same size on every machine
  fonts-dejavu-core
  # the font the Chinese interface draws its texts in: the program's own
  # faces hold no CJK characters, and fontconfig falls back to this one
  fonts-wqy-microhei
  # what a user's desktop has beside: Qt's own catalogues (libqt6core6
  # recommends them), in which Qt writes its own messages (a network error)
  # in the user's language, and more fonts fontconfig may choose from, so
  # that the walks in German and Chinese meet what such a user's machine has
  qt6-translations-l10n fonts-droid-fallback fonts-noto-mono fonts-urw-base35
  # WalletConnect: the relay's and the bridge's WebSocket
  qt6-websockets-dev
  # the WalletConnect tests' site peer, written in Python
  python3-websockets
  # the desktop's way in: the tests run a session bus of their own and open
  # links with GLib's launcher, as a desktop does
  dbus-daemon python3-gi gir1.2-glib-2.0
)

# The whole-program walk's WalletConnect site, the real sign client, runs
# in Node.js; a Node.js of another origin serves as well.
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  packages+=(nodejs npm)
fi

# The benchmark program compares our primitives with reference libraries.
if [[ "${1:-}" == "--bench" ]]; then
  packages+=(libbenchmark-dev libssl-dev libsodium-dev libb2-dev)
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]} > 0)); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The locales of the walks' languages (app/main/CMakeLists.txt), generated
# as a German, French, Slovenian or Chinese user's system has them.
walk_locales=(de_DE.UTF-8 fr_FR.UTF-8 sl_SI.UTF-8 zh_CN.UTF-8)
missing_locales=()
for l in "${walk_locales[@]}"; do
  # locale -a writes "de_DE.utf8" for "de_DE.UTF-8".
  locale -a 2>/dev/null | grep -qix "${l%.UTF-8}.utf8" || missing_locales+=("$l")
done
if ((${#missing_locales[@]} > 0)); then
  echo "Generating the locales: ${missing_locales[*]}"
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
  for l in "${missing_locales[@]}"; do
    "${sudo_cmd[@]}" sed -i "s/^# *\(${l//./\\.} UTF-8\)/\1/" /etc/locale.gen
    grep -qx "$l UTF-8" /etc/locale.gen || echo "$l UTF-8" | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  done
  "${sudo_cmd[@]}" locale-gen
fi

# The sign client site's packages, from npm, by the committed lock.
bash "$(dirname "$0")/signclient-site.sh" --install
