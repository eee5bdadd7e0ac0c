# Where scripts/install.sh and scripts/uninstall.sh put things and find them again; sourced
# by both, so the two always agree.

data_home="${XDG_DATA_HOME:-}"
[ "${data_home:0:1}" = "/" ] || data_home="$HOME/.local/share"
config_home="${XDG_CONFIG_HOME:-}"
[ "${config_home:0:1}" = "/" ] || config_home="$HOME/.config"

install_marker=".norvane2006-installed"
icon_name="norvane2006"
mime_type="application/x-norvane-document"
# The registrar's own files (the file type); see companions/filetyperegistration.h.
registrar_entry="norvane2006.desktop"
registrar_mime_package="norvane2006.xml"
# The link the registrar names the program through when the program folder's path is one
# that xdg-open cannot read from a desktop entry.
registrar_program_link="$HOME/.local/bin/norvane2006"

icon_file() { echo "$data_home/icons/hicolor/scalable/apps/$icon_name.svg"; }
launcher_file() { echo "$data_home/applications/2006 Norvane/2006 Norvane.desktop"; }
config_folder() { echo "$config_home/norvane2006"; }
remembered_folder_file() { echo "$(config_folder)/installed-program-folder.txt"; }

remember_program_folder() {
  mkdir -p "$(config_folder)"
  printf '%s\n' "$1" > "$(remembered_folder_file)"
}

# The folder named on the command line, made absolute; else the one installed last; else
# the default.
program_folder_argument() {
  local named="$1"
  if [ -z "$named" ] && [ -f "$(remembered_folder_file)" ]; then
    named="$(head -n 1 "$(remembered_folder_file)")"
  fi
  [ -n "$named" ] || named="$data_home/norvane2006"
  if [[ "$named" == *[[:cntrl:]]* ]]; then
    echo "the folder name holds a control character" >&2
    return 1
  fi
  realpath -m -- "$named"
}

# The user's desktop folder as the desktop-shortcut maker finds it: XDG_DESKTOP_DIR of
# user-dirs.dirs ("$HOME/..." or an absolute path), else ~/Desktop.
desktop_folder() {
  local line value
  line="$(grep -E '^[[:space:]]*XDG_DESKTOP_DIR=' "$config_home/user-dirs.dirs" 2>/dev/null | tail -n 1 || true)"
  value="${line#*=}"
  value="${value#\"}"
  value="${value%\"}"
  case "$value" in
    '$HOME') echo "$HOME" ;;
    '$HOME/'*) echo "$HOME/${value#\$HOME/}" ;;
    /*) echo "$value" ;;
    *) echo "$HOME/Desktop" ;;
  esac
}

# A path as one argument of a desktop entry's Exec line: quoted, with `"`, "`", "$" and "\"
# escaped inside the quotes, then every backslash doubled and "%" doubled, as the desktop
# entry format asks.
desktop_exec_argument() {
  local s="$1"
  s="${s//\\/\\\\}"
  s="${s//\"/\\\"}"
  s="${s//\`/\\\`}"
  s="${s//\$/\\\$}"
  s="\"$s\""
  s="${s//\\/\\\\}"
  s="${s//%/%%}"
  printf '%s' "$s"
}
