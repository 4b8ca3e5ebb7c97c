#!/bin/sh
# Installs the build into a scratch tree and checks it as a desktop would see it: AppStream's
# view of metainfo and launcher, the launcher's icon in the hicolor theme, the man pages.
# Also: the Debian documents, the demo workspace, and the compression of the man pages.
# Usage: check-installed-tree.sh BUILD-DIR SCRATCH-DIR [CMAKE]   (exit 77: appstreamcli is absent)
command -v appstreamcli >/dev/null || exit 77
b=$1 t=$2/installed-tree cmake=${3:-cmake}
rm -rf "$t"
"$cmake" --install "$b" --prefix "$t/usr" >/dev/null || exit 1
appstreamcli validate-tree --no-net "$t" || exit 1
icon=$(sed -n 's/^Icon=//p' "$t"/usr/share/applications/*.desktop)
for f in icons/hicolor/scalable/apps/$icon.svg icons/hicolor/48x48/apps/$icon.png \
         icons/hicolor/256x256/apps/$icon.png \
         man/man1/vantrel.1.gz man/man1/vantrel-sim.1.gz man/man1/vantrel-cli.1.gz man/man1/vantrel-monitor.1.gz \
         ../lib/systemd/system/vantrel-monitor.service ../lib/systemd/user/vantrel-monitor.service; do
  [ -f "$t/usr/share/$f" ] || { echo "missing: share/$f"; exit 1; }
done
for f in doc/vantrel/copyright doc/vantrel/changelog.gz vantrel/vantrel-demo.vtl mime/packages/org.example.vantrel.Vantrel.xml; do
  [ -f "$t/usr/share/$f" ] || { echo "missing: share/$f"; exit 1; }
done
# Compressed as Debian wants: best ratio (XFL 2), no file name (FLG 0) and no time stamp.
for f in "$t"/usr/share/man/man1/*.gz "$t"/usr/share/doc/vantrel/changelog.gz; do
  h=$(od -An -tx1 -N10 "$f" | tr -d ' \n')
  case $h in 1f8b0800000000000203) ;; *) echo "$f: gzip header $h (want gzip -9n)"; exit 1;; esac
  gzip -t "$f" || exit 1
done
for c in vantrel vantrel-sim vantrel-cli vantrel-monitor; do
  [ -x "$t/usr/bin/$c" ] || { echo "missing: bin/$c"; exit 1; }
done
