#!/usr/bin/env bash
# Checks that a file is the module library the real host loads: a 32-bit
# Windows DLL whose only export is newAIModule, and that it needs no MinGW
# runtime DLL beside it.
set -euo pipefail
dll=${1:?usage: check-module-dll.sh FILE}
OBJDUMP=${OBJDUMP:-objdump}
fail() { echo "$dll: $*" >&2; exit 1; }

[ -f "$dll" ] || fail "no such file"
headers=$("$OBJDUMP" -p -- "$dll" 2>&1) || fail "not an object file objdump reads: ${headers##*: }"
grep -q 'file format pei-i386$' <<<"$headers" || fail "not a 32-bit Windows DLL ($(grep -o 'file format .*' <<<"$headers" | head -1))"
grep -q $'^\tDLL$' <<<"$headers" || fail "not a DLL"

# The export table's names, one a line: "[   0] newAIModule".
exports=$(sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/p' <<<"$headers" | sed -n 's/^[[:space:]]*\[ *[0-9]*\] //p')
[ "$exports" = "newAIModule" ] || fail "exports must be newAIModule alone, not: $(echo $exports)"

runtime=$(sed -n 's/^[[:space:]]*DLL Name: \(\(libgcc_s\|libstdc++\|libwinpthread\).*\)/\1/Ip' <<<"$headers")
[ -z "$runtime" ] || fail "needs a MinGW runtime DLL: $(echo $runtime)"
echo "$dll: PE32 i386 DLL, exports newAIModule only, no MinGW runtime DLL"
