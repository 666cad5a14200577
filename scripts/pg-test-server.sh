#!/usr/bin/env bash
# A throwaway PostgreSQL server for the tests, as a line of stations meets one: on 127.0.0.1 only, TLS only,
# SCRAM passwords only. Each start makes a folder of its own in ${TMPDIR:-/tmp}, so runs side by side never meet.
#
#   pg-test-server.sh start [FILE.sql ...]  starts one and prints its folder; the SQL files run as velmora_admin
#   pg-test-server.sh stop DIR              stops it and removes the folder
#   pg-test-server.sh env DIR [wine]        prints the shell lines that tell the tests where it is
#
# The database velmora belongs to the role velmora_admin (which may also create databases); velmora_station may
# only connect until it is granted rows. DIR/env exports:
#   PGSERVICEFILE         libpq's service file, with the services velmora_station and velmora_admin: Qt's QPSQL
#                         driver connects with setConnectOptions("service=velmora_station")
#   PGPASSFILE            libpq's password file, with both roles' passwords
#   VELMORA_PG_URL        the station's libpq URI (psql and libpq itself; Qt's driver does not take URIs)
#   VELMORA_PG_ADMIN_URL  the admin's
#   VELMORA_PG_CA         the CA certificate that vouches for the server as 127.0.0.1 and as localhost
#   VELMORA_PG_PORT       its TCP port on 127.0.0.1
#   VELMORA_PG_DIR        the folder
#   VELMORA_PG_CTL        pg_ctl for this server, run as its owner: "$VELMORA_PG_CTL stop -m immediate", then
#                         "$VELMORA_PG_CTL start" brings it back on the same port
# Every connection is verify-full against VELMORA_PG_CA. DIR/env-wine holds the same names with the paths a
# program under Wine sees (VELMORA_PG_DIR and VELMORA_PG_CTL stay this machine's).
# As root, the server runs as the postgres user (PostgreSQL refuses to run as root); otherwise as the caller.
set -euo pipefail

# Debian installs the server's programs outside PATH, one folder per major version: the newest one.
pg_bin=${VELMORA_PG_BIN:-$(find /usr/lib/postgresql -mindepth 2 -maxdepth 2 -name bin 2>/dev/null | sort -V | tail -n 1)}
if [ ! -x "$pg_bin/initdb" ]; then
    echo "pg-test-server: no PostgreSQL server programs under /usr/lib/postgresql (scripts/setup.sh installs them)" >&2
    exit 1
fi

as_owner=()
if [ "$(id -u)" -eq 0 ]; then
    as_owner=(runuser -u postgres --)
fi

# The server outlives this script: it must not keep a pipe of the caller's open (a $(...) or a test runner's),
# whose reader would then wait for the server to end.
close_inherited_fds() {
    local fd
    for fd in /proc/$BASHPID/fd/*; do
        fd=${fd##*/}
        if ((fd > 2)); then
            exec {fd}>&-
        fi
    done
}

milliseconds() {
    local now=${EPOCHREALTIME/[.,]/}
    echo $((now / 1000))
}

