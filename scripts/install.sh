#!/usr/bin/env bash
# Installs Norvane 2006 for the current user, like a desktop program:
#   scripts/install.sh [FOLDER]
# FOLDER is the program folder (default ~/.local/share/norvane2006). The program keeps its
# settings there, so it must be a folder the user can write. Installing again over an
# earlier install replaces the programs and the shipped files and keeps the settings and
# client files. Besides the folder it puts in place the start-menu launcher
# "2006 Norvane/2006 Norvane.desktop", the icon, and (through the program's own file-type
# registrar) the ".nvq" file type. scripts/uninstall.sh takes it all away again.
#
# NVQ_BUILD_DIR names an existing build to install from; without it the script installs
# what is missing and builds the programs alone (Release, no tests) in build-install/ first.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=scripts/desktop-places.sh
source "$source_dir/scripts/desktop-places.sh"

folder="$(program_folder_argument "${1:-}")"
case "${folder,,}" in
  *desktop*)
    # The program refuses to run from a folder whose path names the desktop.
    echo "install: the program cannot run from a folder whose path contains \"desktop\": $folder" >&2
    exit 1 ;;
esac
# Uninstalling removes the folder's files, so only an empty folder or our own is used: one
# with the install marker, or one that holds nothing but client files (what an uninstall
# leaves, and what an uninstall would keep).
if [ -e "$folder" ] && [ ! -f "$folder/$install_marker" ] &&
   [ -n "$(find "$folder" -mindepth 1 ! -type d ! \( -type f \( -iname '*.nvq' -o -iname '*.dat' \) \) -print -quit 2>/dev/null)" ]; then
  echo "install: $folder already holds files of something else; name a new or empty folder" >&2
  exit 1
fi

build_dir="${NVQ_BUILD_DIR:-}"
if [ -z "$build_dir" ]; then
  build_dir="$source_dir/build-install"
  "$source_dir/scripts/install-deps.sh"
  cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNVQ_BUILD_TESTS=OFF
  cmake --build "$build_dir" -j"$(nproc)"
fi

# What a double-clicked client file needs on a desktop that xdg-utils does not know (a bare
# window manager): "mimetype" finds the file type by its name, update-desktop-database
# lists the program for it.
for need in mimetype:libfile-mimeinfo-perl update-desktop-database:desktop-file-utils \
            update-mime-database:shared-mime-info xdg-mime:xdg-utils; do
  if ! command -v "${need%%:*}" >/dev/null; then
    echo "install: double-clicked client files open in the program only with the package ${need#*:}" \
         "installed (sudo apt-get install ${need#*:})" >&2
  fi
done

mkdir -p "$folder"
touch "$folder/$install_marker"
cmake --install "$build_dir" --prefix "$folder" --strip >/dev/null

# The icon, by name in the user's icon theme folder.
mkdir -p "$(dirname "$(icon_file)")"
cp "$source_dir/data/desktop/norvane2006.svg" "$(icon_file)"

# The start-menu launcher, which the desktop-shortcut maker copies to the desktop.
mkdir -p "$(dirname "$(launcher_file)")"
launcher_tmp="$(launcher_file).part"
{
  echo "[Desktop Entry]"
  echo "Type=Application"
  echo "Name=2006 Norvane"
  echo "Comment=Iowa child support guidelines and court worksheets"
  echo "Exec=$(desktop_exec_argument "$folder/xnvq06")"
  echo "Icon=$icon_name"
  echo "Terminal=false"
  echo "Categories=Office;Finance;"
} > "$launcher_tmp"
mv "$launcher_tmp" "$(launcher_file)"
remember_program_folder "$folder"

# The file type, as the program's own registrar writes it (the first start runs it too).
"$folder/2006-NVQ-register"

echo "Norvane 2006 is installed in $folder"
echo "Start it from the applications menu (2006 Norvane) or with: \"$folder/xnvq06\""
