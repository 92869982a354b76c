#pragma once

#include <array>

#include <QString>

#include "import/BlockImportParser.h"

/// The columns of the bond-information file (Excel column = value + 1). Column 37 has no code and is never
/// read.
enum TBondColumn {
    ZQDM,
    FXRQ,
    JSRQ,
    QXRQ,
    SSRQ,
    ZQQX,
    FXJG,
    ZQME,
    ZNLL,
    JXTS,
    PXJG,
    JYSC,
    FXLX,
    LLLX,
    ZQQC,
    ZQLX,
    ZXFL,
    TZQL,
    FXQL,
    HSRQ,
    HSJG,
    ZGKS,
    ZGJS,
    ZGJG,
    SHRQ,
    SHJG,
    JBLL,
    JZLC,
    BDLL,
    SFJJ,
    TGJG,
    FXRH,
    GLSC,
    GLDM,
    ZQDB,
    ZQJC,
    NoColumn37,
    JYJZ,
    GYSY,
    BPXX,
    BPSX,
    SYLX,
    OQXR,
    FXCS,
    KZLX,
    CHLX,
    HSKSRQ,
    HSJSRQ,
    XFSSRQ,
    DQME,
    YFXDM,
    XYFXTZR,
    kBondColumnCount
};

/// The field name of a column in DBF files and interface tables; "" for column 37.
QString BondColumnCode(TBondColumn column);
/// The caption of a column in the layout description.
QString BondColumnCaption(TBondColumn column);

/// One accepted row of the bond-information import: its column texts (an empty text is a column not given),
/// the internal code the import itself made for the row's security, and the internal code of its related
/// security.
struct TBondProperty : TImportRecord {
    std::array<QString, kBondColumnCount> Values;
    QString GenInterCode;
    QString AssignCode;

    QString& operator[](TBondColumn column) { return Values[size_t(column)]; }
    const QString& operator[](TBondColumn column) const { return Values[size_t(column)]; }
    bool Given(TBondColumn column) const { return !Values[size_t(column)].isEmpty(); }
};

/// Payments a year derived from the years between payments: "0.08" gives "12", "0" gives "0", another
/// interval 1 ÷ interval with at most two decimals, "0" when that is no number.
QString DerivedPayCount(const QString& interval);
/// A checked number or date text written as an SQL number.
QString NumberLiteral(const QString& text);
/// The internal code made for a new security of a code, market and type; "" when none can be made.
QString MadeInterCode(const QString& code, const QString& market, const QString& stockType);