# The folder holds, for the caller: env, env-wine, pgpass, ca.crt, pg_ctl, initdb.log; and server/, the owner's
# alone (0700): the data folder, the log and the unix socket, which only the script itself uses.
start() {
    local began dir port station_password admin_password sql
    began=$(milliseconds)
    dir=$(mktemp -d "${TMPDIR:-/tmp}/velmora-pg.XXXXXX")
    # Until the server is up and described, a failure takes everything down again.
    trap "stop_quietly '$dir'" EXIT
    touch "$dir/.velmora-pg-test-server"
    # The server's owner must pass through the folder to reach its own; mktemp made it 0700 for the caller.
    chmod 0711 "$dir"
    mkdir -m 0700 "$dir/server"
    if ((${#as_owner[@]})); then
        chown postgres: "$dir/server"
        if ! "${as_owner[@]}" test -x "$dir/server"; then
            echo "pg-test-server: the postgres user cannot reach $dir; set TMPDIR to a folder it can pass through" >&2
            exit 1
        fi
    fi
    # PostgreSQL's programs look up the working folder, which may be one the postgres user cannot read.
    cd "$dir/server"

    "${as_owner[@]}" "$pg_bin/initdb" -D "$dir/server/data" -U postgres --auth=trust --no-sync --no-instructions \
        --encoding=UTF8 --no-locale >"$dir/initdb.log" 2>&1 || {
        cat "$dir/initdb.log" >&2
        exit 1
    }

    make_certificates "$dir"

    cat >"$dir/server/data/pg_hba.conf" <<'EOF'
# The script itself, through the socket in a folder only the server's owner (and root) can enter.
local   all  all                            trust
# Everyone else: TLS to 127.0.0.1 and a SCRAM password, for the two roles of the tests; nothing in the clear.
hostssl all  velmora_admin,velmora_station  127.0.0.1/32  scram-sha-256
EOF
    echo "include 'velmora.conf'" >>"$dir/server/data/postgresql.conf"
    # fsync off: nothing here has to outlive the machine, and commits still reach the kernel before they are
    # answered, so a server killed with "pg_ctl stop -m immediate" keeps every committed row.
    local settings
    settings="listen_addresses = '127.0.0.1'
unix_socket_directories = '$dir/server'
unix_socket_permissions = 0700
ssl = on
ssl_cert_file = 'server.crt'
ssl_key_file = 'server.key'
password_encryption = 'scram-sha-256'
fsync = off
full_page_writes = off
shared_buffers = 16MB
log_connections = on"
    if ((${#as_owner[@]})); then
        chown -R postgres: "$dir/server"
    fi

    # A free port: a random one that nothing answers on, and another try if the server still cannot bind it. Below
    # 32768, where Linux takes no ports for outgoing connections, so that the port is still free when a test
    # stops the server and starts it again.
    local started=
    for _ in $(seq 1 20); do
        port=$((20000 + RANDOM % 12768))
        if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
            continue
        fi
        printf '%s\nport = %d\n' "$settings" "$port" | "${as_owner[@]}" tee "$dir/server/data/velmora.conf" >/dev/null
        rm -f "$dir/server/server.log"
        if (close_inherited_fds && exec "${as_owner[@]}" "$pg_bin/pg_ctl" -D "$dir/server/data" \
            -l "$dir/server/server.log" -w -t 30 start) >"$dir/server/pg_ctl.out" 2>&1; then
            started=yes
            break
        fi
        if ! grep -q 'could not bind' "$dir/server/server.log"; then
            cat "$dir/server/pg_ctl.out" "$dir/server/server.log" >&2
            exit 1
        fi
    done
    if [ -z "$started" ]; then
        echo "pg-test-server: no free port found in 20 tries" >&2
        exit 1
    fi

    station_password=$(openssl rand -hex 16)
    admin_password=$(openssl rand -hex 16)
    # PostgreSQL 15 lets only the database's owner create in its schema public: the station role can be given
    # rows (INSERT, SELECT on a table) and nothing else.
    "$pg_bin/psql" -X -q -v ON_ERROR_STOP=1 -h "$dir/server" -p "$port" -U postgres -d postgres \
        -v station_password="$station_password" -v admin_password="$admin_password" >/dev/null <<'EOF'
CREATE ROLE velmora_admin LOGIN CREATEDB PASSWORD :'admin_password';
CREATE ROLE velmora_station LOGIN PASSWORD :'station_password';
CREATE DATABASE velmora OWNER velmora_admin;
EOF
    for sql in "$@"; do
        "$pg_bin/psql" -X -q -v ON_ERROR_STOP=1 -h "$dir/server" -p "$port" -U velmora_admin -d velmora \
            -f "$sql" >/dev/null
    done

    # libpq ignores a password file that others may read.
    (
        umask 077
        for role in velmora_station:"$station_password" velmora_admin:"$admin_password"; do
            for host in 127.0.0.1 localhost; do
                echo "$host:$port:*:${role%%:*}:${role#*:}"
            done
        done >"$dir/pgpass"
    )

    cat >"$dir/pg_ctl" <<EOF
#!/usr/bin/env bash
# pg_ctl for the test server in $dir, run as its owner.
$(declare -f close_inherited_fds)
close_inherited_fds
cd "$dir/server" && exec ${as_owner[*]} "$pg_bin/pg_ctl" -D "$dir/server/data" -l "$dir/server/server.log" -w -t 30 "\$@"
EOF
    chmod 0755 "$dir/pg_ctl"

    write_services "$port" "$dir" >"$dir/pg_service.conf"
    write_services "$port" "Z:$dir" >"$dir/pg_service-wine.conf"
    write_env "$dir" "$port" "$dir" >"$dir/env"
    write_env "$dir" "$port" "Z:$dir" -wine >"$dir/env-wine"

    trap - EXIT
    echo "PostgreSQL $("$pg_bin/postgres" -V | awk '{print $3}') for the tests on 127.0.0.1:$port, in $dir:" \
        "started in $(($(milliseconds) - began)) ms" >&2
    echo "$dir"
}

# A CA of its own and the server's certificate for 127.0.0.1 and localhost, so that clients check with
# verify-full what an operator's station would: the address it dials is the server's, vouched for by the CA given.
make_certificates() {
    local dir=$1
    local ec=(-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes)
    openssl req -x509 "${ec[@]}" -keyout "$dir/ca.key" -out "$dir/ca.crt" -days 7 -subj "/CN=Velmora test CA" \
        -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign 2>/dev/null
    openssl req -new "${ec[@]}" -keyout "$dir/server/data/server.key" -out "$dir/server.csr" -subj /CN=127.0.0.1 \
        2>/dev/null
    openssl x509 -req -in "$dir/server.csr" -CA "$dir/ca.crt" -CAkey "$dir/ca.key" -set_serial "0x$(openssl rand -hex 8)" \
        -days 7 -out "$dir/server/data/server.crt" 2>/dev/null \
        -extfile <(printf '%s\n' basicConstraints=CA:FALSE extendedKeyUsage=serverAuth \
            subjectAltName=IP:127.0.0.1,DNS:localhost)
    rm "$dir/ca.key" "$dir/server.csr"
    chmod 0600 "$dir/server/data/server.key"
    chmod 0644 "$dir/ca.crt"
}

# The environment of the tests, as shell lines, with the folder as the client sees it ($3). Wine shows this
# machine's / as drive Z:; libpq on Windows takes Z:/… in its settings, where a backslash would be an escape.
write_env() {
    local dir=$1 port=$2 seen=$3 suffix=${4:-}
    local query="sslmode=verify-full&sslrootcert=$seen/ca.crt"
    local passfile=$seen/pgpass
    if [[ $seen == Z:* ]]; then
        passfile=${passfile//\//\\}
    fi
    cat <<EOF
export VELMORA_PG_URL='postgresql://velmora_station@127.0.0.1:$port/velmora?$query'
export VELMORA_PG_ADMIN_URL='postgresql://velmora_admin@127.0.0.1:$port/velmora?$query'
export PGSERVICEFILE='$seen/pg_service$suffix.conf'
export PGPASSFILE='$passfile'
export VELMORA_PG_CA='$seen/ca.crt'
export VELMORA_PG_PORT=$port
export VELMORA_PG_DIR='$dir'
export VELMORA_PG_CTL='$dir/pg_ctl'
EOF
}

# libpq's service file. Qt's QPSQL driver hands libpq a conninfo string in which a URI is not understood, but
# setConnectOptions("service=velmora_station") is, and options after it (";sslmode=disable") override the file's.
write_services() {
    local port=$1 seen=$2 role
    for role in velmora_station velmora_admin; do
        printf '[%s]\nhost=127.0.0.1\nport=%d\ndbname=velmora\nuser=%s\nsslmode=verify-full\nsslrootcert=%s\n\n' \
            "$role" "$port" "$role" "$seen/ca.crt"
    done
}

stop_quietly() {
    local dir=$1
    if [ -d "$dir/server/data" ]; then
        (cd "$dir/server" && "${as_owner[@]}" "$pg_bin/pg_ctl" -D "$dir/server/data" -m immediate -w stop) \
            >/dev/null 2>&1 || true
    fi
    rm -rf "$dir"
}

stop() {
    local dir=$1 began status=0
    began=$(milliseconds)
    if [ ! -f "$dir/.velmora-pg-test-server" ]; then
        echo "pg-test-server: $dir is not a test server's folder" >&2
        exit 1
    fi
    cd "$dir/server"
    # A test may have stopped it already; status 3 is "no server running".
    "${as_owner[@]}" "$pg_bin/pg_ctl" -D "$dir/server/data" status >/dev/null 2>&1 || status=$?
    if ((status == 0)) && ! "${as_owner[@]}" "$pg_bin/pg_ctl" -D "$dir/server/data" -m fast -w -t 30 stop >/dev/null; then
        echo "pg-test-server: the server did not stop; its log:" >&2
        tail -n 20 "$dir/server/server.log" >&2
        "${as_owner[@]}" "$pg_bin/pg_ctl" -D "$dir/server/data" -m immediate -w stop >/dev/null || true
    fi
    cd /
    rm -rf "$dir"
    echo "PostgreSQL for the tests in $dir: stopped and removed in $(($(milliseconds) - began)) ms" >&2
}

case "${1:-}" in
start)
    shift
    sql_files=()
    for f in "$@"; do
        sql_files+=("$(realpath "$f")")
    done
    start "${sql_files[@]}"
    ;;
stop)
    stop "${2:?the folder that start printed}"
    ;;
env)
    dir=${2:?the folder that start printed}
    cat "$dir/env${3:+-$3}"
    ;;
*)
    echo "usage: $0 start [FILE.sql ...] | stop DIR | env DIR [wine]" >&2
    exit 2
    ;;
esac
