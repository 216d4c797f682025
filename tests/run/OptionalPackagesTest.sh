#!/usr/bin/env bash
# ./run's package installing, with apt-get, dpkg-query and id played by
# fakes: optional packages (the web page test's) that apt-get cannot install
# (its lock is held by another apt-get) do not stop ./run, for root as for
# other users; they print the line to install them. Packages every build
# needs still stop it.
#
#   bash OptionalPackagesTest.sh ROOT
set -u

root="$1"
fakes=$(mktemp -d)
trap 'rm -rf "$fakes"' EXIT

cat > "$fakes/dpkg-query" <<'FAKE'
#!/bin/sh
exit 1
FAKE
cat > "$fakes/apt-get" <<'FAKE'
#!/bin/sh
echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)" >&2
exit 100
FAKE
cat > "$fakes/id" <<'FAKE'
#!/bin/sh
echo "$FAKE_UID"
FAKE
chmod +x "$fakes"/*

failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# call UID FUNCTION PACKAGES...: runs the function of ./run in a shell of its own; sets status and said.
call() {
  local uid="$1"
  shift
  said=$(FAKE_UID="$uid" PATH="$fakes:$PATH" bash -c 'source "$0/run" && "$@"' "$root" "$@" 2>&1)
  status=$?
}

for uid in 0 1000; do
  call "$uid" ensure_optional_packages emscripten chromium
  [ "$status" -eq 0 ] || fail "uid $uid: optional packages apt-get cannot install stopped ./run (status $status): $said"
  grep -q "apt-get install -y emscripten chromium" <<<"$said" ||
    fail "uid $uid: the line to install them is not printed: $said"
  grep -q "web page test will skip" <<<"$said" || fail "uid $uid: it does not say the test will skip: $said"
done
call 0 ensure_optional_packages emscripten
grep -q "Could not get lock" <<<"$said" || fail "root: apt-get's reason is not told: $said"

for uid in 0 1000; do
  call "$uid" ensure_packages cmake
  [ "$status" -ne 0 ] || fail "uid $uid: a package every build needs went missing unnoticed: $said"
done

[ "$failures" -eq 0 ] && echo "optional packages: all held"
exit $((failures > 0))
