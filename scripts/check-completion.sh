#!/usr/bin/env bash
# Checks a bash completion file as bash-completion uses it: loaded by bash-completion's own loader from where it
# lies, it completes every option that the program's --help lists and no other, offers a value only after an
# option that takes one, and offers the right ports, choices, files and folders.
#
#   scripts/check-completion.sh SHARE/bash-completion/completions/COMMAND PROGRAM
#
# SHARE is a data folder as bash-completion searches them (/usr/share in an installed package), COMMAND the name
# the file completes, PROGRAM the executable whose --help is the reference. Prints "ok: ..." or "FAILED: ..."
# per check; exits non-zero when any failed. Needs bash-completion (scripts/setup.sh installs it).
set -euo pipefail
file=$(realpath "$1")
program=$2
command=$(basename "$file")
share=$(dirname "$(dirname "$(dirname "$file")")")
framework=/usr/share/bash-completion/bash_completion
[ -f "$framework" ] || { echo "FAILED: no $framework (install bash-completion)"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# What file and folder names complete to: a file and a folder in an otherwise empty working folder.
mkdir "$work/cwd" "$work/cwd/images" "$work/user"
touch "$work/cwd/firmware.bin"

failures=0
pass() { echo "ok: $command: $1"; }
fail() {
    echo "FAILED: $command: $1"
    failures=$((failures + 1))
}

# The words bash-completion offers for a command line whose last word is being completed, one a line, sorted.
# Each call is a fresh non-interactive bash, as a user's shell would load the file: through the loader, with
# this file's folder first among the data folders and no user folder in the way.
completions() {
    (cd "$work/cwd" && BASH_COMPLETION_USER_DIR="$work/user" XDG_DATA_DIRS="$share" \
        bash --noprofile --norc -c '
            source "$1" || exit 1
            shift
            __load_completion "$1" || { echo "LOADER: nothing for $1"; exit 0; }
            binding=$(complete -p "$1" 2>/dev/null)
            shopt -s extdebug
            function=${binding#complete -F }
            function=${function%% *}
            echo "BOUND: $binding"
            echo "FROM: $(declare -F "$function" | cut -d" " -f3-)"
            COMP_WORDS=("$@")
            COMP_CWORD=$(($# - 1))
            # The line as typed: bash splits "--port=Com" into "--port" "=" "Com".
            COMP_LINE="$*"
            COMP_LINE=${COMP_LINE// = /=}
            COMP_POINT=${#COMP_LINE}
            COMPREPLY=()
            "$function" "$1" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}" 2>/dev/null
            printf "%s\n" "${COMPREPLY[@]}"
        ' check "$framework" "$command" "$@") | sort -u
}
# Only the words offered, without the loader's lines.
offered() { completions "$@" | grep -v '^BOUND: \|^FROM: \|^$' || true; }
words() { tr ' ' '\n' <<<"$*" | sort -u; }

# Loaded from its place by bash-completion's loader, as a function bound to the command.
loaded=$(completions --)
if grep -qx "FROM: $file" <<<"$loaded" && grep -q "^BOUND: complete -F [_a-z]* $command\$" <<<"$loaded"; then
    pass "bash-completion loads it from $file"
else
    fail "bash-completion does not load it from $file: $(grep '^BOUND\|^FROM\|^LOADER' <<<"$loaded" | tr '\n' ' ')"
    exit 1 # nothing else can be checked
fi

# The options of --help: lines "  -h, --help  ..." and "  --port <PORT>  ...", the name column ending at two
# spaces. Those shown with <VALUE> take a value.
help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help </dev/null)
names=$(sed -n 's/^  \(-[^ ].*\)$/\1/p' <<<"$help" | sed 's/   *.*//; s/, /\n/g')
all_options=$(sed 's/ .*//' <<<"$names" | sort -u)
value_options=$(sed -n 's/^\(-[^ ]*\) <.*/\1/p' <<<"$names" | sort -u)
if [ "$(wc -l <<<"$all_options")" -lt 3 ] || [ -z "$value_options" ]; then
    fail "read no options from $program --help: $help"
    exit 1
fi

completed=$(offered -)
if [ "$completed" = "$all_options" ]; then
    pass "completes the $(wc -l <<<"$all_options") options of --help, and no other"
else
    fail "options differ from --help (< --help, > completed): $(diff <(echo "$all_options") <(echo "$completed") | grep '^[<>]' | tr '\n' ' ')"
fi

# After an option that takes a value no option is offered (its value comes next); after one that takes none,
# the options are.
wrong=()
while read -r option; do
    after=$(offered "$option" -)
    if grep -qxF -- "$option" <<<"$value_options"; then
        [ -z "$after" ] || wrong+=("$option takes a value, yet options follow it")
    else
        [ "$after" = "$completed" ] || wrong+=("$option takes no value, yet no options follow it")
    fi
done <<<"$all_options"
if ((${#wrong[@]} == 0)); then
    pass "a value is offered after each of the $(wc -l <<<"$value_options") options that take one, options after the others"
else
    fail "$(printf '%s; ' "${wrong[@]}")"
fi

# What an option's value or the file completes to: WHAT EXPECTED -- WORDS..., EXPECTED the whole sorted list.
expect() {
    local what=$1 expected
    expected=$(words "$2")
    shift 3
    local got
    got=$(offered "$@")
    if [ "$got" = "$expected" ]; then
        pass "$what: $(tr '\n' ' ' <<<"$got")"
    else
        fail "$what: expected '$(tr '\n' ' ' <<<"$expected")', got '$(tr '\n' ' ' <<<"$got")'"
    fi
}
# The system's serial devices that are there now, as the completion should find them.
serial_devices() {
    local device
    for device in /dev/ttyS* /dev/ttyUSB* /dev/ttyACM* /dev/serial/by-path/* /dev/serial/by-id/*; do
        if [ -e "$device" ]; then echo "$device"; fi
    done
}

case $command in
velmora-cli)
    expect "--port offers Com1..Com8" "Com1 Com2 Com3 Com4 Com5 Com6 Com7 Com8" -- --port Co
    expect "--port=Com offers Com1..Com8" "Com1 Com2 Com3 Com4 Com5 Com6 Com7 Com8" -- --port = Com
    devices=$(serial_devices)
    if [ -n "$devices" ]; then
        expect "--port offers the serial devices there are" "$devices" -- --port /dev/
    else
        echo "note: $command: no serial device on this machine to offer after --port"
    fi
    expect "--next-device offers its ways" "replug output enter" -- --next-device ''
    expect "--language offers its codes" "en de zh_CN" -- --language ''
    expect "records --language offers its codes" "en de zh_CN" -- records --language ''
    expect "the image is a file or a folder" "firmware.bin images" -- --port Com1 ''
    expect "--results takes a file" "firmware.bin images" -- --results ''
    expect "--log-dir takes a folder" "images" -- --log-dir ''
    ;;
velmora-devsim)
    expect "--com offers 1 to 8" "1 2 3 4 5 6 7 8" -- --com ''
    expect "--receiver offers own and rb" "own rb" -- --receiver ''
    expect "--verdict offers pass and reject" "pass reject" -- --verdict = ''
    expect "--config-dir takes a folder" "images" -- --config-dir ''
    expect "--output takes a folder" "images" -- --output ''
    expect "it takes no file: a word is an option" "$completed" -- --once ''
    ;;
*)
    fail "no checks of the values of $command here"
    ;;
esac

exit $((failures > 0))
