#include "structure/combi/CombiToolRules.h"

#include <numeric>

#include "platform/base/QuotedStr.h"

std::vector<double> TypedWeightFractions(const std::vector<double>& percents, const QString& calcType) {
    const double total = std::accumulate(percents.begin(), percents.end(), 0.0);
    std::vector<double> fractions;
    fractions.reserve(percents.size());
    for (const double percent : percents) {
        if (total == 0) {
            fractions.push_back(0);
        } else {
            fractions.push_back(calcType == u"4" ? percent / total : percent / 100);
        }
    }
    return fractions;
}

QString WeightFractionText(double fraction) {
    return QString::number(fraction, 'f', 6);
}

QString IdGroupsCondition(const QStringList& ids, const QString& column) {
    constexpr int kGroup = 701;
    QStringList groups;
    for (qsizetype start = 0; start < ids.size(); start += kGroup) {
        groups.append(QStringLiteral(" (instr(") + QuotedStr(u',' + ids.mid(start, kGroup).join(u',') + u',') +
                      QStringLiteral(",','||to_char(") + column + QStringLiteral(")||',')>0) "));
    }
    return groups.join(QStringLiteral(" or "));
}

QString PermittedMarkets(const QString& templateMarkets, const QString& fundMarkets) {
    QString kept;
    for (const QChar code : templateMarkets) {
        if (fundMarkets.contains(code)) {
            kept.append(code);
        }
    }
    return kept;
}
