// Oracle's functions and date arithmetic as the PostgreSQL emitter calls them, as plain SQL functions that the
// planner inlines: IMMUTABLE where the result depends on the arguments alone, STABLE where the session's time
// zone enters.
#include "platform/sql/postgres/Library.h"

namespace mavu::sql::postgres {

// The view is over a string literal, valid for the whole run, with nothing to free. PostgreSQL by
// default checks a LANGUAGE sql body when it is created, so whatever a body calls must exist by
// then: the script of functionsText() has to run first, for add_days, days_between, div, digits38,
// number_text, date_in_range and fail. Within this script the order counts too: systimestamp
// before sysdate, the longer substr before the shorter, last_day before add_months and
// months_between, weekday before next_day, the step function before its aggregate. Overloads are
// chosen by argument type, so date_sub gives a date or a number.
std::string_view callsText() {
    // Worked cases: instr('abcabc', 'b', -1) scans 1 to 6, finds 2 and 5 and takes the larger, 5.
    // substr('abcdef', -3, 2) starts at 6 - 3 + 1 = 4 and gives 'de'. next_day from a Wednesday to
    // 'FRI' adds (5 - 3 + 6) % 7 + 1 = 2 days, and from a Friday 7, never 0. months_between of 2
    // March and 1 February at midnight is (2678400 + 86400) / 2678400, that is 1 + 1/31. The
    // least(…, 2147483647) calls keep large arguments from overflowing the integer cast.
    // wm_concat_step skips NULL itself, so a group of NULLs gives NULL.
    return R"sql(
-- sysdate and systimestamp: the local time, or the session's mavu.clock when one is set (as Database::setClock).
CREATE FUNCTION mavu.systimestamp() RETURNS timestamp LANGUAGE sql STABLE PARALLEL SAFE
AS $$ SELECT coalesce(nullif(current_setting('mavu.clock', true), '')::timestamp, localtimestamp) $$;
CREATE FUNCTION mavu.sysdate() RETURNS timestamp(0) LANGUAGE sql STABLE PARALLEL SAFE
AS $$ SELECT date_trunc('second', mavu.systimestamp())::timestamp(0) $$;

-- d + n, n + d and d - n count days; d1 - d2 is the days between, to which a chain may add or subtract numbers.
CREATE FUNCTION mavu.date_add(d timestamp, n numeric) RETURNS timestamp(0) LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT mavu.add_days(d, n) $$;
CREATE FUNCTION mavu.date_add(n numeric, d timestamp) RETURNS timestamp(0) LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT mavu.add_days(d, n) $$;
CREATE FUNCTION mavu.date_sub(d timestamp, n numeric) RETURNS timestamp(0) LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT mavu.sub_days(d, n) $$;
CREATE FUNCTION mavu.date_sub(a timestamp, b timestamp) RETURNS numeric LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT mavu.days_between(a, b) $$;
CREATE FUNCTION mavu.date_add(a numeric, b numeric) RETURNS numeric LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT a + b $$;
CREATE FUNCTION mavu.date_sub(a numeric, b numeric) RETURNS numeric LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT a - b $$;

CREATE FUNCTION mavu.nvl2(x anyelement, a anycompatible, b anycompatible) RETURNS anycompatible LANGUAGE sql
IMMUTABLE PARALLEL SAFE AS $$ SELECT CASE WHEN x IS NOT NULL THEN a ELSE b END $$;

CREATE FUNCTION mavu.instr(s text, t text) RETURNS integer LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT strpos(s, t) $$;
-- instr from a start (negative: counted from the end, searching backwards), the n-th occurrence; 0 when none.
CREATE FUNCTION mavu.instr(s text, t text, p numeric, n numeric DEFAULT 1) RETURNS integer LANGUAGE sql IMMUTABLE
PARALLEL SAFE AS $$ SELECT CASE WHEN s IS NULL OR t IS NULL OR p IS NULL OR n IS NULL THEN NULL WHEN trunc(p) = 0 THEN 0
    ELSE coalesce((SELECT i FROM generate_series(CASE WHEN p > 0 THEN least(trunc(p), char_length(s) + 1)::integer ELSE 1 END,
        CASE WHEN p > 0 THEN char_length(s) ELSE char_length(s) + greatest(trunc(p), -char_length(s) - 1)::integer + 1 END) i
        WHERE substr(s, i, char_length(t)) = t ORDER BY CASE WHEN p > 0 THEN i ELSE -i END
        OFFSET least(trunc(n), 2147483647)::integer - 1 LIMIT 1), 0) END $$;

-- substr: a start of 0 is 1, a negative start counts from the end, a length below 1 gives NULL.
CREATE FUNCTION mavu.substr(s text, p numeric, n numeric) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT nullif(CASE WHEN trunc(n) >= 1 AND -trunc(p) <= char_length(s) THEN substr(s,
    (CASE WHEN p >= 1 THEN least(trunc(p), 2147483647) WHEN p > -1 THEN 1 ELSE char_length(s) + trunc(p) + 1 END)::integer,
    least(trunc(n), 2147483647)::integer) END, '') $$;
CREATE FUNCTION mavu.substr(s text, p numeric) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT mavu.substr(s, p, 2147483647) $$;

-- regexp_replace: every match replaced, by nothing without a replacement.
CREATE FUNCTION mavu.regexp_replace(s text, pattern text, replacement text DEFAULT NULL) RETURNS text LANGUAGE sql
IMMUTABLE PARALLEL SAFE AS $$ SELECT nullif(regexp_replace(s, pattern, coalesce(replacement, ''), 'g'), '') $$;

-- Numbers in exact numerics, a text argument too (the server would read it as a double).
CREATE FUNCTION mavu.abs(x numeric) RETURNS numeric LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT abs(x) $$;
CREATE FUNCTION mavu.sign(x numeric) RETURNS numeric LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT sign(x) $$;
CREATE FUNCTION mavu.exp(x numeric) RETURNS numeric LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT mavu.digits38(exp(x)) $$;
CREATE FUNCTION mavu.sqrt(x numeric) RETURNS numeric LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT sqrt(x) $$;
CREATE FUNCTION mavu.ln(x numeric) RETURNS numeric LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT ln(x) $$;
CREATE FUNCTION mavu.round(x numeric, places numeric DEFAULT 0) RETURNS numeric LANGUAGE sql IMMUTABLE
PARALLEL SAFE AS $$ SELECT round(x, trunc(places)::integer) $$;

-- mod(a, 0) is a; power in exact numbers.
CREATE FUNCTION mavu.mod(a numeric, b numeric) RETURNS numeric LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT CASE WHEN b = 0 THEN a ELSE mod(a, b) END $$;
CREATE FUNCTION mavu.power(a numeric, b numeric) RETURNS numeric LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT trim_scale(power(a, b)) $$;

-- replace: a NULL search text leaves the text, a NULL replacement removes what is found.
CREATE FUNCTION mavu.replace(s text, a text, b text DEFAULT NULL) RETURNS text LANGUAGE sql IMMUTABLE
PARALLEL SAFE AS $$ SELECT CASE WHEN a IS NULL THEN s ELSE nullif(replace(s, a, coalesce(b, '')), '') END $$;
-- A number searched for is its text (replace(vc_rights, 5, '')).
CREATE FUNCTION mavu.replace(s text, a numeric, b text DEFAULT NULL) RETURNS text LANGUAGE sql IMMUTABLE
PARALLEL SAFE AS $$ SELECT mavu.replace(s, mavu.number_text(a), b) $$;

-- to_char: a number as Oracle's text of it, a date as 'YYYY-MM-DD HH24:MI:SS'; with a mask, the server's own.
CREATE FUNCTION mavu.to_char(x numeric) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT mavu.number_text(x) $$;
CREATE FUNCTION mavu.to_char(d timestamp) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT to_char(d, 'YYYY-MM-DD HH24:MI:SS') $$;
CREATE FUNCTION mavu.to_char(s text) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT nullif(s, '') $$;
CREATE FUNCTION mavu.to_char(d timestamp, mask text) RETURNS text LANGUAGE sql STABLE PARALLEL SAFE
AS $$ SELECT nullif(to_char(d, mask), '') $$;
CREATE FUNCTION mavu.to_char(x numeric, mask text) RETURNS text LANGUAGE sql STABLE PARALLEL SAFE
AS $$ SELECT nullif(to_char(x, mask), '') $$;

CREATE FUNCTION mavu.to_date(s text, mask text) RETURNS timestamp(0) LANGUAGE sql STABLE PARALLEL SAFE
AS $$ SELECT to_timestamp(s, mask)::timestamp(0) $$;
-- A number's digits read as a date (to_date(l_init_date, 'yyyymmdd')).
CREATE FUNCTION mavu.to_date(n numeric, mask text) RETURNS timestamp(0) LANGUAGE sql STABLE PARALLEL SAFE
AS $$ SELECT mavu.to_date(mavu.number_text(n), mask) $$;

CREATE FUNCTION mavu.to_number(s text) RETURNS numeric LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT s::numeric $$;
CREATE FUNCTION mavu.to_number(x numeric) RETURNS numeric LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT x $$;

-- lpad and rpad: a length beyond 4000 (the longest text) is 4000, one below 1 gives NULL.
CREATE FUNCTION mavu.lpad(s text, n numeric, pad text DEFAULT ' ') RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT nullif(lpad(s, least(greatest(trunc(n), 0), 4000)::integer, pad), '') $$;
CREATE FUNCTION mavu.rpad(s text, n numeric, pad text DEFAULT ' ') RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT nullif(rpad(s, least(greatest(trunc(n), 0), 4000)::integer, pad), '') $$;

-- add_months: the last day of a month goes to the last day of the target month.
CREATE FUNCTION mavu.last_day(d timestamp) RETURNS timestamp(0) LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT (date_trunc('month', d) + interval '1 month' - interval '1 day' + (d - date_trunc('day', d)))::timestamp(0)
$$;
CREATE FUNCTION mavu.add_months(d timestamp, n numeric) RETURNS timestamp(0) LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT mavu.date_in_range(CASE WHEN d::date = mavu.last_day(d)::date
    THEN mavu.last_day(d + make_interval(months => trunc(n)::integer))
    ELSE d + make_interval(months => trunc(n)::integer) END) $$;

-- months_between: whole months when both dates fall on the same day of the month or both on a month's last day;
-- else the part month in 31sts, time of day included, to 38 digits.
CREATE FUNCTION mavu.months_between(a timestamp, b timestamp) RETURNS numeric LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT CASE WHEN extract(day FROM a) = extract(day FROM b)
        OR (a::date = mavu.last_day(a)::date AND b::date = mavu.last_day(b)::date)
    THEN (extract(year FROM a) - extract(year FROM b)) * 12 + extract(month FROM a) - extract(month FROM b)
    ELSE mavu.div(((extract(year FROM a) - extract(year FROM b)) * 12 + extract(month FROM a) - extract(month FROM b))
        * 2678400 + extract(epoch FROM a - date_trunc('month', a)) - extract(epoch FROM b - date_trunc('month', b)),
        2678400) END $$;

-- The day of the week a name gives, 1 Monday to 7 Sunday: an English name or its first three letters, or a Chinese
-- one; ORA-01846 for any other text.
CREATE FUNCTION mavu.weekday(name text) RETURNS integer LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT CASE upper(btrim(name))
    WHEN 'MONDAY' THEN 1 WHEN 'MON' THEN 1 WHEN '星期一' THEN 1 WHEN 'TUESDAY' THEN 2 WHEN 'TUE' THEN 2 WHEN '星期二' THEN 2
    WHEN 'WEDNESDAY' THEN 3 WHEN 'WED' THEN 3 WHEN '星期三' THEN 3 WHEN 'THURSDAY' THEN 4 WHEN 'THU' THEN 4
    WHEN '星期四' THEN 4 WHEN 'FRIDAY' THEN 5 WHEN 'FRI' THEN 5 WHEN '星期五' THEN 5 WHEN 'SATURDAY' THEN 6
    WHEN 'SAT' THEN 6 WHEN '星期六' THEN 6 WHEN 'SUNDAY' THEN 7 WHEN 'SUN' THEN 7 WHEN '星期日' THEN 7 WHEN '星期天' THEN 7
    ELSE mavu.fail('ORA-01846: not a valid day of the week', length(name)) END $$;

-- next_day: the first day after d that is the weekday named, at d's time.
CREATE FUNCTION mavu.next_day(d timestamp, name text) RETURNS timestamp(0) LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT mavu.date_in_range(d + make_interval(days => (mavu.weekday(name) - extract(isodow FROM d)::integer + 6) % 7
    + 1)) $$;

-- The value of a select item of a single-row sub-select: the server refuses a second row itself.
CREATE FUNCTION mavu.single_row(x anycompatible) RETURNS anycompatible LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT x $$;

-- A value as a NUMBER(p, s) column stores it: rounded half away from zero to the scale (the column's own type
-- refuses more digits than the precision leaves).
CREATE FUNCTION mavu.number(x numeric, p integer, s integer) RETURNS numeric LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT round(x, s) $$;
CREATE FUNCTION mavu.number(x text, p integer, s integer) RETURNS numeric LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT round(x::numeric, s) $$;

-- A row's text compared with a number, as a number; NULL for a text that is no number, which then matches nothing.
CREATE FUNCTION mavu.number_or_null(s text) RETURNS numeric LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT CASE WHEN s ~ '^\s*[-+]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][-+]?[0-9]+)?\s*$' THEN s::numeric END $$;
CREATE FUNCTION mavu.number_or_null(x numeric) RETURNS numeric LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT x $$;

-- wm_concat: the values joined by commas.
CREATE FUNCTION mavu.wm_concat_step(state text, value text) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT CASE WHEN nullif(value, '') IS NULL THEN state WHEN state IS NULL THEN value ELSE state || ',' || value END
$$;
CREATE AGGREGATE mavu.wm_concat(text) (SFUNC = mavu.wm_concat_step, STYPE = text);
)sql";
}

} // namespace mavu::sql::postgres
