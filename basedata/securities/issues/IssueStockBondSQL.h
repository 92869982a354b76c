#pragma once

#include <QString>

/// The values of a new issue's bond-property row; empty texts are written as null (dates and codes) or as the
/// defaults the callers give.
struct TIssueBondValues {
    QString InterCode;
    QString Market;
    QString BeginCalDate; ///< latest value date
    QString StartCalDate; ///< initial value date
    QString ExistLimit;
    QString YearRate;
    QString PayInterval;
    QString OuterAppraise;
    QString InvestorType;
    QString InvestorDate;
    QString PublisherType;
    QString PublisherDate;
    QString InterestType;
    QString PayInterestType;
    QString ChangeBeginDate;
    QString ChangeEndDate;
    QString Year;
    QString Times;
    /// The import also writes the re-opening market date.
    bool SuperventionDate = false;
};

/// The insert of a new issue's tbondproperty row on the business date: 100.00 prices, 365 rate days, 99991231
/// end dates and zero interests.
QString BondPropertyInsertSQL(const TIssueBondValues& values, const QString& businessDate);
/// The operation date of a bond option: 0 for the option "0", else 19000101.
QString OptionDate(const QString& option);
