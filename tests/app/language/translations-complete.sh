#!/usr/bin/env bash
# Reads the launcher's sources into a copy of each catalogue, as
# `ninja update_translations` would, and fails when any text then lacks its
# translation: a text added or changed in the code and not yet translated.
# Usage: translations-complete.sh lupdate lrelease CATALOGUE.ts... -- SOURCE_FOLDER...
set -euo pipefail
lupdate="$1" lrelease="$2"
shift 2
catalogues=()
while [ "$1" != -- ]; do catalogues+=("$1"); shift; done
shift
sources=("$@")
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0
for catalogue in "${catalogues[@]}"; do
  copy="$work/$(basename "$catalogue")"
  cp "$catalogue" "$copy"
  "$lupdate" -extensions cpp,h -locations none -no-obsolete "${sources[@]}" -ts "$copy" >"$work/lupdate.log" 2>&1 \
    || { cat "$work/lupdate.log"; exit 1; }
  report="$("$lrelease" "$copy" -qm "$work/out.qm" 2>&1)"
  echo "$(basename "$catalogue"): $report" | tr '\n' ' '; echo
  untranslated="$(grep -c "<translation type=\"unfinished\">" "$copy" || true)"
  if [ "$untranslated" -ne 0 ]; then
    echo "FAIL: $(basename "$catalogue") lacks $untranslated translation(s):" >&2
    grep -B2 '<translation type="unfinished">' "$copy" | grep -o '<source>.*</source>' >&2 || true
    failed=1
  fi
  # A catalogue in the tree that differs from what lupdate makes is stale:
  # texts gone from the code, or the catalogue not written by the tools.
  if ! cmp -s "$catalogue" "$copy"; then
    echo "FAIL: $(basename "$catalogue") is not as lupdate leaves it; run ninja update_translations:" >&2
    diff -u "$catalogue" "$copy" | head -20 >&2 || true
    failed=1
  fi
done
exit "$failed"
