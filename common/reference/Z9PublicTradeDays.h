#pragma once

#include <QString>

// ---- Trading days --------------------------------------------------------------------------------
//
// Dates are yyyymmdd integers. Calendars are the cached trading-day calendars, one per trading-day
// type; a market names its calendar in its trading-day type ("00" when empty).

/// The trading-day type of the market's calendar.
QString GetMarketTradeDayType(const QString& marketNo);
/// True when the date is a trading day of the market's calendar.
bool IsMarketTradeDay(int date, const QString& marketNo);
/// The date `days` calendar days after `date` (negative: before); raises MavuError for no valid date.
int IncDate(int date, int days);
/// `date` shifted by `n` in `mode`: 0 calendar days; 1 (4) the trading day on or before (after)
/// date + n; 2 and 5 the n-th trading day from the date; 3 as 2, then moved forwards to a trading
/// day; any other mode 0. Market "0" reads the calendars of the fund's markets (fundId not 0) or of
/// all markets. A calendar without an answer falls back to date + n (modes 1, 4) or the date.
int GetTradeDate(int date, int n, const QString& marketNo, int mode, int fundId);
/// The trading days of calendar "00" between the two dates, counted with the options 4 + bits 0 and 1
/// of `flags`; -1 with `msg` set when the calendar ends before the later date.
int GetTradeDayCount(int dateA, int dateB, QString& msg, int flags);

// ---- Report codes of markets "5" and "6" ---------------------------------------------------------

/// -1 when a character is neither a digit nor an ASCII letter, else the position (from 1) of the last
/// letter, 0 for digits only.
int GetCodeCharKind(const QString& text);
/// The integer part of the number in `text` (0 for no number) in `base` (2 to 36, digits 0-9 then
/// A-Z), left-padded with "0" to `minLength`; with `keepSign` a negative value gets a "-" in front.
QString NumberToBase(const QString& text, int base, int minLength, bool keepSign);
/// Three base-35 groups of a code padded with "9" to nine characters, then the market's code
/// suffix; "" for a code longer than nine characters.
QString LongReportCodeToInterCode6(const QString& code);
QString LongReportCodeToInterCode5(const QString& code);
/// The short code of a six-character interbank bond code; "" for an unknown kind.
QString BondReportCodeToInterCode5(const QString& code);
/// The short code of market "6", "" for a code it does not handle; raises MavuError
/// "非法字符,只允许输入数字和大小写字母" for a 7- to 9-character code with other characters.
QString ReportCodeToInterCode6(const QString& reportCode);
/// The short code of market "5" for the security type `stockType`; "" for a code it does not handle.
QString ReportCodeToInterCode5(const QString& reportCode, const QString& stockType);
