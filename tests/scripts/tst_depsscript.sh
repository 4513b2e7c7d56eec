#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quillory developers
# scripts/deps.sh as root, as a user with sudo, and as a user without, for building
# (no argument) and for testing (--test): apt-get, dpkg-query and sudo are stand-ins that
# record how they were called.
#   tst_depsscript.sh REPOSITORY
set -uo pipefail
repo=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
failed=0
fail() { echo "FAIL: $case: $*"; failed=1; }

# The unprivileged cases run as nobody when the test runs as root, as the caller otherwise.
unprivileged=()
[ "$(id -u)" -ne 0 ] || unprivileged=(setpriv --reuid=65534 --regid=65534 --clear-groups)

cp "$repo/scripts/deps.sh" "$work/deps.sh"
chmod 755 "$work/deps.sh"
# Only the tools deps.sh needs, and no sudo.
bin=$work/bin
mkdir "$bin"
for tool in bash env id grep cat rm mktemp; do ln -s "$(command -v "$tool")" "$bin/$tool"; done
# As the real one: -W with a format, answers for the names it knows (in its own order,
# not the caller's), "no packages found" for the others and then exit status 1.
# $INSTALLED are installed; $REMOVED were, and left their configuration behind.
cat >"$bin/dpkg-query" <<'STUB'
#!/bin/bash
echo "dpkg-query $*" >>"$QUERIES"
format='${binary:Package}\t${Status}\n' names=() status=0
while [ $# -gt 0 ]; do
  case $1 in
    -W | --show) ;;
    -f | --showformat) format=$2; shift ;;
    -f=* | --showformat=*) format=${1#*=} ;;
    -*) echo "dpkg-query: unknown option $1" >&2; exit 2 ;;
    *) names=("$1" "${names[@]}") ;;
  esac
  shift
