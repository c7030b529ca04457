#!/usr/bin/env bash
# Checks the plug-in's export table as a host logger sees it: a PE32 DLL
# with the ten plain names and their ten MSVC-decorated twins, each twin at
# its plain name's address and decoding to the documented parameter list,
# GetExchgCount0 one routine with GetNumberOfSets, and imports from Windows
# system DLLs only.
#
# usage: check_exports.sh Stats.dll
set -euo pipefail
dll=$1
dump=$(i686-w64-mingw32-objdump -p "$dll")
status=0
fail() { echo "FAIL: $*"; status=1; }

grep -q '^Magic.*010b' <<<"$dump" || fail "not a PE32 image"
grep -q 'file format pei-i386' <<<"$dump" || fail "not an i386 image"

# Imports: nothing but the system's own DLLs (no libgcc, libstdc++, winpthread).
allowed='^(KERNEL32|USER32|GDI32|ADVAPI32|OLEAUT32|ole32|OLE32|msvcrt|COMCTL32|COMDLG32|SHELL32|ucrtbase|api-ms-win-.*)\.dll$'
while read -r name; do
  [[ $name =~ $allowed ]] || fail "imports $name"
done < <(sed -n 's/^\tDLL Name: //p' <<<"$dump")

# name -> address, from the export tables.
declare -A rva_of_ordinal address
while read -r index rva; do rva_of_ordinal[$index]=$rva; done < <(
  sed -n 's/^\t\[ *\([0-9]*\)\] +base\[ *[0-9]*\] \([0-9a-f]*\) Export RVA$/\1 \2/p' <<<"$dump")
while read -r index name; do address[$name]=${rva_of_ordinal[$index]:-}; done < <(
  sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/s/^\t\[ *\([0-9]*\)\] \(.*\)$/\1 \2/p' <<<"$dump")

[ ${#address[@]} = 20 ] || fail "expected 20 export names, found ${#address[@]}"

# plain name | decorated name | what the decoration must say
while IFS='|' read -r plain decorated signature; do
  [ -n "${address[$plain]:-}" ] || { fail "no export $plain"; continue; }
  [ -n "${address[$decorated]:-}" ] || { fail "no export $decorated"; continue; }
  [ "${address[$plain]}" = "${address[$decorated]}" ] ||
    fail "$decorated is not at the address of $plain"
  decoded=$(llvm-undname "$decorated" | sed -n 2p)
  [ "$decoded" = "$signature" ] || fail "$decorated decodes to '$decoded', not '$signature'"
done <<'TABLE'
SetupSet0|?SetupSet0@@YAXXZ|void __cdecl SetupSet0(void)
ResetStats0|?ResetStats0@@YAHPADH0PAVCOleDateTime@@10000000000HHHNN000@Z|int __cdecl ResetStats0(char *, int, char *, class COleDateTime *, class COleDateTime *, char *, char *, char *, char *, char *, char *, char *, char *, char *, char *, int, int, int, double, double, char *, char *, char *)
AddData0|?AddData0@@YAHPAD0PAVCOleDateTime@@111II000000000000000HHHNN00000@Z|int __cdecl AddData0(char *, char *, class COleDateTime *, class COleDateTime *, class COleDateTime *, class COleDateTime *, unsigned int, unsigned int, char *, char *, char *, char *, char *, char *, char *, char *, char *, char *, char *, char *, char *, char *, char *, int, int, int, double, double, char *, char *, char *, char *, char *)
RemoveData0|?RemoveData0@@YAHPAD0PAVCOleDateTime@@111II000000000000000HHHNN00000@Z|int __cdecl RemoveData0(char *, char *, class COleDateTime *, class COleDateTime *, class COleDateTime *, class COleDateTime *, unsigned int, unsigned int, char *, char *, char *, char *, char *, char *, char *, char *, char *, char *, char *, char *, char *, char *, char *, int, int, int, double, double, char *, char *, char *, char *, char *)
GetResult0|?GetResult0@@YAPBDPAH@Z|char const * __cdecl GetResult0(int *)
CheckCall0|?CheckCallFunc0@@YAHPADII00000000000HHHNN000000000@Z|int __cdecl CheckCallFunc0(char *, unsigned int, unsigned int, char *, char *, char *, char *, char *, char *, char *, char *, char *, char *, char *, int, int, int, double, double, char *, char *, char *, char *, char *, char *, char *, char *, char *)
IsValidExchg0|?StatsIsValidExchg0@@YAHPAD000HHH@Z|int __cdecl StatsIsValidExchg0(char *, char *, char *, char *, int, int, int)
GetExchgCount0|?StatsGetExchgCount0@@YAHPAD00@Z|int __cdecl StatsGetExchgCount0(char *, char *, char *)
GetNumberOfSets|?GetNumberOfSets@@YAHXZ|int __cdecl GetNumberOfSets(void)
GetSetName|?GetSetName@@YAPBDH@Z|char const * __cdecl GetSetName(int)
TABLE

[ "${address[GetExchgCount0]:-x}" = "${address[GetNumberOfSets]:-y}" ] ||
  fail "GetExchgCount0 and GetNumberOfSets are different routines"

[ $status = 0 ] && echo "exports: 20 names, 9 routines, system imports only"
exit $status
