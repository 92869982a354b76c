#pragma once

#include <vector>

#include <QString>
#include <QStringList>

class QVariant;

/// A domain user name: a domain and a user joined by one kind of separator, "/" or "\", never both, the first
/// separator neither the first nor the last character.
bool IsDomainUserName(const QString& text);

/// A login time window, begin and end as hhmmss numbers.
struct TTimeWindow {
    int Begin = 0;
    int End = 0;
};

/// Why the window [begin, end] may not join `existing`: "终止时间须大于起始时间！" when the end is not after the
/// begin, "输入的时间段与已有的时间段不能有重叠！" when it meets a window (touching ends count); "" when it may.
QString TimeWindowRefusal(const std::vector<TTimeWindow>& existing, int begin, int end);

/// The default fund-right digits after the picker went from `previous` to `chosen`: removing "1" removes "2",
/// "3" and "5"; removing "2" removes "5"; adding "5" adds "2" and "1"; adding "2" or "3" without "1"
/// adds "1". The digits come back in order, joined without separator, as the column keeps them.
QString FundRightsAfterChange(const QString& previous, const QString& chosen);

/// The organisation code as a login-number prefix: left-padded with "0" to at least four characters.
QString LoginNumberPrefix(const QString& orgCode);

/// The login number after the largest sequence `maxSequence` in use (null: none in use yet, empty: a sequence
/// without digits): the prefix + the next sequence padded to four digits; "" when the next passes 9999.
QString NextLoginNumber(const QString& prefix, const QVariant& maxSequence);

/// An IP address of four dot-separated decimal parts from 0 to 255, each at most three characters.
bool IsStationIp(const QString& text);

/// Text padded with spaces to 20 characters: one column of the role, time and contract list items.
QString ListColumn(const QString& text);
/// The first column of a list item (its code), trimmed.
QString ListItemCode(const QString& item);
