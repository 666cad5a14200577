#!/usr/bin/env bash
# Checks the Windows installer's tables with msiinfo, as lintian checks the .deb: what IT relies on when it
# deploys it (per machine, the upgrade code, the version, refusing a downgrade), the files, the shortcuts, the
# PATH entry, the file type and the icon of the Apps & features entry.
# Usage: check-package-windows.sh VELMORA.msi VERSION
set -euo pipefail
msi=$1 version=$2
passed=0
failed=()
check() {
    if eval "$2"; then
        echo "ok: $1"
        passed=$((passed + 1))
    else
        echo "FAILED: $1" >&2
        failed+=("$1")
    fi
}
# A table's rows, without its three lines of heading and the CR LF of msiinfo's export.
table() { msiinfo export "$msi" "$1" | tr -d '\r' | tail -n +4; }
property() { table Property | awk -F'\t' -v p="$1" '$1 == p { print $2 }'; }

tables=$(msiinfo tables "$msi")
for t in File Component Feature Directory Shortcut Registry Environment Upgrade LaunchCondition Icon Property; do
    check "has the $t table" "grep -qx '$t' <<<\"\$tables\""
done
check "ProductVersion is $version" "[ \"\$(property ProductVersion)\" = '$version' ]"
check "the upgrade code of every version" "[ \"\$(property UpgradeCode)\" = '{4A69A646-02A4-4588-8BE5-F26378AB8134}' ]"
check "installed per machine (ALLUSERS=1)" "[ \"\$(property ALLUSERS)\" = 1 ]"
check "Apps & features shows the icon" "[ \"\$(property ARPPRODUCTICON)\" = velmora.ico ] && table Icon | grep -q '^velmora.ico'"
check "64-bit (x64 in the summary)" "msiinfo suminfo '$msi' | grep -q 'Template: x64;'"
for file in velmora.exe velmora-cli.exe velmora-station.exe README.txt QT-NOTICE.txt LGPL-3.0.txt GPL-3.0.txt \
    qtbase-copyright.txt qtserialport-copyright.txt OpenSSL-LICENSE.txt PostgreSQL-COPYRIGHT.txt SQLite-LICENSE.txt; do
    check "installs $file" "table File | awk -F'\t' '{ print \$3 }' | grep -q '$file\$'"
done
check "the eight licence notices in licences\\" "[ \"\$(table File | awk -F'\t' '\$2 == \"Licences\"' | wc -l)\" = 8 ]"
check "into Program Files\\Velmora" "table Directory | grep -qP '^INSTALLDIR\tProgramFiles64Folder\tVelmora$'"
check "three Start-menu shortcuts" "[ \"\$(table Shortcut | wc -l)\" = 3 ] && table Shortcut | grep -q 'Velmora Station'"
check "the operator's shortcut starts the station with --operator" \
    "table Shortcut | grep -qP '\tVelmora Station \\(operator\\)\tShortcuts\t\\[INSTALLDIR\\]velmora-station\\.exe\t--operator\t'"
check "velmora-cli on PATH, appended and taken out again" "table Environment | grep -qP '^PATH\t=-\\*PATH\t\\[~\\];\\[INSTALLDIR\\]\tOnPath$'"
check "the PATH entry written and removed in the sequence" \
    "table InstallExecuteSequence | grep -q WriteEnvironmentStrings && table InstallExecuteSequence | grep -q RemoveEnvironmentStrings"
check "PATH is a feature of its own (on by default)" "table Feature | grep -qP '^CliOnPath\tVelmora\t'"
check ".vstation opens in the station" "table Registry | grep -qP '\t\\.vstation\t\tVelmora\\.StationProfile\t' && table Registry | grep -q 'velmora_station.exe\\]\" \"%1\"'"
check "a newer version replaces an older one" "table Upgrade | grep -q WIX_UPGRADE_DETECTED && table InstallExecuteSequence | grep -q RemoveExistingProducts"
check "an older one over a newer one is refused, with a clear message" "table LaunchCondition | grep -q 'A newer version of Velmora is installed already'"

if ((${#failed[@]})); then
    echo "Installer checks failed (${#failed[@]}):" >&2
    printf '  %s\n' "${failed[@]}" >&2
    exit 1
fi
echo "All $passed installer checks of $msi passed."
