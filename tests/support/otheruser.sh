# SPDX-FileCopyrightText: 2026 The Trapelka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The shell tests' other user: a player who did not install the game (nobody), and folders
# that such a player can reach wherever the checkout lies, whatever TMPDIR and the umask.
# Source it from bash; each function that fails says why in one line.
#
#   other_user               the user's name
#   other_user_folder        makes a new folder, mode 0755, that the other user can reach and
#                            prints it: below TMPDIR when the user may enter that, else below
#                            /tmp; status 1 and one line when neither is open to the user
#   other_user_command FOLDER CMD...
#                            sets the array other_user_run to the command that runs CMD as
#                            the other user, with its group and no other groups, so that
#                            "${other_user_run[@]}" & has the program's own process id; what
#                            the user must read from the checkout, which may be closed to it
#                            (the sanitizers' suppression files named in ASAN_OPTIONS,
#                            LSAN_OPTIONS and UBSAN_OPTIONS), is handed on as copies in
#                            FOLDER, one of other_user_folder's

other_user=nobody

other_user_command() {
  local folder=$1 name value file settings=()
  shift
  for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
    value=${!name:-}
    if [[ $value =~ (^|:)suppressions=([^:]+) ]]; then
      file=${BASH_REMATCH[2]}
      if ! runuser -u "$other_user" -- test -r "$file"; then
        install -m 644 "$file" "$folder/$name.supp" || return 1
        value=${value/suppressions=$file/suppressions=$folder/$name.supp}
      fi
      settings+=("$name=$value")
    fi
  done
  other_user_run=(runuser -u "$other_user" -- env "${settings[@]}" "$@")
}

other_user_folder() {
  local base folder
  for base in "${TMPDIR:-/tmp}" /tmp; do
    runuser -u "$other_user" -- test -x "$base" 2>/dev/null || continue
    folder=$(mktemp -d -p "$base" trapelka-XXXXXX) || continue
    chmod 755 "$folder" && echo "$folder" && return 0
  done
  echo "FAIL: the user $other_user may enter neither ${TMPDIR:-/tmp} nor /tmp" >&2
  return 1
}