done
for p in "${names[@]}"; do
  if [[ " $INSTALLED " == *" $p "* ]]; then state="install ok installed"
  elif [[ " ${REMOVED:-} " == *" $p "* ]]; then state="deinstall ok config-files"
  else echo "dpkg-query: no packages found matching $p" >&2; status=1; continue
  fi
  line=${format//'${Package}'/$p}
  line=${line//'${binary:Package}'/$p}
  printf '%b' "${line//'${Status}'/$state}"
done
exit "$status"
STUB
cat >"$bin/apt-get" <<'STUB'
#!/bin/bash
echo "apt-get $* [DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-}] [uid=$(id -u)]" >>"$CALLS"
echo "Reading package lists..."
echo "Setting up something (1.0) ..."
if [ -n "${APT_FAILS:-}" ]; then echo "E: Unable to locate package $APT_FAILS" >&2; exit 100; fi
STUB
# Like the real one, sudo starts the command with a fresh environment.
mkdir "$work/sudo-bin"
cat >"$work/sudo-bin/sudo" <<'STUB'
#!/bin/bash
echo "sudo $*" >>"$CALLS"
exec env -i PATH="$PATH" CALLS="$CALLS" APT_FAILS="${APT_FAILS:-}" "$@"
STUB
chmod 755 "$bin"/* "$work/sudo-bin/sudo"

list() { sed -n "/^$1=(/,/^)/p" "$repo/scripts/deps.sh" | sed '1d;$d' | tr -s ' \n' ' ' | sed 's/^ //;s/ $//'; }
build=$(list run_packages)
tests=$(list test_packages)
all="$build $tests"
case="the lists"
[ -n "$build" ] && [ -n "$tests" ] || fail "no run_packages or test_packages in deps.sh"
twice=$(tr ' ' '\n' <<<"$all" | sort | uniq -d)
[ -z "$twice" ] || fail "listed twice: $twice"
# Building and running needs none of the checks' tools; testing needs them.
for p in clang-tidy clang-format xvfb poppler-utils; do
  [[ " $tests " == *" $p "* ]] || fail "--test does not install $p"
done
for p in build-essential qt6-base-dev libhunspell-dev fonts-urw-base35; do
  [[ " $build " == *" $p "* ]] || fail "building does not install $p"
done

# run CASE PATH INSTALLED [APT_FAILS] [as root?] [ARGS...]
run() {
  case=$1
  : >"$work/calls"
  : >"$work/queries"
  chmod 666 "$work/calls" "$work/queries"
  local as=("${unprivileged[@]}")
  [ "${5:-}" = root ] && as=()
  "${as[@]}" /usr/bin/env -i PATH="$2" HOME=/nonexistent INSTALLED="$3" APT_FAILS="${4:-}" \
    REMOVED="${REMOVED:-}" CALLS="$work/calls" QUERIES="$work/queries" \
    "$work/deps.sh" "${@:6}" >"$work/out" 2>"$work/err"
  status=$?
}
lines() { grep -c '' "$1"; }
# Asks the package database once, whatever the number of packages.
asked_once() {
  [ "$(lines "$work/queries")" -eq 1 ] || fail "dpkg-query ran $(lines "$work/queries") times"
}

# Without sudo: one message naming what is missing for that purpose, and nothing run.
for mode in build test; do
  args=()
  [ "$mode" = test ] && args=(--test)
  run "not root, no sudo, $mode" "$bin" "cmake xvfb" "" "" "${args[@]}"
  [ "$status" -eq 1 ] || fail "exit status $status, expected 1"
  [ ! -s "$work/out" ] || fail "printed on stdout: $(cat "$work/out")"
  [ "$(lines "$work/err")" -eq 1 ] || fail "expected one line, got: $(cat "$work/err")"
  grep -q "apt-get install" "$work/err" || fail "the message does not say how to install"
  if grep -qE "\b(cmake|xvfb)( |\)|\.|$)" "$work/err"; then fail "names installed packages: $(cat "$work/err")"; fi
  for p in build-essential qt6-base-dev fonts-lohit-telu; do
    grep -q "\b$p\b" "$work/err" || fail "the message does not name $p"
  done
  for p in clang-tidy python3-xlib qpdf; do
    if [ "$mode" = test ]; then
      grep -q "\b$p\b" "$work/err" || fail "the message does not name $p"
    elif grep -q "\b$p\b" "$work/err"; then
      fail "building asks for $p"
    fi
  done
  [ ! -s "$work/calls" ] || fail "ran $(cat "$work/calls")"
  asked_once
done

# With sudo: exactly the purpose's packages, in one apt-get install.
for mode in build test; do
  args=() expected=$build
  [ "$mode" = test ] && args=(--test) expected=$all
  run "not root, with sudo, $mode" "$work/sudo-bin:$bin" "" "" "" "${args[@]}"
  [ "$status" -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
  [ "$(cat "$work/out")" = "Installing: $expected" ] || fail "stdout: $(cat "$work/out")"
  [ ! -s "$work/err" ] || fail "stderr: $(cat "$work/err")"
  [ "$(grep -c '^sudo ' "$work/calls")" -eq 2 ] || fail "apt-get not run through sudo: $(cat "$work/calls")"
  [ "$(grep -c '^apt-get .*\[DEBIAN_FRONTEND=noninteractive\]' "$work/calls")" -eq 2 ] \
    || fail "DEBIAN_FRONTEND did not reach apt-get: $(cat "$work/calls")"
  grep -q "^apt-get install -y -q --no-install-recommends $expected \[" "$work/calls" \
    || fail "not one install of the purpose's packages: $(cat "$work/calls")"
  asked_once
done

# Installed, removed with its configuration left, and unknown to the database: only the
# first counts as there.
there=" $all "
for p in qt6-qpa-plugins fonts-symbola clang-tidy; do there=${there/ $p / }; done
REMOVED="fonts-symbola clang-tidy" run "some there, some removed, some unknown" \
  "$work/sudo-bin:$bin" "$there" "" "" --test
[ "$status" -eq 0 ] && [ "$(cat "$work/out")" = "Installing: qt6-qpa-plugins fonts-symbola clang-tidy" ] \
  || fail "status $status, output: $(cat "$work/out" "$work/err")"
asked_once
REMOVED="" run "none known" "$work/sudo-bin:$bin" "" "" "" --test
[ "$status" -eq 0 ] && [ "$(cat "$work/out")" = "Installing: $all" ] \
  || fail "status $status, output: $(cat "$work/out" "$work/err")"

run "apt-get fails" "$work/sudo-bin:$bin" "" "nosuchpackage"
[ "$status" -ne 0 ] || fail "exit status 0"
grep -q "E: Unable to locate package nosuchpackage" "$work/err" || fail "apt-get's error not shown"

for mode in build test; do
  args=() there=$build
  [ "$mode" = test ] && args=(--test) there=$all
  run "nothing missing, $mode" "$bin" "$there" "" "" "${args[@]}"
  [ "$status" -eq 0 ] && [ ! -s "$work/out" ] && [ ! -s "$work/err" ] && [ ! -s "$work/calls" ] \
    || fail "status $status, output: $(cat "$work/out" "$work/err" "$work/calls")"
  asked_once
done
# Building is satisfied without the tests' tools.
run "building needs no test tools" "$bin" "$build"
[ "$status" -eq 0 ] && [ ! -s "$work/out" ] && [ ! -s "$work/err" ] \
  || fail "status $status, output: $(cat "$work/out" "$work/err")"

run "unknown option" "$work/sudo-bin:$bin" "" "" "" --tests
[ "$status" -eq 2 ] && grep -q "usage" "$work/err" && [ ! -s "$work/calls" ] \
  || fail "status $status, output: $(cat "$work/out" "$work/err" "$work/calls")"

if [ "$(id -u)" -eq 0 ]; then
  run "root" "$work/sudo-bin:$bin" "" "" root
  [ "$status" -eq 0 ] && [ "$(lines "$work/out")" -eq 1 ] && [ ! -s "$work/err" ] \
    || fail "status $status, output: $(cat "$work/out" "$work/err")"
  if grep -q '^sudo ' "$work/calls"; then fail "used sudo as root"; fi
  [ "$(grep -c '\[DEBIAN_FRONTEND=noninteractive\] \[uid=0\]' "$work/calls")" -eq 2 ] \
    || fail "calls: $(cat "$work/calls")"
fi

[ "$failed" -eq 0 ] && echo "deps.sh: all cases passed"
exit "$failed"
