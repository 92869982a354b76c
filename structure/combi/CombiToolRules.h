#pragma once

#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

/// The weights typed in percent as fractions by the weight calculation type: '4' scales them to add up to 1,
/// '7' divides each by 100; all 0 when their total is 0.
std::vector<double> TypedWeightFractions(const std::vector<double>& percents, const QString& calcType);

/// A fraction as the weight lines carry it, "#0.000000".
QString WeightFractionText(double fraction);

/// The ids as WHERE terms on `column`, in groups of 701: " (instr(',ids,'," + ",','||to_char(column)||',')>0) ",
/// joined by " or ".
QString IdGroupsCondition(const QStringList& ids, const QString& column);

/// The template's market codes that the fund permits, in the template's order.
QString PermittedMarkets(const QString& templateMarkets, const QString& fundMarkets);
