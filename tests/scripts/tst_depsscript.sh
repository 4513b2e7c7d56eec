#!/usr/bin/env bash
# scripts/deps.sh as root, as a user with sudo, and as a user without: apt-get, dpkg-query
# and sudo are stand-ins that record how they were called.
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
cat >"$bin/dpkg-query" <<'STUB'
#!/bin/bash
# Packages named in $INSTALLED are installed, no other.
for p in $INSTALLED; do [ "$p" = "${!#}" ] && { printf 'install ok installed'; exit 0; }; done
exit 1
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

all=$(sed -n '/^packages=(/,/^)/p' "$repo/scripts/deps.sh" | sed '1d;$d' | tr -s ' \n' ' ')

# run CASE PATH INSTALLED [APT_FAILS] [as root?]
run() {
  case=$1
  : >"$work/calls"
  chmod 666 "$work/calls"
  local as=("${unprivileged[@]}")
  [ "${5:-}" = root ] && as=()
  "${as[@]}" /usr/bin/env -i PATH="$2" HOME=/nonexistent INSTALLED="$3" APT_FAILS="${4:-}" \
    CALLS="$work/calls" "$work/deps.sh" >"$work/out" 2>"$work/err"
  status=$?
}
lines() { grep -c '' "$1"; }

run "not root, no sudo" "$bin" "cmake xvfb"
[ "$status" -eq 1 ] || fail "exit status $status, expected 1"
[ ! -s "$work/out" ] || fail "printed on stdout: $(cat "$work/out")"
[ "$(lines "$work/err")" -eq 1 ] || fail "expected one line, got: $(cat "$work/err")"
for p in build-essential python3-xlib qpdf; do
  grep -q "\b$p\b" "$work/err" || fail "the message does not name $p"
done
grep -q "apt-get install" "$work/err" || fail "the message does not say how to install"
if grep -qE "\b(cmake|xvfb)( |\)|\.|$)" "$work/err"; then fail "names installed packages: $(cat "$work/err")"; fi
[ ! -s "$work/calls" ] || fail "ran $(cat "$work/calls")"

run "not root, with sudo" "$work/sudo-bin:$bin" ""
[ "$status" -eq 0 ] || fail "exit status $status: $(cat "$work/err")"
[ "$(cat "$work/out")" = "Installing: $(echo $all)" ] || fail "stdout: $(cat "$work/out")"
[ ! -s "$work/err" ] || fail "stderr: $(cat "$work/err")"
[ "$(grep -c '^sudo ' "$work/calls")" -eq 2 ] || fail "apt-get not run through sudo: $(cat "$work/calls")"
[ "$(grep -c '^apt-get .*\[DEBIAN_FRONTEND=noninteractive\]' "$work/calls")" -eq 2 ] \
  || fail "DEBIAN_FRONTEND did not reach apt-get: $(cat "$work/calls")"
grep -q '^apt-get install -y .*python3-xlib' "$work/calls" || fail "no install: $(cat "$work/calls")"

run "apt-get fails" "$work/sudo-bin:$bin" "" "nosuchpackage"
[ "$status" -ne 0 ] || fail "exit status 0"
grep -q "E: Unable to locate package nosuchpackage" "$work/err" || fail "apt-get's error not shown"

run "nothing missing" "$bin" "$all"
[ "$status" -eq 0 ] && [ ! -s "$work/out" ] && [ ! -s "$work/err" ] && [ ! -s "$work/calls" ] \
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
