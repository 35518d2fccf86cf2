#!/usr/bin/env bash
# Prints a folder for LOCPATH that holds the Linux locale ru_RU.UTF-8, made
# once into the user's cache without touching the system's locales. Wine
# takes a Windows user's locale from LC_ALL only when that Linux locale
# exists; without it Wine also loses the Cyrillic in file names.
set -euo pipefail
locales=${XDG_CACHE_HOME:-$HOME/.cache}/quiverleaf/locale
if [ ! -f "$locales/ru_RU.UTF-8/LC_CTYPE" ]; then
  mkdir -p "$locales"
  localedef -i ru_RU -f UTF-8 "$locales/ru_RU.UTF-8" >&2
fi
echo "$locales"
