# The shell tests' other user: a player who did not install the game (nobody), and folders
# that such a player can reach wherever the checkout lies, whatever TMPDIR and the umask.
# Source it from bash; each function that fails says why in one line.
#
#   other_user               the user's name
#   other_user_folder        makes a new folder, mode 0755, that the other user can reach and
#                            prints it: below TMPDIR when the user may enter that, else below
#                            /tmp; status 1 and one line when neither is open to the user
#   as_other_user CMD...     runs CMD as the other user, with its group and no other groups

other_user=nobody

as_other_user() {
  runuser -u "$other_user" -- "$@"
}

other_user_folder() {
  local base folder
  for base in "${TMPDIR:-/tmp}" /tmp; do
    as_other_user test -x "$base" 2>/dev/null || continue
    folder=$(mktemp -d -p "$base" trapelka-XXXXXX) || continue
    chmod 755 "$folder" && echo "$folder" && return 0
  done
  echo "FAIL: the user $other_user may enter neither ${TMPDIR:-/tmp} nor /tmp" >&2
  return 1
}
