# SPDX-FileCopyrightText: 2026 The Trapelka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the install and package tests: which findings of the AppStream validator fail.
# Every finding fails, of whatever severity, but one: the project has no homepage and none
# is made up, so AppStream 1.0's warning url-homepage-missing is allowed, alone and by its
# name. A validator older than 1.0 (Debian 12's 0.16) does not know the developer tag that
# 1.0 puts in the place of developer_name, and notes it as unknown; that note is allowed
# from such a validator only.
#
#   metainfo_failures OUTPUT STATUS
#       prints the findings in OUTPUT (of appstreamcli validate or validate-tree) that fail,
#       one a line, or all of OUTPUT when the validator failed (STATUS) naming no finding
metainfo_failures() {
  local output=$1 status=$2 allowed findings
  allowed='^W: net\.trapelka\.gallows:~: url-homepage-missing$'
  if [[ $(appstreamcli --version) =~ version:\ 0\. ]]; then
    allowed+='|^I: net\.trapelka\.gallows:[0-9]+: unknown-tag developer$'
  fi
  findings=$(sed -nE 's/^ *([EWIP]: )/\1/p' <<<"$output")
  if [ -z "$findings" ]; then
    [ "$status" -eq 0 ] || echo "$output"
    return 0
  fi
  grep -Ev "$allowed" <<<"$findings"
  return 0
}
