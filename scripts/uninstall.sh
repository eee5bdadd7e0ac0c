#!/usr/bin/env bash
# Removes what scripts/install.sh put in place:
#   scripts/uninstall.sh [FOLDER]
# FOLDER is the program folder (default: the one installed last, else
# ~/.local/share/norvane2006). The programs, the settings, the launcher, the icon, the file
# type and the desktop copy of the launcher go. Client files (".nvq", ".dat") saved inside
# the program folder are never deleted: the folder stays with them, and the script says so.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=scripts/desktop-places.sh
source "$source_dir/scripts/desktop-places.sh"

folder="$(program_folder_argument "${1:-}")"

# The desktop copy goes only while it is still the launcher's copy: a file the user changed
# is theirs.
desktop_copy="$(desktop_folder)/2006 Norvane.desktop"
if [ -f "$desktop_copy" ] && [ -f "$(launcher_file)" ] && cmp -s "$desktop_copy" "$(launcher_file)"; then
  rm -f "$desktop_copy"
fi
rm -f "$(launcher_file)"
rmdir "$(dirname "$(launcher_file)")" 2>/dev/null || true
rm -f "$(icon_file)"
icon_dir="$(dirname "$(icon_file)")"
for _ in 1 2 3 4; do
  rmdir "$icon_dir" 2>/dev/null || break
  icon_dir="$(dirname "$icon_dir")"
done

# The file type the registrar wrote, and the default it set.
rm -f "$data_home/applications/$registrar_entry" "$data_home/mime/packages/$registrar_mime_package"
if [ -d "$data_home/mime/packages" ] && [ -z "$(ls -A "$data_home/mime/packages")" ]; then
  # No package is left: the rest of the folder is only the database built from ours.
  rm -rf "$data_home/mime"
elif command -v update-mime-database >/dev/null && [ -d "$data_home/mime" ]; then
  update-mime-database "$data_home/mime"
fi
if [ -L "$registrar_program_link" ]; then
  rm -f "$registrar_program_link"
  rmdir "$(dirname "$registrar_program_link")" 2>/dev/null || true
fi
if [ -d "$data_home/applications" ] && command -v update-desktop-database >/dev/null; then
  update-desktop-database "$data_home/applications" 2>/dev/null || true
fi
if [ -d "$data_home/applications" ] &&
   [ -z "$(find "$data_home/applications" -mindepth 1 -maxdepth 1 ! -name mimeinfo.cache -print -quit)" ]; then
  # Only the list built from our entry is left.
  rm -f "$data_home/applications/mimeinfo.cache"
  rmdir "$data_home/applications"
fi
for list in "$config_home/mimeapps.list" "$data_home/applications/mimeapps.list"; do
  if [ -f "$list" ]; then
    sed -i -e "/^$(printf '%s' "$mime_type" | sed 's/[/.]/\\&/g')=/d" "$list"
  fi
done
rm -rf "$(config_folder)"

if [ -f "$folder/$install_marker" ]; then
  # Everything but the client files; then the folders left empty.
  find "$folder" -depth -mindepth 1 \( -type f -o -type l \) ! -iname '*.nvq' ! -iname '*.dat' -delete
  find "$folder" -depth -type d -empty -delete
  if [ -d "$folder" ]; then
    echo "uninstall: client files were kept in $folder:"
    find "$folder" -type f | sed 's/^/  /'
  fi
elif [ -e "$folder" ]; then
  echo "uninstall: $folder is not a Norvane 2006 program folder; it was left alone" >&2
fi
echo "Norvane 2006 is uninstalled."
