#!/usr/bin/env bash
# The shared library exports what its installed headers mark for export and
# nothing else: every defined dynamic symbol in the namespaces shape:: and
# qtshape:: belongs to a class or function that a public header declares with
# DOCKRUNNERSHAPE_EXPORT, no other namespace of ours (raster::) shows, and the
# widget, the control and the painter function are there. Copies of Qt's and
# the standard library's inline code may show too.
#   exported-symbols.sh LIBRARY PUBLIC_HEADER...
set -euo pipefail
library="$1"; shift

# Names the headers export: `class DOCKRUNNERSHAPE_EXPORT Name` (or struct) and
# `DOCKRUNNERSHAPE_EXPORT ... Name(`.
exported="$(sed -n -e 's/.*\(class\|struct\) DOCKRUNNERSHAPE_EXPORT \([A-Za-z_0-9]*\).*/\2/p' \
                   -e 's/^DOCKRUNNERSHAPE_EXPORT .*[ &*]\([A-Za-z_0-9]*\)(.*/\1/p' "$@" | sort -u)"

symbols="$(nm -DC --defined-only "$library" | cut -d' ' -f3-)"
failed=0
while IFS= read -r symbol; do
  # typeinfo, vtables and the like name the class after their prefix.
  name="${symbol#typeinfo for }"; name="${name#typeinfo name for }"
  name="${name#vtable for }"; name="${name#non-virtual thunk to }"
  case "$name" in
    shape::*|qtshape::*)
      owner="$(sed 's/^[a-z]*:://; s/[^A-Za-z_0-9].*//' <<<"$name")"
      if ! grep -qxF "$owner" <<<"$exported"; then
        echo "exported but not public: $symbol"; failed=1
      fi ;;
    *raster::*) echo "exported but internal: $symbol"; failed=1 ;;
    # Weak copies of other libraries' inline code, which an unoptimised build
    # emits (the standard library's templates, Qt's inline members and type
    # information), and AddressSanitizer's markers of our globals.
    std::*|*" std::"*|Q[A-Za-z0-9]*|Q[A-Za-z0-9]*::*|__odr_asan*|_init|_fini|_edata|_end|__bss_start) ;;
    *) echo "exported from elsewhere: $symbol"; failed=1 ;;
  esac
done <<<"$symbols"

for wanted in 'qtshape::ShapeWidget::staticMetaObject' 'shape::TjvShape::TjvShape()' 'qtshape::paintShape('; do
  if ! grep -qF "$wanted" <<<"$symbols"; then
    echo "not exported: $wanted"; failed=1
  fi
done
[ "$failed" -eq 0 ] && echo "the library exports $(wc -l <<<"$symbols") symbols, all of its public headers"
exit "$failed"
