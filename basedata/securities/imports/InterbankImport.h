#pragma once

#include <QString>
#include <QStringList>

namespace mavu::office {
class SheetReader;
}

/// One sheet row of the interbank net-price import, its cells trimmed, the risk-control market names turned
/// into codes, the market defaulted and a central-bank bill name shortened.
struct TInterbankRow {
    QString code;
    QString price;
    QString name;
    QString type;
    QString market;
    QString issuer;
    QString riskMarket;
    QString riskCode;
};

/// Reads sheet row `row` (columns 1 to 8).
TInterbankRow ReadInterbankRow(const mavu::office::SheetReader& sheet, int row);

/// A name of more than 8 GBK bytes holding "央行票据" becomes its first 2 bytes + "央票" + its last 2 bytes.
QString ShortenBillName(const QString& name);

/// The file dialog's description of the sheet.
QStringList InterbankImportDescription();

/// The interface path of type "9", subtype "j" with its date placeholders filled; empty when it cannot be read.
QString InterbankDefaultPath();

/// The day's import log "log/YHJDataImport_Log_<YYYY-MM-DD>.txt" beside the host.
QString InterbankLogPath();
