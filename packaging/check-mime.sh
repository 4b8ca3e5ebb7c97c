#!/bin/sh
# check-mime.sh MIME.xml LAUNCHER.desktop: the types compile with update-mime-database into a
# database of their own, carry their globs and comments, and cover the launcher's MimeType.
set -eu
xml=$1
desktop=$2
command -v update-mime-database >/dev/null || exit 77
command -v xmllint >/dev/null || exit 77
xmllint --noout "$xml"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
db=$home/mime
mkdir -p "$db/packages"
cp "$xml" "$db/packages/vantrel.xml"
# A database in a data folder of its own, which is searched (else the tool says it would not be).
out=$(XDG_DATA_HOME=$home XDG_DATA_DIRS=$home update-mime-database "$db" 2>&1) || { echo "$out"; exit 1; }
# Any complaint (unknown element, bad glob) fails the check.
[ -z "$out" ] || { echo "$out"; exit 1; }
for g in 'application/x-vantrel-workspace:\*\.vtl' 'application/x-vantrel-registration:\*\.dat'; do
  grep -q "$g\$" "$db/globs2" || { echo "glob $g missing"; cat "$db/globs2"; exit 1; }
done
types=$(sed -n 's/^MimeType=//p' "$desktop" | tr ';' ' ')
[ -n "$types" ] || { echo "no MimeType in $desktop"; exit 1; }
for t in $types; do
  f="$db/$t.xml"
  [ -f "$f" ] || { echo "$t: not declared in $xml"; exit 1; }
  xmllint --noout "$f"
  grep -q '<comment>' "$f" || { echo "$t: no comment"; exit 1; }
  grep -q '<comment xml:lang="pl">' "$f" || { echo "$t: no Polish comment"; exit 1; }
done
grep -q '^Exec=vantrel %F$' "$desktop" || { echo "Exec does not take files"; exit 1; }
