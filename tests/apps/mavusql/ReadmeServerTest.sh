#!/usr/bin/env bash
# ReadmeServerTest.sh SOURCE_DIR: runs the shell blocks of the README's section "On a PostgreSQL server" as they
# stand on the server of scripts/with-postgres (MAVU_TEST_PG), then checks that the host's role logs in through the
# service file they write, reads and writes the installation's rows and cannot change its schema, and that --init
# refuses a database that is not empty and one it cannot fill. Skipped (77) without a server.
# The cluster stands for the README's machine: its postgres role for `sudo -u postgres`, its socket folder for
# localhost (it listens on no TCP port); its trust authentication takes any password.
set -euo pipefail
source_dir=$1
[[ -n ${MAVU_TEST_PG:-} ]] || { echo "MAVU_TEST_PG is not set: this test runs under scripts/with-postgres"; exit 77; }
mavusql=${MAVUSQL:?MAVUSQL names the mavusql to run}
socket=$(sed -n 's/.*host=\([^ ]*\).*/\1/p' <<<"$MAVU_TEST_PG")

work=$(mktemp -d)
export HOME=$work/home USER=$(id -un) PGHOST=$socket
export PATH=$(dirname "$mavusql"):${PG_BINDIR:-/usr/lib/postgresql/15/bin}:$PATH
unset PGUSER PGDATABASE PGSERVICE PGSERVICEFILE PGPASSFILE MAVU_DB
mkdir "$HOME"
as_postgres() { PGUSER=postgres "$@"; }
forget() {
    as_postgres dropdb --if-exists mavu
    as_postgres dropdb --if-exists mavu_empty
    as_postgres dropuser --if-exists mavu_app
    [[ $USER == postgres ]] || as_postgres dropuser --if-exists "$USER"
}
trap 'forget >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
forget >/dev/null 2>&1

# The section's ```sh blocks in order, but those an HTML comment before them says the tests do not run.
awk '/^## On a PostgreSQL server$/ { on = 1; next }
     on && /^## / { exit }
     on && /^```sh$/ { if (!skip) inside = 1; next }
     on && /^```$/ { inside = 0; skip = 0; next }
     inside { print; next }
     on && /^<!-- not run by the tests/ { skip = 1 }' "$source_dir/README.md" >"$work/steps.sh"
grep -q 'mavusql --init' "$work/steps.sh" || { echo "the README's section gives no mavusql --init step"; exit 1; }

# createuser asks for the role's password on the terminal, else on standard input: run without a terminal.
{
    echo 'set -e'
    echo 'sudo() { [[ $1 == -u && $2 == postgres ]] || { echo "sudo $*: not a step of the section" >&2; return 1; }; shift 2; PGUSER=postgres "$@"; }'
    cat "$work/steps.sh"
} >"$work/run.sh"
printf 'app-password\napp-password\n' | MAVU_PASSWORD=admin-password setsid -w bash "$work/run.sh" ||
    { echo "the README's steps failed:"; cat "$work/steps.sh"; exit 1; }

# The README's service file names localhost, where the cluster has its socket folder.
sed -i "s|^host=localhost$|host=$socket|" "$HOME/.pg_service.conf"

source "$source_dir/tests/scripts/Expect.sh"
as_app() { MAVU_DB=service=mavu "$@"; }
expect_output() {
    local name=$1 expected=$2 output
    shift 2
    output=$("$@" 2>&1) || true
    [[ $output == "$expected" ]] && return 0
    echo "$name: expected:"$'\n'"$expected"$'\n'"got:"$'\n'"$output"
    failures=$((failures + 1))
}
expect_output "the host's role logs in" mavu_app psql -XAt -d service=mavu -c 'select current_user'
expect "the host's role writes a row" "" as_app mavusql -e 'update tsysteminfo set l_init_date = 20270104'
expect_output "the host's role reads it" $'l_init_date\n20270104' as_app mavusql -e 'select l_init_date from tsysteminfo'
expect_output "the administrator must change his password" $'c_force_chg_password\n1' \
    as_app mavusql -e 'select c_force_chg_password from toperator where l_operator_no = 1'
expect_output "the host's role calls the server's functions" $'a\tb\tc\td\n1\t2\t2027-01-24 00:00:00\t1' \
    as_app mavusql -e "select nvl(null, 1) a, instr('abc', 'b') b, add_months(to_date('20261224', 'yyyymmdd'), 1) c,
        months_between(to_date('20270124', 'yyyymmdd'), to_date('20261224', 'yyyymmdd')) d from dual"
expect "the host's role draws a sequence" "" as_app mavusql -e 'select seqgeneral.nextval from dual'
expect "the host's role changes no schema" "permission denied" as_app mavusql -e 'create table tnew (a number)'
expect "a second --init is refused" "is not empty" mavusql --init --db dbname=mavu --grant mavu_app
# Each case: what a database holds, and the refusal that names it.
cases=(
    "CREATE TABLE t (a int)|1 tables or views in the schemas public and mavu"
    "CREATE VIEW v AS SELECT 1 AS a|1 tables or views in the schemas public and mavu"
    "CREATE SCHEMA mavu|it has the schema mavu"
)
for case in "${cases[@]}"; do
    IFS='|' read -r held refusal <<<"$case"
    as_postgres createdb mavu_empty
    as_postgres psql -Xq -d mavu_empty -c "$held"
    expect "a database holding: $held" "is not empty ($refusal)" \
        env MAVU_PASSWORD=admin-password mavusql --init --db "dbname=mavu_empty user=postgres"
    as_postgres dropdb mavu_empty
done

# Databases that keep their texts otherwise than the embedded one: each case, createdb's options and the refusal.
cases=(
    "--locale=C.UTF-8|keeps its texts in UTF8 and sorts them by the collation C.UTF-8"
    "--locale-provider=icu --icu-locale=en|keeps its texts in UTF8 and sorts them by the collation ICU en"
    "--encoding=SQL_ASCII --locale=C|keeps its texts in SQL_ASCII and sorts them by the collation C"
)
for case in "${cases[@]}"; do
    IFS='|' read -r options refusal <<<"$case"
    # shellcheck disable=SC2086 # the options are words of their own
    as_postgres createdb --template=template0 $options mavu_empty
    as_postgres psql -Xq -d mavu_empty -c 'CREATE EXTENSION orafce'
    expect "a database made with $options" "$refusal" \
        env MAVU_PASSWORD=admin-password mavusql --init --db "dbname=mavu_empty user=postgres"
    expect_output "the database made with $options stays empty" 0 \
        as_postgres psql -XAt -d mavu_empty -c "select count(*) from pg_namespace where nspname = 'mavu'"
    as_postgres dropdb mavu_empty
done

# Refusals before anything is made: the database stays empty.
as_postgres createdb --owner "$USER" mavu_empty
expect "the owner cannot create orafce" "has no orafce extension" \
    env MAVU_PASSWORD=admin-password mavusql --init --db dbname=mavu_empty
expect "--grant names an existing role" "the role nosuch does not exist" \
    env MAVU_PASSWORD=admin-password mavusql --init --db "dbname=mavu_empty user=postgres" --grant nosuch
expect_output "the refused database stays empty" 0 \
    psql -XAt -d mavu_empty -c "select count(*) from pg_namespace where nspname in ('mavu', 'oracle')"

((failures == 0)) || exit 1
