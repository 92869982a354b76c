/*
 * Lets the user search rivals, tick them and add them to a chosen group and, if wanted, to further
 * groups. Choosing a group rebuilds the list of further groups and runs the search, whose result
 * feeds the tick grid. On OK the ticked rivals are checked against each target group, and the
 * missing ones are turned into statements that run in one transaction with their log entry.
 * ISCHECK carries the state between these steps: "0" is free, "1" is ticked and "2" is already a
 * member.
 */
#include "counterparties/groups/TradeRivalDetailEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/comm/MainDatabase.h"
#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/messaging/SysSendMsg.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/GridFieldTexts.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/PickerLists.h"
#include "framework/templates/core/SqlLiteral.h"
#include "platform/base/MavuError.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"
#include "platform/sql/TransactionGuard.h"

namespace {

const QString kTick = QStringLiteral("ISCHECK");

QString groupItemsSQL() {
    return QStringLiteral("select l_group_id,vc_group_name from ttraderivalgroup order by l_group_id ");
}

QStringList marketTypeItems() {
    return {QString(),
            QStringLiteral("1|银行间一级市场业务"),
            QStringLiteral("2|银行间二级市场业务"),
            QStringLiteral("3|交易所业务"),
            QStringLiteral("4|境外OTC业务"),
            QStringLiteral("5|场外业务"),
            QStringLiteral("6|非标业务")};
}

// These three functions share one signature so that changeTicks can take any of them; the two
// fixed ones ignore the old tick.
QString tickAll(const QString&) {
    return QStringLiteral("1");
}
QString tickNone(const QString&) {
    return QStringLiteral("0");
}
// Anything but "1" becomes "1", which would include "2", so callers have to leave out the member
// rows first.
QString tickInverted(const QString& tick) {
    return tick == u"1" ? QStringLiteral("0") : QStringLiteral("1");
}

QList<TColumnEh> rivalColumns() {
    return {GridColumn(u"", "ISCHECK", 30),
            GridColumn(u"交易对手序号", "L_RIVAL_ID", 80),
            GridColumn(u"银行间ID", "L_BANK_ID", 80),
            GridColumn(u"交易对手名称", "VC_NAME", 150),
            GridColumn(u"业务类型", "VC_MARKET_TYPES", 70),
            GridColumn(u"对手类型", "C_RIVAL_TYPE", 70),
            GridColumn(u"内部评级", "C_INSIDE_APPRAISE", 70),
            GridColumn(u"外部评级", "C_OUTER_APPRAISE", 70),
            GridColumn(u"综合评级", "C_APPRAISE", 70),
            GridColumn(u"对手分类", "C_TRADE_CLASS", 70)};
}

} // namespace

