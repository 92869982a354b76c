#pragma once

#include "framework/templates/BaseMgntTemplate.h"

class QSplitter;
class TfmTradeRivalMgntFrame;
class TRivalBondPreferSet;
class TRivalgroupTemplateSet;
class TTradeRivalDetailSet;
class TTraderivalGroupSet;

/// The counterparty window ("交易对手综合信息维护"): the rival list, the rival groups with the members of the group
/// under the cursor, the rival group templates and the bond allocation preferences, each page shown by its
/// extra-right digit of menu "1604".
class TTraderivalInfoFrm : public TfrmBaseMgntTemplate {
    Q_OBJECT
public:
    explicit TTraderivalInfoFrm(QWidget* owner = nullptr, const QString& params = QString());

    TfmTradeRivalMgntFrame* fmTradeRival;
    QWidget* ts1;
    QSplitter* splGroups;
    TTraderivalGroupSet* fmGroup = nullptr;
    TTradeRivalDetailSet* fmGroupDetail = nullptr;
    QWidget* ts3;
    TRivalgroupTemplateSet* fmTemplate;
    QWidget* ts2;
    TRivalBondPreferSet* fmBondPrefer;

    /// The member list follows the group under the cursor, unless a group is being modified or previewed.
    void FollowGroup();

private:
    void FormCreate();
    void buildGroupPage();
};

/// The window most recently created, or nullptr.
TTraderivalInfoFrm* CurrentTraderivalInfoFrm();

/// The counterparty window on the host's parameter text; the host shows it.
QWidget* CreateTraderivalInfoFrm(QWidget* owner, const QString& params);
