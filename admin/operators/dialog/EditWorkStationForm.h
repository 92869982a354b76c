#pragma once

#include <QString>

#include "framework/form/QMForm.h"

class QLabel;
class QPushButton;
class TQmEdit;

/// "登录站点维护": registers a login workstation or changes one, for an operator (mode "0") or an organisation
/// (mode "1"). The station number is the network-card address followed by the volume serial number.
class TfrmWorkStation : public TQMForm {
    Q_OBJECT
public:
    /// `params`: organisation + "|" + operator number (mode "0") or organisation (mode "1"), then "|" + the
    /// station number when an existing one is changed.
    TfrmWorkStation(const QString& params, const QString& mode, QWidget* owner = nullptr);

    TQmEdit* edtName;
    TQmEdit* edtMac;
    TQmEdit* edtSerial;
    TQmEdit* edtNo;
    TQmEdit* edtIP;
    QLabel* lblIP;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    void edtMacChange();
    /// False (after the message) when the IP is neither empty nor a valid address.
    bool edtIPValidate();
    void BitBtn11Click();

signals:
    /// The station was saved under `stationNo`.
    void stationSaved(const QString& stationNo);

protected:
    void FormShow() override;

private:
    QString modifyStatements(const QString& number) const;
    QString addStatement(const QString& number) const;
    bool ipShown() const;

    QString m_org;
    QString m_second;
    QString m_mode;
    QString m_loadedNo;
    int m_loadedOrg = 0;
};

/// Shows the workstation dialog; `receiver`'s slot stationSaved(QString) hears the saved number. True when it
/// saved and closed with OK.
bool ShowWorkStationDialog(QObject* receiver, const QString& params, const QString& mode);
