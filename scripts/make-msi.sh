#!/usr/bin/env bash
# Makes Velmora's Windows installer from packaging/windows/velmora.wxs with Debian's wixl, then adds what wixl
# cannot write (the system PATH's entry for velmora-cli) with msibuild, both from msitools.
# Usage: make-msi.sh VERSION STAGE OUT.msi (STAGE: the folder of the zip's files); the tests build an older
# version of it the same way.
set -euo pipefail
version=$1 stage=$(realpath "$2") out=$(realpath "$3")
cd "$(dirname "$0")/.."
# wixl finds sources only by paths relative to where it runs.
stage=$(realpath --relative-to=. "$stage")
wixl -a x64 -D Version="$version" -D Stage="$stage" -D Resources=ui/resources -o "$out" packaging/windows/velmora.wxs
# The OnPath component's entry: appended to the system's PATH on install ("=" set, "*" system, "[~];" after the
# value there), and taken out again on removal ("-").
msibuild "$out" \
    -q 'CREATE TABLE `Environment` (`Environment` CHAR(72) NOT NULL, `Name` CHAR(255) NOT NULL LOCALIZABLE,
        `Value` CHAR(255) LOCALIZABLE, `Component_` CHAR(72) NOT NULL PRIMARY KEY `Environment`)' \
    -q "INSERT INTO \`Environment\` (\`Environment\`, \`Name\`, \`Value\`, \`Component_\`)
        VALUES ('PATH', '=-*PATH', '[~];[INSTALLDIR]', 'OnPath')" \
    -q "INSERT INTO \`InstallExecuteSequence\` (\`Action\`, \`Sequence\`) VALUES ('RemoveEnvironmentStrings', 3300)" \
    -q "INSERT INTO \`InstallExecuteSequence\` (\`Action\`, \`Sequence\`) VALUES ('WriteEnvironmentStrings', 5200)"
