#pragma once

#include "framework/templates/BaseMgntOptTemplate.h"
#include "framework/templates/BaseMgntQryTemplate.h"
#include "framework/templates/BaseMgntTemplateFrame.h"

class QFormLayout;
class TfmListFrame;
class TQmEdit;
struct TListFrameDescription;
struct TFrameDialogs;

// What the interbank and the exchange-side trader lists share: the frame that lists the traders of the rival
// under the cursor of the rival list, within the operator's organisation, and their edit and query dialogs.

/// A trader list's own words: its table, its caption word and its frame's component name.
struct TTraderFamily {
    const char* table;
    const char* caption;
    const char* name;
};

/// The description of a trader list frame of `family` with its dialogs.
TListFrameDescription RivalTraderDescription(const TTraderFamily& family, const TFrameDialogs& dialogs);

class TRivalTradersFrameBase : public TfmBaseMgntTemplateFrame {
    Q_OBJECT
public:
    TRivalTradersFrameBase(QWidget* owner, const TListFrameDescription& described);

    /// Lists the traders of rival `rivalId` (none selected: empty), also the rival of the next add.
    void SetRivalId(const QString& rivalId);
    QString RivalId() const { return FRivalId; }

protected:
    void DoInit(const QString& params) override;
    void DoBeforeQuery() override;
    void DoAfterQuery() override;

    QString FOrgId;
    bool FOrgRestricted = false;
    QString FRivalId;
    QString FSavedCondition;

private:
    /// Add, modify and delete within the digits '1', '3' and '4' of menu "1604".
    void limitByRights();
    QString m_rights;
};

/// The trader dialog: the rival of the list (read-only), the trader and the organisation, in one column.
class TRivalTraderEditBase : public TfrmBaseMgntOptTemplate {
    Q_OBJECT
public:
    explicit TRivalTraderEditBase(QWidget* owner = nullptr);

    TQmEdit* edtRivalId;
    TQmEdit* edtTraderId;
    TQmEdit* edtTraderName;
    TfmListFrame* fmOrg;
    TQmEdit* edtPhone;
    TQmEdit* edtFax;
    TQmEdit* edtEmail;
    TQmEdit* edtMsn;
    TQmEdit* edtAddress;
    TQmEdit* edtPostcode;

    void btnOkClick(QObject* sender) override;

protected:
    void DoFormInit() override;
    void DoAddInit() override;
    /// The family's own check before the template saves; false stops the save.
    virtual bool CheckBeforeSave() { return true; }
};

/// The trader query: trader id and name, and the organisation.
class TRivalTraderQueryBase : public TfrmBaseMgntQryTemplate {
    Q_OBJECT
public:
    explicit TRivalTraderQueryBase(QWidget* owner = nullptr);

    TQmEdit* edtTraderId;
    TQmEdit* edtTraderName;
    TfmListFrame* fmOrg;

protected:
    void DoFormInit() override;
    QFormLayout* form() const { return m_form; }

private:
    QFormLayout* m_form;
};

/// The organisations an operator of organisation `org` may give a trader: his own with 61021 on and an
/// organisation other than "0", else every active one.
QString TraderOrganisationsSQL(const QString& org);