// The menu actions are created from pmSelect in the initialiser list, which works because the
// header declares pmSelect before them. Keep that order when adding members.
TEditTradeRivalDetailForm::TEditTradeRivalDetailForm(QWidget* owner)
    : TfrmBaseMgntOptTemplate(owner), qryRival(new TQMQuery(this)), dbgrdRival(new TDBGridEh(pnlCtl)),
      pmSelect(new QMenu(this)), mniSelectAll(pmSelect->addAction(QStringLiteral("全选"))),
      mniNoneSelect(pmSelect->addAction(QStringLiteral("全不选"))),
      mniNotSelect(pmSelect->addAction(QStringLiteral("反选"))) {
    setObjectName(QStringLiteral("EditTradeRivalDetailForm"));
    auto* layout = new QVBoxLayout(pnlCtl);
    auto* top = new QWidget(pnlCtl);
    auto* topForm = new QFormLayout(top);
    fmDicGroupID = NewBoundRow<TfmListFrame>(topForm, u"分类序号:", "fmDicGroupID", "l_group_id");
    fmdctnryCopyGroup = NewBoundRow<TfmListFrame>(topForm, u"同步添加到分类:", "fmdctnryCopyGroup", "");
    fmdctnryCopyGroup->SetMultiSelect(true);
    layout->addWidget(top);
    auto* box = new QGroupBox(QStringLiteral("查询"), pnlCtl);
    // Creates btnSelect and chkShow, so it has to come before the connect calls that use them.
    buildSearchBox(box);
    layout->addWidget(box);
    qryRival->setObjectName(QStringLiteral("qryRival"));
    qryRival->setDatabaseName(GetMainDatabaseName());
    dbgrdRival->setObjectName(QStringLiteral("dbgrdRival"));
    dbgrdRival->setDataSet(qryRival);
    dbgrdRival->setColumns(rivalColumns());
    dbgrdRival->setPopupMenu(pmSelect);
    dbgrdRival->setMinimumSize(700, 260);
    dbgrdRival->OnCellClick = [this](int column) { dbgrdRivalCellClick(column); };
    layout->addWidget(dbgrdRival, 1);
    fmDicGroupID->setOnChange([this] { fmDicGroupIDChange(); });
    connect(btnSelect, &QPushButton::clicked, this, [this] { btnSelectClick(); });
    // Switching the display of added rivals repeats the search at once, without a press of the
    // button.
    connect(chkShow, &QCheckBox::toggled, this, [this] { btnSelectClick(); });
    connect(mniSelectAll, &QAction::triggered, this, [this] { changeTicks(tickAll); });
    connect(mniNoneSelect, &QAction::triggered, this, [this] { changeTicks(tickNone); });
    connect(mniNotSelect, &QAction::triggered, this, [this] { changeTicks(tickInverted); });
}

// The controls get an empty column name because they are only search criteria, read by
// btnSelectClick, and no columns of the edited record.
void TEditTradeRivalDetailForm::buildSearchBox(QWidget* box) {
    auto* form = new QFormLayout(box);
    qmchkMarketTypes = NewBoundRow<TQmComboBox>(form, u"业务类型:", "qmchkMarketTypes", "");
    fmdicRivalType = NewBoundRow<TfmDictionary>(form, u"对手类型:", "fmdicRivalType", "");
    fmDicOuterAppraise = NewBoundRow<TfmDictionary>(form, u"外部评级:", "fmDicOuterAppraise", "");
    fmDicInnerAppraise = NewBoundRow<TfmDictionary>(form, u"内部评级:", "fmDicInnerAppraise", "");
    fmDicAppraise = NewBoundRow<TfmDictionary>(form, u"综合评级:", "fmDicAppraise", "");
    qmedtRivalName = NewBoundRow<TQmEdit>(form, u"交易对手名称:", "qmedtRivalName", "");
    qmedtRivalName->setToolTip(QStringLiteral("根据输入模糊查询对手名称"));
    fmDicTraderival = NewBoundRow<TfmListFrame>(form, u"交易对手:", "fmDicTraderival", "");
    fmDicClass = NewBoundRow<TfmListFrame>(form, u"对手分类:", "fmDicClass", "");
    chkShow = new QCheckBox(QStringLiteral("显示已添加对手"), box);
    chkShow->setObjectName(QStringLiteral("chkShow"));
    btnSelect = new QPushButton(QStringLiteral(" 查询(&S) "), box);
    btnSelect->setObjectName(QStringLiteral("btnSelect"));
    form->addRow(chkShow, btnSelect);
}

void TEditTradeRivalDetailForm::DoFormInit() {
    fmDicGroupID->SetItems(SelectItems(groupItemsSQL()));
    fmdctnryCopyGroup->SetItems(SelectItems(groupItemsSQL()));
    qmchkMarketTypes->SetItems(marketTypeItems());
    const std::pair<TfmDictionary*, int> dictionaries[] = {
        {fmdicRivalType, 40388}, {fmDicOuterAppraise, 110000}, {fmDicInnerAppraise, 110001}, {fmDicAppraise, 110000}};
    for (const auto& [picker, dictionary] : dictionaries) {
        picker->SetMultiSelect(true);
        picker->SetDictionaryNo(dictionary);
    }
    // Decides whether the rival picker lists bank IDs or rival numbers. The choice is kept because
    // btnSelectClick must tell the search which of the two the picked value is.
    m_byBankId = GetSysParameter(60176, false);
    fmDicTraderival->SetItems(
        SelectItems(m_byBankId ? QStringLiteral("select l_bank_id,vc_name from ttraderival order by l_bank_id")
                               : QStringLiteral("select l_rival_id,vc_name from ttraderival order by l_rival_id")));
    fmDicClass->SetItems({QStringLiteral("1|外部对手"), QStringLiteral("2|内部对手")});
}

