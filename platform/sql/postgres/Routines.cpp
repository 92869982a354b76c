// The schema's sf_* routines on the server, with the results of the engine's own.
#include "platform/sql/postgres/Library.h"

namespace mavu::sql::postgres {

// CREATE AGGREGATE needs its step function to exist, so z9_concat_step comes before sf_z9_concat.
// The aggregate has no INITCOND: its state starts as NULL, the first value stands without a comma,
// and a group of NULLs stays NULL. A two-argument sf_avg_price call, as its wrappers make, fits
// the overload with defaults; defaults on the other overload would make such a call ambiguous.
// Functions that read tables or the clock are STABLE; IMMUTABLE is for results that depend on the
// arguments alone, since PostgreSQL may compute those once while planning and reuse them.
std::string_view routinesText() {
    // sf_str_add of '132' and '24' gives '1324': a code keeps its first position.
    // sf_next_interest_date with 4 payments steps 12 / 4 = 3 months, so 20240131 gives 20240430;
    // with 5 payments 2.4 is no whole number, so it adds 365 / 5 = 73 days. Its limit on months
    // comes before the cast to integer, which a tiny payments value would overflow. trade_date
    // with n = 3 returns the date itself when the calendar holds just 2 later trading days. For
    // year 2024 and month 5 the rule 'YMM' gives '405', and 'YM' gives '4K' for futures and '4E'
    // for options.
    return R"sql(
-- The business date (yyyymmdd) of the system record; NULL while there is none.
CREATE FUNCTION mavu.sf_init_date() RETURNS numeric LANGUAGE sql STABLE PARALLEL SAFE
AS $$ SELECT (SELECT l_init_date FROM tsysteminfo LIMIT 1) $$;

-- The time of day as hhmmss, on the clock of sysdate.
CREATE FUNCTION mavu.sf_get_inttime() RETURNS numeric LANGUAGE sql STABLE PARALLEL SAFE
AS $$ SELECT to_char(mavu.systimestamp(), 'HH24MISS')::numeric $$;

-- Right texts are sets of one-character codes. The distinct codes of a, then those of b that a lacks.
CREATE FUNCTION mavu.sf_str_add(a text, b text) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT nullif(string_agg(c, '' ORDER BY n), '') FROM (SELECT c, min(n) AS n
    FROM unnest(string_to_array(coalesce(a, '') || coalesce(b, ''), NULL)) WITH ORDINALITY AS u(c, n) GROUP BY c) s $$;

-- The codes of a that b lacks; NULL when none is left.
CREATE FUNCTION mavu.sf_str_minus(a text, b text) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT nullif(string_agg(c, '' ORDER BY n), '')
    FROM unnest(string_to_array(a, NULL)) WITH ORDINALITY AS u(c, n) WHERE strpos(coalesce(b, ''), c) = 0 $$;

-- 1 when a and b share a code, else 0.
CREATE FUNCTION mavu.sf_str_exists(a text, b text) RETURNS numeric LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT CASE WHEN EXISTS (SELECT 1 FROM unnest(string_to_array(a, NULL)) c WHERE strpos(b, c) > 0)
    THEN 1 ELSE 0 END $$;

-- 1 when the operator holds the query right '1' on the fund (layer '1') through his own rows or his roles' rows
-- of topfundright, else 0. The kind and layer arguments are 1 at every call.
CREATE FUNCTION mavu.sf_gethavefundrights(kind numeric, operator_no numeric, fund numeric, layer numeric)
RETURNS numeric LANGUAGE sql STABLE PARALLEL SAFE
AS $$ SELECT CASE WHEN EXISTS (SELECT 1 FROM topfundright r WHERE r.l_fund_id = fund AND r.c_layer = '1'
    AND strpos(r.vc_rights, '1') > 0 AND ((r.l_role_id = -1 AND r.l_operator_no = operator_no)
    OR (r.l_operator_no = -1 AND r.l_role_id IN (SELECT l_role_id FROM toprolerights WHERE l_operator_no = operator_no))))
    THEN 1 ELSE 0 END $$;

-- The values of a group joined by commas, NULLs left out; NULL for none.
CREATE FUNCTION mavu.z9_concat_step(state text, value text) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$ SELECT CASE WHEN nullif(value, '') IS NULL THEN state WHEN state IS NULL THEN value
    ELSE state || ',' || value END $$;
CREATE AGGREGATE mavu.sf_z9_concat(text) (SFUNC = mavu.z9_concat_step, STYPE = text);

-- The valuation price of a security: its average price when positive, else its last price; 0 for none.
-- The further arguments are accepted and not read.
CREATE FUNCTION mavu.sf_avg_price(fund numeric, code text, invest_type text DEFAULT NULL, a numeric DEFAULT NULL,
    b numeric DEFAULT NULL, c numeric DEFAULT NULL, d numeric DEFAULT NULL, e numeric DEFAULT NULL)
RETURNS numeric LANGUAGE sql STABLE PARALLEL SAFE
AS $$ SELECT coalesce((SELECT CASE WHEN coalesce(en_avg_price, 0) > 0 THEN en_avg_price
    ELSE coalesce(en_last_price, 0) END FROM tstockinfo WHERE vc_inter_code = code LIMIT 1), 0) $$;
-- The call with a combi and a position flag.
CREATE FUNCTION mavu.sf_avg_price(fund numeric, code text, invest_type text, combi numeric, position_flag text)
RETURNS numeric LANGUAGE sql STABLE PARALLEL SAFE AS $$ SELECT mavu.sf_avg_price(fund, code) $$;
CREATE FUNCTION mavu.sf_mavu_avg_price(fund numeric, code text, invest_type text, a numeric, b numeric, c numeric)
RETURNS numeric LANGUAGE sql STABLE PARALLEL SAFE AS $$ SELECT mavu.sf_avg_price(fund, code) $$;

-- The rate from one currency to another on a day: the latest mid price per unit; 1 for one currency or none.
CREATE FUNCTION mavu.sf_currency_rate(day numeric, source text, target text, fund numeric) RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE
AS $$ SELECT CASE WHEN source IS NULL OR target IS NULL OR source = target THEN 1 ELSE coalesce((
    SELECT mavu.div(en_mid_price, CASE WHEN coalesce(l_unit_amount, 0) = 0 THEN 1 ELSE l_unit_amount END)
    FROM tcurrencyrate WHERE vc_currency_source = source AND vc_currency_target = target AND l_date <= day
    AND en_mid_price IS NOT NULL ORDER BY l_date DESC, l_set_no LIMIT 1), 1) END $$;

-- What the trading system keeps apart; 0 here.
CREATE FUNCTION mavu.sf_account_deposit(fund numeric, asset numeric, kind numeric, day numeric, currency text)
RETURNS numeric LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT 0::numeric $$;
CREATE FUNCTION mavu.sf_get_option_ratio(fund numeric, combi numeric, option_code text, a text, b text,
    target_type text, stock_type text) RETURNS numeric LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT 0::numeric $$;

-- The interest-payment date one period after the accrual date (yyyymmdd): 12 / payments months when that is a
-- whole number, else 365 / payments days; 0 for no calendar date, no payments or a date beyond the calendar.
CREATE FUNCTION mavu.sf_next_interest_date(accrual numeric, payments numeric) RETURNS numeric LANGUAGE plpgsql
IMMUTABLE PARALLEL SAFE AS $$
DECLARE
    v bigint;
    p double precision := payments;
    months double precision;
    start date;
    next date;
BEGIN
    IF accrual IS NULL OR payments IS NULL THEN
        RETURN NULL;
    END IF;
    v := trunc(accrual);
    IF v < 10000101 OR v > 99991231 OR NOT p > 0 THEN
        RETURN 0;
    END IF;
    BEGIN
        start := make_date((v / 10000)::integer, (v / 100 % 100)::integer, (v % 100)::integer);
    EXCEPTION WHEN datetime_field_overflow OR invalid_datetime_format THEN
        RETURN 0;
    END;
    months := 12 / p;
    IF months > 12.0 * 9999 THEN
        RETURN 0;
    END IF;
    IF months = floor(months) THEN
        next := start + make_interval(months => months::integer);
    ELSE
        next := start + floor(365 / p + 0.5)::integer;
    END IF;
    IF extract(year FROM next) > 9999 THEN
        RETURN 0;
    END IF;
    RETURN to_char(next, 'YYYYMMDD')::numeric;
END $$;

-- The n-th trading day after (n < 0: before) a date on the calendar of a market (mode 2); the date itself where
-- the calendar has no answer. Without a market, or for an unknown one, the default calendar '00'.
CREATE FUNCTION mavu.trade_date(day numeric, n numeric, mode numeric, market text) RETURNS numeric
LANGUAGE plpgsql STABLE PARALLEL SAFE AS $$
DECLARE
    d numeric := trunc(day);
    wanted bigint := abs(trunc(n));
    calendar text;
    first_day numeric;
    last_day numeric;
    found_day numeric;
    found_count bigint;
BEGIN
    IF day IS NULL OR n IS NULL OR mode IS NULL THEN
        RETURN NULL;
    END IF;
    IF trunc(mode) <> 2 THEN
        RAISE EXCEPTION 'sf_get_tradedate: mode % is not supported', mode;
    END IF;
    SELECT coalesce(max(vc_tradeday_type), '00') INTO calendar FROM tmarketinfo WHERE c_market_no = market;
    SELECT min(l_date), max(l_date) INTO first_day, last_day FROM tmarkettradeday WHERE vc_tradeday_type = calendar;
    IF wanted = 0 OR first_day IS NULL OR d < first_day OR d > last_day THEN
        RETURN d;
    END IF;
    IF n > 0 THEN
        SELECT max(l_date), count(*) INTO found_day, found_count FROM (SELECT l_date FROM tmarkettradeday
            WHERE vc_tradeday_type = calendar AND c_trade_flag IN ('1', '3') AND l_date > d ORDER BY l_date
            LIMIT wanted) s;
    ELSE
        SELECT min(l_date), count(*) INTO found_day, found_count FROM (SELECT l_date FROM tmarkettradeday
            WHERE vc_tradeday_type = calendar AND c_trade_flag IN ('1', '3') AND l_date < d ORDER BY l_date DESC
            LIMIT wanted) s;
    END IF;
    RETURN CASE WHEN found_count = wanted THEN found_day ELSE d END;
END $$;
CREATE FUNCTION mavu.sf_get_tradedate(day numeric, n numeric, mode numeric) RETURNS numeric LANGUAGE sql STABLE
PARALLEL SAFE AS $$ SELECT mavu.trade_date(day, n, mode, NULL) $$;
CREATE FUNCTION mavu.sf_get_tradedate(day numeric, n numeric, mode numeric, market text) RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE AS $$ SELECT mavu.trade_date(day, n, mode, market) $$;
-- Market '0' with a fund: the calendar of the fund's first market.
CREATE FUNCTION mavu.sf_get_tradedate(day numeric, n numeric, mode numeric, market text, fund numeric)
RETURNS numeric LANGUAGE sql STABLE PARALLEL SAFE
AS $$ SELECT mavu.trade_date(day, n, mode, CASE WHEN market = '0' THEN (SELECT max(substr(vc_permit_market, 1, 1))
    FROM tfundinfo WHERE l_fund_id = fund) ELSE market END) $$;

-- The report code of a future kind's contract of a year and a month by the contract rule of the first kind of
-- that code: each Y takes a digit of the year (the last ones), a single M the month letter (FGHJKMNQUVXZ for
-- futures, A to L for options), MM the month's digits, D the digits of day 01; other characters stay. A kind
-- without a rule gives the kind code followed by YYMM. The further arguments are accepted and not read.
CREATE FUNCTION mavu.sf_mavu_fstockcodeconvert(code text, year numeric, month numeric, n numeric, flag1 text,
    flag2 text, v numeric) RETURNS text LANGUAGE plpgsql STABLE PARALLEL SAFE AS $$
DECLARE
    y integer := trunc(year);
    m integer := trunc(month);
    rule text;
    kind_type text;
    letters text;
    year_part text;
    month_digits text;
    month_part text;
    day_part text;
    c text;
    result_code text := '';
    yi integer := 0;
    mi integer := 0;
    di integer := 0;
BEGIN
    IF code IS NULL OR year IS NULL OR month IS NULL THEN
        RETURN NULL;
    END IF;
    month_digits := CASE WHEN m BETWEEN 0 AND 9 THEN '0' || m ELSE m::text END;
    SELECT vc_contract_rule, c_type INTO rule, kind_type FROM tfuturekind WHERE vc_kind_code = code
        ORDER BY l_kind_no LIMIT 1;
    IF nullif(rule, '') IS NULL THEN
        RETURN code || lpad((y % 100)::text, 2, '0') || month_digits;
    END IF;
    letters := CASE WHEN kind_type IS DISTINCT FROM '2' THEN 'FGHJKMNQUVXZ' ELSE 'ABCDEFGHIJKL' END;
    year_part := lpad(right(y::text, length(rule) - length(replace(rule, 'Y', ''))),
                      length(rule) - length(replace(rule, 'Y', '')), '0');
    month_part := CASE WHEN length(rule) - length(replace(rule, 'M', '')) = 1
        THEN CASE WHEN m BETWEEN 1 AND 12 THEN substr(letters, m, 1) ELSE '?' END
        ELSE right(month_digits, length(rule) - length(replace(rule, 'M', ''))) END;
    day_part := lpad(right('01', length(rule) - length(replace(rule, 'D', ''))),
                     length(rule) - length(replace(rule, 'D', '')), '0');
    FOREACH c IN ARRAY string_to_array(rule, NULL) LOOP
        IF c = 'Y' THEN
            yi := yi + 1;
            result_code := result_code || substr(year_part, yi, 1);
        ELSIF c = 'M' THEN
            mi := mi + 1;
            result_code := result_code || substr(month_part, mi, 1);
        ELSIF c = 'D' THEN
            di := di + 1;
            result_code := result_code || substr(day_part, di, 1);
        ELSE
            result_code := result_code || c;
        END IF;
    END LOOP;
    RETURN result_code;
END $$;
)sql";
}

} // namespace mavu::sql::postgres
