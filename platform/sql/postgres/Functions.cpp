// Oracle's rules where PostgreSQL's differ, as plain SQL functions that the planner inlines.
#include "platform/sql/postgres/Library.h"

namespace mavu::sql::postgres {

// Holds the base functions that callsText() builds on, so this script runs before that one. Inside
// it a LANGUAGE sql body can only call what already exists: digits38 comes before mul and div, div
// before avg_final and days_between, fail before date_in_range, that before add_days, and add_days
// before sub_days; user_tab_columns precedes the views that select from it. PL/pgSQL bodies look
// up their calls only when they run. A raw literal ends at its closing delimiter, so the SQL must
// not contain a parenthesis followed by sql and a double quote.
std::string_view functionsText() {
    // Worked cases: lengthb('a中') is 2 * 2 - 1 = 3, each one-byte character taking one off.
    // digits38(1234.5) has e = 3 and rounds to 34 decimals, 4 + 34 = 38 digits. In mul two factors
    // below 1e11 have at most 22 digits before the point, and 16 decimals make 38; a NULL factor
    // falls to ELSE and stays NULL. div rounds to 80 decimals first because the server's quotient
    // keeps at least the dividend's scale, which leaves enough digits for 1/3. avg_step is STRICT,
    // so NULLs are not counted, and a count of 0 gives NULL.
    return R"sql(
-- Oracle has no empty text: '' is NULL.
CREATE FUNCTION mavu.nonempty(s text) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT nullif(s, '') $$;

-- a || b || …: a NULL part counts as empty, an empty result is NULL.
CREATE FUNCTION mavu.concat(VARIADIC parts text[]) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT nullif(array_to_string(parts, ''), '') $$;

-- Bytes of the text in GBK: one for ASCII and for the euro sign (0x80), two for any other character,
-- which GBK either holds in two bytes or cannot encode.
CREATE FUNCTION mavu.lengthb(s text) RETURNS integer LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT char_length(nullif(s, '')) * 2 - char_length(regexp_replace(s, '[^\x01-\x7f\u20ac]+', '', 'g')) $$;

-- The check of a text column of `maximum` GBK bytes; column is 'TABLE.COLUMN'.
CREATE FUNCTION mavu.check_length(value text, maximum integer, col text) RETURNS boolean LANGUAGE plpgsql
IMMUTABLE PARALLEL SAFE AS $$
DECLARE
    actual integer := mavu.lengthb(value);
BEGIN
    IF actual > maximum THEN
        RAISE EXCEPTION USING ERRCODE = 'string_data_right_truncation',
            MESSAGE = format('ORA-12899: value too large for column "%s"."%s" (actual: %s, maximum: %s)',
                             split_part(col, '.', 1), split_part(col, '.', 2), actual, maximum);
    END IF;
    RETURN true;
END $$;

-- Raises one of Oracle's errors (the message names it) where a value of the type of `at` is due. `at` is a value
-- the caller computes, so that the planner, which folds a call of constants, folds it only where it is reached.
CREATE FUNCTION mavu.fail(message text, at anyelement) RETURNS anyelement LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE
AS $$ BEGIN RAISE EXCEPTION USING MESSAGE = message; END $$;

-- A number to 38 significant digits, rounded half away from zero, without trailing zeros; beyond NUMBER's range
-- a numeric overflow. Every product and quotient passes here: the power of ten of the first digit comes from the
-- double's logarithm (a numeric's own costs some 25 µs), checked against the powers of ten where the double may
-- have rounded across one; below the double's range from the numeric's logarithm.
CREATE FUNCTION mavu.digits38(x numeric) RETURNS numeric LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
DECLARE
    a numeric := abs(x);
    l float8;
    e integer;
BEGIN
    IF x = 0 THEN
        RETURN 0;
    END IF;
    IF a >= 1e126 THEN
        RAISE EXCEPTION USING MESSAGE = 'ORA-01426: numeric overflow';
    END IF;
    IF a < 1e-300 THEN
        e := floor(log(a));
    ELSE
        l := log(a::float8);
        e := floor(l);
        IF l - e < 1e-9 OR l - e > 1 - 1e-9 THEN
            IF a < power(10::numeric, e) THEN
                e := e - 1;
            ELSIF a >= power(10::numeric, e + 1) THEN
                e := e + 1;
            END IF;
        END IF;
    END IF;
    RETURN trim_scale(round(x, 37 - e));
END $$;

-- Oracle's product: 38 significant digits. Factors below 1e11 with 16 decimals between them give at most 38
-- digits, which need no rounding (the planner inlines this check where the factors are plain values).
CREATE FUNCTION mavu.mul(a numeric, b numeric) RETURNS numeric LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT CASE WHEN scale(a) + scale(b) <= 16 AND abs(a) < 1e11 AND abs(b) < 1e11 THEN trim_scale(a * b)
    ELSE mavu.digits38(a * b) END $$;

-- Oracle's division: 38 significant digits (7/2 is 3.5, 1/3 is .333…); a zero divisor fails.
CREATE FUNCTION mavu.div(a numeric, b numeric) RETURNS numeric LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT mavu.digits38(round(a, 80) / b) $$;

-- avg to 38 significant digits: the state holds the sum and the count.
CREATE FUNCTION mavu.avg_step(state numeric[], value numeric) RETURNS numeric[] LANGUAGE sql IMMUTABLE STRICT
PARALLEL SAFE AS $$ SELECT ARRAY[state[1] + value, state[2] + 1] $$;
CREATE FUNCTION mavu.avg_final(state numeric[]) RETURNS numeric LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT CASE WHEN state[2] > 0 THEN mavu.div(state[1], state[2]) END $$;
CREATE AGGREGATE mavu.avg(numeric) (SFUNC = mavu.avg_step, STYPE = numeric[], FINALFUNC = mavu.avg_final,
    INITCOND = '{0,0}');

-- A date's result: ORA-01841 beyond the years a DATE holds (4713 BC to 9999).
CREATE FUNCTION mavu.date_in_range(d timestamp) RETURNS timestamp(0) LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT CASE WHEN d IS NULL OR (d >= '4713-01-01 BC' AND d < '10000-01-01') THEN d::timestamp(0)
    ELSE mavu.fail('ORA-01841: (full) year must be between -4713 and +9999, and not be 0', d)::timestamp(0) END $$;

-- date + n and date - n: n days, a fraction of a day to the second.
CREATE FUNCTION mavu.add_days(d timestamp, n numeric) RETURNS timestamp(0) LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT mavu.date_in_range(d + make_interval(secs => (n * 86400)::double precision)) $$;
CREATE FUNCTION mavu.sub_days(d timestamp, n numeric) RETURNS timestamp(0) LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT mavu.add_days(d, -n) $$;

-- a - b of two dates: the days between them, exact (a day and a half is 1.5).
CREATE FUNCTION mavu.days_between(a timestamp, b timestamp) RETURNS numeric LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT mavu.div(extract(epoch FROM a - b), 86400) $$;

-- Oracle's text of a number: no trailing zeros, no zero before the point (.5, -.25).
CREATE FUNCTION mavu.number_text(x numeric) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT regexp_replace(trim_scale(x)::text, '^(-?)0\.', '\1.') $$;

-- Oracle's dictionary views over the tables of the current schema, names in upper case: NUMBER length 22, DATE
-- length 7, a NUMBER's precision and scale only when declared, CHAR where the column's comment says so.
CREATE VIEW mavu.user_tab_columns AS
SELECT upper(c.table_name) AS table_name, upper(c.column_name) AS column_name, t.data_type,
    CASE t.data_type WHEN 'NUMBER' THEN 22 WHEN 'DATE' THEN 7 ELSE c.character_maximum_length END AS data_length,
    c.numeric_precision AS data_precision, c.numeric_scale AS data_scale,
    CASE WHEN c.is_nullable = 'NO' THEN 'N' ELSE 'Y' END AS nullable, c.ordinal_position::integer AS column_id
FROM information_schema.columns c, LATERAL (SELECT CASE
        WHEN c.data_type = 'numeric' THEN 'NUMBER' WHEN c.data_type LIKE 'timestamp%' THEN 'DATE'
        WHEN col_description(format('%I.%I', c.table_schema, c.table_name)::regclass, c.ordinal_position::integer)
            = 'CHAR' THEN 'CHAR'
        ELSE 'VARCHAR2' END AS data_type) t
WHERE c.table_schema = current_schema() AND c.table_name NOT LIKE 'mavu\_%';
CREATE VIEW mavu.all_tab_columns AS SELECT 'MAVU' AS owner, * FROM mavu.user_tab_columns;
CREATE VIEW mavu.col AS
SELECT table_name AS tname, column_id AS colno, column_name AS cname, data_type AS coltype, data_length AS width,
    data_scale AS scale, data_precision AS precision,
    CASE nullable WHEN 'N' THEN 'NOT NULL' ELSE 'NULL' END AS nulls
FROM mavu.user_tab_columns;
CREATE VIEW mavu.user_synonyms AS
SELECT NULL::text AS synonym_name, NULL::text AS table_owner, NULL::text AS table_name, NULL::text AS db_link
WHERE false;

-- greatest and least: NULL when any argument is NULL.
CREATE FUNCTION mavu.greatest(VARIADIC v anycompatiblearray) RETURNS anycompatible LANGUAGE sql IMMUTABLE
PARALLEL SAFE AS $$ SELECT CASE WHEN array_position(v, NULL) IS NULL THEN (SELECT max(x) FROM unnest(v) x) END $$;
CREATE FUNCTION mavu.least(VARIADIC v anycompatiblearray) RETURNS anycompatible LANGUAGE sql IMMUTABLE
PARALLEL SAFE AS $$ SELECT CASE WHEN array_position(v, NULL) IS NULL THEN (SELECT min(x) FROM unnest(v) x) END $$;
)sql";
}

} // namespace mavu::sql::postgres