// The first part of the dialog text is the group to start with: "12|x" selects 12. The change
// handler is called here explicitly, so the further groups and the search are ready without
// relying on SetValue to trigger it.
void TEditTradeRivalDetailForm::DoAddInit() {
    fmDicGroupID->SetValue(DialogText.section(u'|', 0, 0));
    fmDicGroupIDChange();
}

// The list is read afresh each time, because the previous call removed a group that may now be
// allowed again. Taking out the chosen group keeps it from becoming a target twice, and the
// earlier selection is cleared since it could contain that group.
void TEditTradeRivalDetailForm::fmDicGroupIDChange() {
    const QString group = fmDicGroupID->GetValue();
    QStringList others = SelectItems(groupItemsSQL());
    others.removeIf([&group](const QString& item) { return item.section(u'|', 0, 0) == group; });
    fmdctnryCopyGroup->SetItems(others);
    fmdctnryCopyGroup->SetValue(QString());
    btnSelectClick();
}

void TEditTradeRivalDetailForm::btnSelectClick() {
    TRivalSearch search;
    search.group = fmDicGroupID->GetValue();
    // Without a group there is nothing to compare membership with, so the grid keeps its present
    // content.
    if (search.group.isEmpty()) {
        return;
    }
    search.marketType = qmchkMarketTypes->GetAsString();
    search.rivalTypes = fmdicRivalType->GetValue();
    search.insideAppraises = fmDicInnerAppraise->GetValue();
    search.outerAppraises = fmDicOuterAppraise->GetValue();
    search.appraises = fmDicAppraise->GetValue();
    search.name = qmedtRivalName->text();
    search.rival = fmDicTraderival->GetValue();
    search.byBankId = m_byBankId;
    search.tradeClass = fmDicClass->GetValue();
    search.showAdded = chkShow->isChecked();
    // The search takes no ticks along, so reopening the query drops those the user has set and
    // starts with the ones the select returns.
    qryRival->Close();
    qryRival->SQL().Clear();
    qryRival->SQL().Add(RivalSearchSQL(search));
    qryRival->Open();
}

// Only a click in the tick column counts. A column number outside the grid yields a default column
// whose field name does not match, so it ends here too.
void TEditTradeRivalDetailForm::dbgrdRivalCellClick(int column) {
    if (!qryRival->Active() || qryRival->IsEmpty() ||
        dbgrdRival->Columns().value(column).FieldName.compare(kTick, Qt::CaseInsensitive) != 0) {
        return;
    }
    const QString tick = qryRival->FieldByName(kTick)->AsString();
    if (tick != u"2") {
        qryRival->Edit();
        qryRival->FieldByName(kTick)->setAsString(tickInverted(tick));
        qryRival->Post();
    }
}

// Walks all rows of the search result and writes only where the tick really changes. Inverting
// "1", "0", "2" gives "0", "1", "2", as the member row is passed over.
void TEditTradeRivalDetailForm::changeTicks(QString (*change)(const QString& tick)) {
    if (!qryRival->Active()) {
        return;
    }
    const int current = qryRival->RecNo();
    for (qryRival->First(); !qryRival->Eof(); qryRival->Next()) {
        const QString tick = qryRival->FieldByName(kTick)->AsString();
        if (tick != u"2" && change(tick) != tick) {
            qryRival->Edit();
            qryRival->FieldByName(kTick)->setAsString(change(tick));
            qryRival->Post();
        }
    }
    if (current > 0) {
        qryRival->setRecNo(current);
    }
}

