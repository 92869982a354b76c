#pragma once

#include <optional>

#include <QString>

/// The last refresh a login's TUSERSTATE row holds.
struct TLoginRefresh {
    int date = 0;
    int time = 0;
};

/// The login state shown for a row: "已退出" without a TUSERSTATE row; with one, "异常退出" when the last refresh
/// was on another day than the server's, or its time and the server's time of day differ by more than 60 as an
/// HHmmss number (one minute or more); else the dictionary name of the client's state code, or "已登录" without
/// one. A refresh date of 0 keeps that state. `stateName` is the name of a non-empty state code.
QString LoginStateText(const std::optional<TLoginRefresh>& refresh, const QString& stateName, int serverDate,
                       int serverTime);
/// The difference of two hhmmss times written as an HHmmss number, without sign.
int HhmmssDifference(int first, int second);
