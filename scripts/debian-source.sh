#!/usr/bin/env bash
# Unpacks Debian's source package PACKAGE=VERSION into FOLDER (made, must not
# exist yet), fetched through a private apt configuration: deb-src twins of
# the machine's Debian entries, with lists kept in WORKDIR. The system's own
# sources and lists stay untouched.
# Usage: debian-source.sh PACKAGE=VERSION FOLDER WORKDIR
set -euo pipefail
wanted=$1
folder=$2
apt_dir=$3/apt

mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
: >"$apt_dir/sources.list"
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] || continue
  grep -E '^[[:space:]]*deb[[:space:]].*debian' "$f" | sed -E 's/^[[:space:]]*deb[[:space:]]/deb-src /' \
    >>"$apt_dir/sources.list" || true
done
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  # deb822 stanzas: keep the Debian ones, turn "deb" into "deb-src".
  awk 'BEGIN { RS = ""; ORS = "\n\n" }
       /URIs:[^\n]*debian/ && /Types:[^\n]*deb/ {
         gsub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f" \
    >"$apt_dir/sources.list.d/$(basename "$f")"
done
apt_opts=(
  -o "Dir::Etc::sourcelist=$apt_dir/sources.list"
  -o "Dir::Etc::sourceparts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists"
  -o "Dir::Cache=$apt_dir/cache"
  -o "Dir::Cache::pkgcache="
  -o "Dir::Cache::srcpkgcache="
  -o "Debug::NoLocking=1"
)
echo "Fetching the source of $wanted" >&2
apt-get "${apt_opts[@]}" update -qq >&2
download=$(mktemp -d "$3/source-XXXXXX")
(cd "$download" && apt-get "${apt_opts[@]}" source -qq "$wanted" >&2)
mv "$(find "$download" -mindepth 1 -maxdepth 1 -type d | head -n1)" "$folder"
rm -rf "$download"
