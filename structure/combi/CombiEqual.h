#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include "framework/form/QMForm.h"

class QCheckBox;
class QPushButton;
class TDBGridEh;
class TQMQuery;
class TfmListFrame;

/// "组合权限等同": makes the chosen limits of the ticked target combis equal to those of a template combi;
/// markets follow the template only as far as each target's fund permits them.
class Tfmcombiequal : public TQMForm {
    Q_OBJECT
public:
    explicit Tfmcombiequal(QWidget* owner = nullptr);

    /// Side 0 the template, side 1 the targets (several choices each).
    TfmListFrame* fmFund[2];
    TfmListFrame* fmAccount[2];
    TfmListFrame* fmAsset[2];
    TfmListFrame* fmCombi[2];
    QPushButton* btnQueryRes;
    QPushButton* btnQueryDes;
    TDBGridEh* dbgrdres;
    TDBGridEh* dbgrddes;
    TQMQuery* qryRes;
    TQMQuery* qryDes;
    TQMQuery* qryExec;
    QCheckBox* chkStockType;
    QCheckBox* chkEntrust;
    QCheckBox* chkMarket;
    QCheckBox* chkBusin;
    QCheckBox* chkTradeLevel;
    QPushButton* btnOk;
    QPushButton* btnCancel;

    /// Set by each update block that ran without error, cleared by a failing one.
    bool Done = false;

    void btnQueryResClick();
    void btnQueryDesClick();
    void btnOkClick();
    /// 1 ticks all, 0 unticks all, -1 inverts.
    void TickAll(int how);
    void ToggleTick(int recNo);

protected:
    void FormShow() override;

private:
    void buildLayout();
    void loadAccounts(int side);
    void loadAssets(int side);
    void loadCombis(int side);
    QString filter(int side, const QString& column, const TfmListFrame* picker) const;
    QString templateValue(const char* field) const;
    QStringList tickedIds() const;
    bool runBlock(const QString& statements);
    bool copyMarkets(const QString& where);
    QString logText(const QStringList& ids, const QHash<QString, QStringList>& before) const;

    bool m_initialised = false;
    bool m_accountLevel = false;
};

/// Opens the dialog modally; true when it closed with OK after a copy.
bool CopyCombiRights();
