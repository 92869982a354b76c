#pragma once

#include <QStringList>

#include "framework/templates/BaseMgntOptTemplate.h"

class QPushButton;
class TQmComboBox;
class TQmEdit;
class TfmListFrame;

/// The counter capital account dialog: adds or modifies a market-data or a trading account. A new password of a
/// trading account is also written to the asset units that use the account as sub-account, in the transaction
/// of the row; the password check asks the broker's counter whether the password is right.
class TEditSecHqAccountForm : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TEditSecHqAccountForm(QWidget* owner = nullptr);

    /// The placeholder a password box shows while the stored password stays unchanged.
    static inline const QString kPasswordPlaceholder = QStringLiteral("qingshuru!");

    /// The enciphered password the row held when the modify dialog opened.
    QString StoredPassword;

    TfmListFrame* edtEdtBrokerNo;
    TfmListFrame* edtEdtBranchNo;
    TQmComboBox* QmComboBox1;
    TQmEdit* edt3;
    TQmEdit* edtQmEnsurePwd;
    TQmEdit* edtEdtCapAccPwd;
    QWidget* plHQ;
    TQmEdit* edt6;
    TQmEdit* edt7;
    TQmEdit* edt1;
    TQmComboBox* QmComboBox2;
    QWidget* plJY;
    TfmListFrame* ldefaultasset;
    TfmListFrame* lappendcombi;
    TfmListFrame* yspcombi;
    TfmListFrame* sOperatorNo;
    TQmEdit* MAC;
    TQmEdit* IPaddress;
    TQmEdit* vol;
    QWidget* plBZ;
    TQmEdit* edt2;
    TQmEdit* edtcompany;
    QPushButton* btnPwdCheck;

    void btnOkClick(QObject* sender) override;
    void QmComboBox1Change();
    void edtEdtBrokerNoChange();
    void ldefaultassetChange();
    /// The account number was left: the duplicate check and the default asset units of the account.
    bool edt3Validate();
    void btnPwdCheckClick();
    /// One exchange with the counter: true when it accepts the password; else false with `errMsg`.
    bool SendPasswordCheck(int funcNo, QString& errMsg);

protected:
    void FormShow() override;
    void DoFormInit() override;
    void DoAddInit() override;
    void DoModifyInit() override;
    void DoBeforeSave() override;
    QString GetAddExtraSQL() override { return m_assetPasswordSQL; }
    QString GetModifyExtraSQL() override { return m_assetPasswordSQL; }
    /// A save that was to give the asset units the new password says that the password was not changed.
    void ShowSaveError(const QString& error) override;

private:
    void buildPanels();
    void fillBrokerPicker();
    bool marketDataAccount() const;
    bool futuresBroker() const;
    /// Lays the shown panel (or none) below the account rows, the remarks below it, and sizes the dialog.
    void placePanels(QWidget* shown);
    /// The default-asset picker: the operator's normal asset units limited by the account's use as sub-account.
    void fillAssetPicker();
    /// The statement giving the asset units the new enciphered password; empty when none is due.
    QString assetPasswordSQL(const QString& enciphered) const;
    /// The password the counter is asked about, in the clear.
    QString checkedPassword() const;

    QStringList m_assetItems;
    QString m_assetPasswordSQL;
    bool m_keepPassword = false;
};

/// The account dialog's function of the capital-account list: modes add and modify.
int EditCounterAccount(QString& key, const TEditDlgParams& params, const TSQLParams& tables, const TEditDlgFlags& flags,
                       TMgntLogs& logs);
