#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trapelka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails, with the command that mends it, when a tracked C++ file differs from .clang-format
# or includes a project header by any path but the one from the project root, when a
# form name that the rules or the form's mapping use is missing from the glossary, or when
# a file of the tree does not say its copyright and licence (reuse lint).
set -euo pipefail
cd "$(dirname "$0")/.."

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t sources < <(git ls-files -- '*.cpp' '*.h')
else # an unpacked source archive
  mapfile -t sources < <(find app bench files fuzz game sound tests ui words -name '*.cpp' -o -name '*.h')
fi
[ ${#sources[@]} -gt 0 ] || exit 0
# One formatter for every release: Debian 12 and 13 both carry clang-format 19, and the
# layouts of other versions differ.
formatter=clang-format-19
if ! command -v "$formatter" >/dev/null; then
  echo "$formatter is missing: scripts/setup.sh installs it (Debian's $formatter)" >&2
  exit 1
fi

# clang-format writes its "<file>:<line>:<column>: error:" lines unbuffered, so parallel
# runs would mix them; each batch hands on only its sorted names, in one short write.
mapfile -t unformatted < <(printf '%s\0' "${sources[@]}" \
  | xargs -0 -P "$(nproc)" -n 16 sh -c '"$0" --dry-run --Werror "$@" 2>&1 \
      | sed -n "s/^\(.*\):[0-9]*:[0-9]*: error:.*/\1/p" | sort -u' "$formatter" \
  | sort -u)
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "Not in the house style (.clang-format):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  echo "Mend with: $formatter -i ${unformatted[*]}" >&2
  exit 1
fi

# A project include names its room first: "ui/messages.h", "tests/support/controls.h".
# Generated files (moc output, the form classes) are not sources of the tree.
rooms='app|bench|files|fuzz|game|sound|tests|ui|words'
stray=$(grep -nE '^\s*#\s*include\s+"' "${sources[@]}" \
  | grep -vE "#\s*include\s+\"($rooms)/" | grep -vE '\.moc"' || true)
if [ -n "$stray" ]; then
  echo "Project includes not written from the project root:" >&2
  echo "$stray" >&2
  echo "Write each as #include \"<room>/<file>\", for example #include \"ui/messages.h\"." >&2
  exit 1
fi

# Every form name used in a comment of the rules or in the mapping onto the form
# (ui/formbinding.cpp) is explained in the glossary beside the form class. Form names are
# the objects of the form descriptions, the handlers of TForm1 and what a comment calls
# "the form's <name>"; a handler counts as explained when its object is.
glossary=ui/FORM-NAMES.md
form_names=$( {
  sed -n 's/.*<\(widget class="[^"]*"\|action\) name="\([^"]*\)".*/\2/p' ui/*.ui
  grep -oE '\b([A-Za-z0-9]+Click|FormActivate)\b' ui/gallows.h
} | sort -u)
rule_comments=$(grep -ho '//.*' game/*.h game/*.cpp)
used=$( {
  printf '%s\n' "$rule_comments" | cat - ui/formbinding.cpp | grep -oE '\b[A-Za-z0-9_]+\b' | grep -Fx "$form_names" || true
  printf '%s\n' "$rule_comments" | grep -oE "the form's [A-Za-z0-9_]+" | sed "s/^the form's //" || true
} | sort -u)
explained=$(grep -oE '`[^`]+`' "$glossary" | tr -d '`' | sort -u)
unexplained=()
for name in $used; do
  grep -qFx -e "$name" -e "${name%Click}" <<<"$explained" || unexplained+=("$name")
done
if [ ${#unexplained[@]} -gt 0 ]; then
  echo "Form names not explained in $glossary: ${unexplained[*]}" >&2
  echo "Add each to $glossary with what it is for the player." >&2
  exit 1
fi

# The form's names stay at the edge of ui/: the form descriptions, the list of their
# controls and its set-up, the window TForm1 (its header, events, handlers and answers to
# the rules) and the mapping onto its controls; the pictures' tool names each picture after
# the control that shows it, as a quoted resource name only. Every other file of ui/ names
# things by what they are. The one-letter names of the letter keys are words of any code,
# so the check holds the names of two characters or more.
edge='^ui/(formcontrols\.h|formsetup\.cpp|formbinding\.(h|cpp)|gallows\.(h|cpp)|handlers\.cpp|host\.cpp)$'
long_names=$(grep -E '^.{2,}$' <<<"$form_names" || true)
beyond_edge=()
while IFS= read -r file; do
  text=$(cat "$file")
  # A picture's resource name is quoted; nothing else in the pictures' tool is a form name.
  [[ $file == ui/pictures/* ]] && text=$(sed 's/"[^"]*"//g' <<<"$text")
  found=$(grep -oE '\b[A-Za-z0-9_]+\b' <<<"$text" | grep -Fx "$long_names" | sort -u | tr '\n' ' ' || true)
  [ -z "$found" ] || beyond_edge+=("$file: $found")
done < <(printf '%s\n' "${sources[@]}" | grep -E '^ui/' | grep -vE "$edge")
if [ ${#beyond_edge[@]} -gt 0 ]; then
  echo "Form names beyond the edge of ui/ (README.md, \"House habits\"):" >&2
  printf '  %s\n' "${beyond_edge[@]}" >&2
  echo "Name the control by its role there, in a view that ui/formbinding.cpp makes." >&2
  exit 1
fi

# Every file of the tree says its copyright and licence: in a comment of its own syntax, or
# in .reuse/dep5 where it cannot hold one or a tool writes it anew. Debian 12's reuse knows
# only .reuse/dep5; Debian 13's reads it too and warns that it is deprecated, so the report
# is shown only when the check fails. Without git, reuse cannot tell the tree's files from
# build folders, so an unpacked archive is not checked.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  if ! command -v reuse >/dev/null; then
    echo "reuse is missing: scripts/setup.sh installs it (Debian's reuse)" >&2
    exit 1
  fi
  if ! report=$(reuse lint 2>&1); then
    echo "$report" >&2
    echo "Give each file named above the two SPDX lines of its neighbours (SPDX-FileCopyrightText," >&2
    echo "SPDX-License-Identifier) in its own comment syntax, or name it in .reuse/dep5." >&2
    exit 1
  fi
fi
