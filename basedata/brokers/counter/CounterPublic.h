#pragma once

#include <QApplication>
#include <QString>

#include "common/r7/CallR7Service.h"

class TfmBaseMgntTemplateFrame;

// What the counter-account units share: the operator's rights on the accounts and their subscriptions, the
// password cipher and the plain message box.

/// The cipher of counter passwords (qmEncryptEx and qmDecryptEx): kind 4, the key text GetCounterCipherKey, type 2.
inline constexpr int kCounterCipherKind = 4;
inline constexpr int kCounterCipherMode = 2;

/// A plain message box: the application's name as its caption, an OK button and no icon.
void ShowPlainMessage(const QString& text);

/// The `columns` of the foreign brokers signed for all funds or for a fund on which the operator holds a right:
/// "select distinct  " + columns + " from  TBROKER a where ..." and the country condition.
QString SignedForeignBrokerSelect(const QString& columns, const QString& operatorNo);
/// " and VC_BROKER_NO in (" + SignedForeignBrokerSelect + ")": the rows of those brokers.
QString SignedForeignBrokerCondition(const QString& operatorNo);
/// The rights condition of the capital-account list for the menu's extra rights: with '6' and without '4' the
/// accounts whose default asset unit carries the operator's right '2', else those of SignedForeignBrokerCondition.
QString CounterAccountRightsCondition(const QString& extraRights, const QString& operatorNo);
/// True when the extra rights keep the operator to the accounts of his own asset units ('6' without '4').
bool OwnAssetAccountsOnly(const QString& extraRights);

/// The captions of an inner counter-account list of the broker window, whose accelerators differ from the
/// window's other lists, and no close panel.
void CaptionCounterButtons(TfmBaseMgntTemplateFrame* frame);

/// The application's busy cursor while the counter answers.
struct TCounterBusyCursor {
    TCounterBusyCursor() { QApplication::setOverrideCursor(Qt::BusyCursor); }
    ~TCounterBusyCursor() { QApplication::restoreOverrideCursor(); }
    TCounterBusyCursor(const TCounterBusyCursor&) = delete;
    TCounterBusyCursor& operator=(const TCounterBusyCursor&) = delete;
};

/// A packer got from the R7 client, freed when the exchange ends, also after an exception.
struct TR7PackerGuard {
    mavu::tuxws::R7PackerPtr packer;
    TR7PackerGuard() = default;
    TR7PackerGuard(const TR7PackerGuard&) = delete;
    TR7PackerGuard& operator=(const TR7PackerGuard&) = delete;
    ~TR7PackerGuard() { FreeR7Packer(packer); }
};
