#pragma once

#include "framework/form/QMForm.h"

class QProgressBar;
class TQmBitBtn;
class TQmComboBox;

/// The fee copy ("等同"): every fee setting of the target fund and seat is replaced by a copy of the settings of
/// the template fund and seat, limited to the markets of the target seat. Deletion, copy and their operation-log
/// rows run in one transaction.
class TFrmBackFeeSame : public TQMForm {
    Q_OBJECT
public:
    explicit TFrmBackFeeSame(QWidget* owner = nullptr);

    TQmComboBox* qmcbofund;
    TQmComboBox* qmcboseat;
    TQmComboBox* qmcbofundchild;
    TQmComboBox* qmcboseatchild;
    TQmBitBtn* qmbtnok;
    TQmBitBtn* qmbtncancel;
    QProgressBar* pbarcount;

    void qmcbofundValidate();
    void qmcboseatChange();
    void qmcbofundchildValidate();
    void qmbtnokClick();

private:
    /// The seats of a fund ("-1" none), in a market when one is given, under the default seat.
    static QStringList seatItems(const QString& fund, const QString& market);
    /// The copy itself, once the operator confirmed it; true when it was written.
    bool runCopy(const QString& marketFilter);
    void setBusy(bool busy);

    QString m_org;
    QString m_seatMarket;
};
