#!/bin/sh
# Makes the Debian changelog from CHANGELOG.md, so that the two never tell different stories: each
# "## VERSION (YYYY-MM-DD)" is an entry (with " HH:MM" after the day when a day has two releases; 09:00 otherwise), each "- " item (with its indented lines) a "  * " item wrapped at 76
# columns, without the Markdown's backticks. Usage: debian-changelog.sh CHANGELOG.md "Maintainer <address>"
set -eu
awk -v maintainer="$2" '
function wrap(text,    words, n, i, line, out) {
    gsub(/`/, "", text)
    n = split(text, words, / +/)
    line = "  *"
    out = ""
    for (i = 1; i <= n; i++) {
        if (length(line) + 1 + length(words[i]) > 76) {
            out = out line "\n"
            line = "   "
        }
        line = line " " words[i]
    }
    return out line
}
function flushItem() {
    if (item != "") {
        print wrap(item)
        item = ""
    }
}
function closeEntry(    cmd, stamp) {
    flushItem()
    if (version == "")
        return
    cmd = "date -u -R -d \"" day " " time "\""
    cmd | getline stamp
    close(cmd)
    print ""
    print " -- " maintainer "  " stamp
}
/^## / {
    closeEntry()
    if (version != "")
        print ""
    version = $2
    day = $3
    time = NF > 3 ? $4 : "09:00"
    gsub(/[()]/, "", day)
    gsub(/[()]/, "", time)
    print "velmora (" version ") stable; urgency=medium"
    print ""
    next
}
version == "" { next }
/^- / { flushItem(); item = substr($0, 3); next }
/^  +[^ ]/ { if (item != "") { sub(/^ +/, ""); item = item " " $0 } next }
END { closeEntry() }
' "$1"