// Collects "1" only. A rival marked "2" in the chosen group is therefore not collected for the
// further groups either.
QStringList TEditTradeRivalDetailForm::tickedRivals() {
    QStringList rivals;
    const int current = qryRival->RecNo();
    for (qryRival->First(); !qryRival->Eof(); qryRival->Next()) {
        if (qryRival->FieldByName(kTick)->AsString() == u"1") {
            rivals.append(qryRival->FieldByName(QStringLiteral("L_RIVAL_ID"))->AsString());
        }
    }
    if (current > 0) {
        qryRival->setRecNo(current);
    }
    return rivals;
}

// The ticks reflect the chosen group at the time of the search, so membership is asked again for
// each pair of target group and rival. Two groups and five rivals make ten queries. Rivals already
// present are left out for that group only.
void TEditTradeRivalDetailForm::collectNewMembers() {
    FTargetGroups = QStringList{fmDicGroupID->GetValue()} + splitCodes(fmdctnryCopyGroup->GetValue());
    FNewMembers.clear();
    const QStringList rivals = tickedRivals();
    for (const QString& group : FTargetGroups) {
        QStringList fresh;
        for (const QString& rival : rivals) {
            if (ExecuteSQL(QStringLiteral("select count(*) from ttraderivalgroupdetail  tt where tt.l_group_id=") +
                           QuotedStr(group) + QStringLiteral(" and tt.l_rival_id= ") + QuotedStr(rival))
                    .toLongLong() == 0) {
                fresh.append(rival);
            }
        }
        // A group with nothing new is still recorded, with an empty list, so FNewMembers has one
        // entry for each target group, in the same order.
        FNewMembers.append({group, fresh});
    }
}

// The whole add and its operation log are one transaction: a failure leaves every group as it was, so that a retry
// adds no duplicate pending rows.
void TEditTradeRivalDetailForm::btnOkClick(QObject*) {
    if (!qryRival->Active()) {
        return;
    }
    collectNewMembers();
    // MemberAddSQL draws an input number through the callback whenever it needs one. This happens
    // before the transaction starts, and sequence numbers are not given back by a rollback, so a
    // failed add can leave gaps.
    const TMemberAdd add =
        MemberAddSQL(FNewMembers, ReviewOn, GetInitDateStr(), GetServerTimeStr(), GetLoginOperNo(), [] {
            return ExecuteSQL(QStringLiteral(" select seqCheckInputNo.Nextval from dual ")).toString();
        });
    if (!add.statements.isEmpty()) {
        // Built outside the try block so that the handler can write the failing SQL to the host
        // log.
        const QString block = MemberAddBlock(add.statements);
        try {
            mavu::sql::TransactionGuard transaction(GetMainDatabase());
            ExecuteSQLCmd(block);
            WriteOperateLog(
                5, ReviewOn ? QStringLiteral("新增交易对手分类明细[未复核]") : QStringLiteral("新增交易对手分类明细"),
                add.description);
            transaction.commit();
        } catch (const MavuError& error) {
            // The guard has already been destroyed when the handler runs, so the entry about the
            // error does not belong to the failed transaction. Returning without accept keeps the
            // dialog open with its ticks for another try.
            ShowErrorBox(QStringLiteral("新增分类明细出错！"));
            WriteHostLog(0, QStringLiteral("新增交易对手分类明细出错,") + error.message() +
                                QStringLiteral("; 出错SQL:") + block);
            WriteOperateLog(5, QStringLiteral("新增交易对手分类明细"),
                            QStringLiteral("新增交易对手分类分类明细出错,") + error.message());
            return;
        }
    }
    // The message goes out only when additions take effect without a review; with review on, the
    // batch review sends it after its decisions. If no rival was new, the code still arrives here
    // and the dialog closes as accepted.
    if (!ReviewOn) {
        SysSendMsg(QStringLiteral("ttraderival"), 0);
    }
    accept();
}

int ShowRivalMemberEditDlg(QString& key, const TEditDlgParams& params, const TSQLParams& tables,
                           const TEditDlgFlags& flags, TMgntLogs& logs) {
    return ShowEditDialog<TEditTradeRivalDetailForm>(key, params, tables, flags.ReviewOn, flags.SelfCheckAllowed,
                                                     flags.Param30101, logs);
}
