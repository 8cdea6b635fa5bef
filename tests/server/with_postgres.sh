#!/usr/bin/env bash
# Runs a command beside a PostgreSQL 15 of its own, for the server's tests and its load test:
# initdb into a temporary folder, the server started by pg_ctl on a unix socket in that folder
# only (no TCP port at all), a random password for the one role, stopped and removed at the end
# whatever happens. As root (CI), the database runs as the unprivileged user `nobody`, who owns
# the folder. The command gets the address in TANKWAVES_TEST_DB and its exit code is this one's.
#
#   bash tests/server/with_postgres.sh COMMAND [ARGS...]
#
# Missing PostgreSQL binaries are an error, never a skip: tools/deps.sh installs them.
set -euo pipefail
bin=${TANKWAVES_POSTGRES_BIN:-/usr/lib/postgresql/15/bin}
for tool in initdb pg_ctl postgres; do
  if [ ! -x "$bin/$tool" ]; then
    echo "with_postgres: $bin/$tool is missing; install PostgreSQL 15 (bash -c 'source tools/deps.sh && tankwaves_install_deps')" >&2
    exit 1
  fi
done
[ $# -gt 0 ] || { sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }

folder=$(mktemp -d "${TMPDIR:-/tmp}/tankwaves-pg-XXXXXX")
as_owner=()
if [ "$(id -u)" = 0 ]; then
  chown nobody "$folder"
  as_owner=(runuser -u nobody --)
fi
cleanup() {
  "${as_owner[@]}" "$bin/pg_ctl" -D "$folder/data" -m immediate -w stop >/dev/null 2>&1 || true
  rm -rf "$folder"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

password=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
(umask 077 && printf '%s\n' "$password" >"$folder/password")
[ ${#as_owner[@]} -eq 0 ] || chown nobody "$folder/password"
"${as_owner[@]}" "$bin/initdb" -D "$folder/data" -U tankwaves --pwfile="$folder/password" --auth=scram-sha-256 \
  -E UTF8 --locale=C >"$folder/initdb.log" 2>&1 || { cat "$folder/initdb.log" >&2; exit 1; }
rm -f "$folder/password"
# A throw-away database: no fsync; enough connections for two servers, two workers and a test.
if ! "${as_owner[@]}" "$bin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w -t 60 \
  -o "-c listen_addresses='' -c unix_socket_directories='$folder' -c fsync=off -c max_connections=300" \
  start >/dev/null; then
  cat "$folder/server.log" >&2
  exit 1
fi
PGPASSWORD=$password "$bin/createdb" -h "$folder" -U tankwaves tankwaves
export TANKWAVES_TEST_DB="postgresql://tankwaves:$password@/tankwaves?host=$folder"
set +e
"$@"
status=$?
set -e
exit $status
