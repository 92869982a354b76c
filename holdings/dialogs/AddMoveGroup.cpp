/*
 * Creates or edits a group that moves cash from several asset units to one, at a given percentage.
 * The mode chosen at construction decides everything after it: "1" loads the group passed in and
 * ends in an update, other modes start blank and end in an insert. Choosing funds narrows the
 * asset unit lists. On confirmation the entries are checked, copied into the members and written
 * from there, so SaveGroup depends on both earlier steps. A new group's number is provisional
 * until its insert succeeds.
 */
#include "holdings/dialogs/AddMoveGroup.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/TemplatePublic.h"
#include "holdings/common/FinPubFuncChecks.h"
#include "holdings/dialogs/FinderWidgets.h"
#include "platform/base/MavuError.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmComboBox.h"
#include "platform/dataset/QMQuery.h"

namespace {

/// Attempts of an insert whose number another operator took meanwhile.
constexpr int kNumberAttempts = 5;
// The rate is kept in percent throughout, so this is the upper limit of the entry and not a factor
// of 1.
constexpr double kFullRate = 100.0;

// On an empty table nvl turns the missing maximum into 0, so the first group gets 1. Nothing is
// reserved: two operators can be given the same number, which SaveGroup resolves.
int nextGroupId() {
    return ExecuteSQL(QStringLiteral("select nvl(max(l_group_id),0) from tmovegroups ")).toInt() + 1;
}

// Lets SaveGroup tell a number already taken from other causes of a failed insert.
bool groupExists(int groupId) {
    return ExecuteSQL(QStringLiteral("select count(*) from tmovegroups where l_group_id = ") + QString::number(groupId))
               .toInt() > 0;
}

} // namespace

// The frame is handed to the parent widget, which deletes it. The object name is read as Latin-1,
// so keep it ASCII.
TfmListFrame* MovePicker(const char* name, const QString& caption, bool multi, QWidget* parent) {
    auto* frame = new TfmListFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->SetCaption(caption);
    frame->SetMultiSelect(multi);
    return frame;
}

// Items come as "id|name", the form the pickers take. A fund without a market type counts as '1'
// through nvl and is therefore left out.
QStringList MoveFundItems() {
    QStringList items;
    FillStringsFromSQL(QStringLiteral("select l_fund_id, vc_fund_name from tfundinfo where nvl(c_market_type,'1') "
                                      "<> '1' order by l_fund_id"),
                       items, u'|', 0);
    return items;
}

// The same market filter as in MoveFundItems is applied through the join, so no unit appears whose
// fund cannot be picked. The fund condition is inserted between the where clause and the ordering,
// and must begin with its own "and".
QStringList MoveAssetItems(const QString& fundIds) {
    QStringList items;
    FillStringsFromSQL(QStringLiteral("select b.l_asset_id, b.vc_asset_name from tasset b, tfundinfo a where "
                                      "a.l_fund_id = b.l_fund_id and nvl(a.c_market_type,'1') <> '1'") +
                           finpubfunc::IdsCondition(QStringLiteral(" and b.l_fund_id in ("), fundIds) +
                           QStringLiteral(" order by b.l_asset_id"),
                       items, u'|', 0);
    return items;
}

TFormAddMoveGroup::TFormAddMoveGroup(QWidget* owner, const QString& mode, const QString& groupName,
                                     const QString& groupId, const QString& fundIds, int targetFund,
                                     const QString& inAsset, const QString& outAssets, const QString& currencyNo,
                                     const QString& rate)
    : TQMForm(owner), GroupID(new QLabel(this)), GroupName(new QLineEdit(this)),
      fmfnd(MovePicker("fmfnd", QStringLiteral("划出基金编号:"), true, this)),
      fmfndTarget(MovePicker("fmfndTarget", QStringLiteral("划入基金编号:"), false, this)),
      AssetOut(MovePicker("AssetOut", QStringLiteral("划出资产单元:"), true, this)),
      AssetIn(MovePicker("AssetIn", QStringLiteral("划入资产单元:"), false, this)), fmCurrency(new TQmComboBox(this)),
      MoveRate(new QLineEdit(QStringLiteral("100"), this)),
      btn_ok(NamedButton("btn_ok", QStringLiteral("确  认"), this)),
      btn_cnl(NamedButton("btn_cnl", QStringLiteral("关  闭"), this)), GroupMode(mode), GroupNameText(groupName),
      GroupIdText(groupId), GroupFundIds(fundIds), GroupTargetFund(targetFund), GroupInAsset(inAsset),
      GroupOutAssets(outAssets), GroupCurrencyNo(currencyNo), GroupRateText(rate) {
    setObjectName(QStringLiteral("FormAddMoveGroup"));
    // The pickers for the giving side take several values and those for the receiving side only
    // one, which matches the id lists and the single ids stored for a group.
    setWindowTitle(QStringLiteral("新增组合"));
    GroupID->setObjectName(QStringLiteral("GroupID"));
    GroupName->setObjectName(QStringLiteral("GroupName"));
    GroupName->setMaxLength(32);
    fmCurrency->setObjectName(QStringLiteral("fmCurrency"));
    MoveRate->setObjectName(QStringLiteral("MoveRate"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("组合号:"), GroupID);
    form->addRow(QStringLiteral("组合名:"), GroupName);
    form->addRow(fmfnd);
    form->addRow(AssetOut);
    form->addRow(fmfndTarget);
    form->addRow(AssetIn);
    form->addRow(QStringLiteral("币种:"), fmCurrency);
    auto* rateRow = new QHBoxLayout;
    rateRow->addWidget(MoveRate, 1);
    rateRow->addWidget(new QLabel(QStringLiteral("%"), this));
    form->addRow(QStringLiteral("划转比例:"), rateRow);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btn_ok);
    buttons->addWidget(btn_cnl);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    resize(460, 320);
    // The handlers are in place before FormCreate fills the controls, so they must cope with
    // values set by code as well as by the operator.
    fmfnd->setOnChange([this] { fmfndValidate(); });
    fmfndTarget->setOnChange([this] { fmfndtargetValidate(); });
    connect(btn_ok, &QPushButton::clicked, this, reported([this] { btn_okClick(); }));
    connect(btn_cnl, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
}

// Lists are filled before values are set, because a value can only be picked from items already
// there.
void TFormAddMoveGroup::FormCreate() {
    const QStringList funds = MoveFundItems();
    fmfnd->SetItems(funds);
    fmfndTarget->SetItems(funds);
    fmCurrency->SetItems(CurrenciesInUse(), -1);
    if (GroupMode != u"1") {
        // This number is only a proposal for display; saving may replace it if another operator
        // takes it first.
        GroupID->setText(QString::number(nextGroupId()));
        AssetOut->SetItems(MoveAssetItems(QString()));
        AssetIn->SetItems(MoveAssetItems(QString()));
        return;
    }
    GroupID->setText(GroupIdText);
    GroupName->setText(GroupNameText);
    // The name is locked because the update in SaveGroup does not write it.
    GroupName->setEnabled(false);
    fmfnd->SetValue(GroupFundIds);
    fmfndTarget->SetValue(QString::number(GroupTargetFund));
    // When editing, each unit list is limited to the funds of the stored group, the giving side by
    // its fund list and the receiving side by its single fund.
    AssetOut->SetItems(MoveAssetItems(GroupFundIds));
    AssetOut->SetValue(GroupOutAssets);
    AssetIn->SetItems(MoveAssetItems(QString::number(GroupTargetFund)));
    AssetIn->SetValue(GroupInAsset);
    fmCurrency->setValueAsString(GroupCurrencyNo);
    MoveRate->setText(GroupRateText);
}

void TFormAddMoveGroup::fmfndValidate() {
    WriteHostLog(5, QStringLiteral("划出基金:") + fmfnd->GetValue());
    // The choice is read before the list is replaced and then put back, so that units picked
    // earlier are not lost when a further fund is added.
    const QString chosen = AssetOut->GetValue();
    AssetOut->SetItems(MoveAssetItems(fmfnd->GetValue()));
    AssetOut->SetValue(chosen);
}

void TFormAddMoveGroup::fmfndtargetValidate() {
    // When editing, the unit list and the stored unit that FormCreate loaded are left in place.
    if (GroupMode == u"1") {
        return;
    }
    const QStringList units = MoveAssetItems(fmfndTarget->GetValue());
    AssetIn->SetItems(units);
    // A new target fund preselects its first unit: "12|Main" sets "12". Without units the choice
    // is cleared, and CheckEntries then refuses to save.
    AssetIn->SetValue(units.isEmpty() ? QString() : units.first().section(u'|', 0, 0));
}

// Stops at the first problem, shows it and moves the focus to the control concerned, so the
// operator corrects one entry at a time. It can also change the form, since it fills in the rate.
bool TFormAddMoveGroup::CheckEntries() {
    const auto refuse = [](const QString& message, QWidget* control) {
        ShowInfoBox(message);
        control->setFocus();
        return false;
    };
    if (GroupName->text().trimmed().isEmpty()) {
        return refuse(QStringLiteral("组合名不能为空!"), GroupName);
    }
    if (fmfnd->GetValue().isEmpty()) {
        return refuse(QStringLiteral("请选择基金!"), fmfnd);
    }
    if (fmfndTarget->GetValue().isEmpty()) {
        return refuse(QStringLiteral("请选择目标基金!"), fmfndTarget);
    }
    if (AssetIn->GetValue().isEmpty()) {
        return refuse(QStringLiteral("划入资产单元不能为空!"), AssetIn);
    }
    if (AssetOut->GetValue().isEmpty()) {
        return refuse(QStringLiteral("划出资产单元不能为空!"), AssetOut);
    }
    if (fmCurrency->GetAsString().isEmpty()) {
        return refuse(QStringLiteral("币种不能为空!"), fmCurrency);
    }
    // An empty rate means the full amount and is not an error. The text is written into the field
    // so that the parsing below and the later copy both see it.
    if (MoveRate->text().trimmed().isEmpty()) {
        MoveRate->setText(QStringLiteral("100.0"));
    }
    bool ok = false;
    const double rate = MoveRate->text().trimmed().toDouble(&ok);
    // Both limits are allowed: 0 and 100 pass, while 100.5, -1 and text that is no number are
    // refused. The field is reset to the full rate before the message appears.
    if (!ok || rate < 0 || rate > kFullRate) {
        MoveRate->setText(QStringLiteral("100.0"));
        return refuse(QStringLiteral("划转比例必须是0.0至100之间!"), MoveRate);
    }
    return true;
}

void TFormAddMoveGroup::btn_okClick() {
    if (!CheckEntries()) {
        return;
    }
    // SaveGroup reads these members and not the controls, so every entry must be copied before it
    // runs. The rate is trimmed here because it is converted to a number again when saved.
    GroupNameText = GroupName->text();
    GroupFundIds = fmfnd->GetValue();
    GroupTargetFund = fmfndTarget->GetValue().toInt();
    GroupInAsset = AssetIn->GetValue();
    GroupOutAssets = AssetOut->GetValue();
    GroupCurrencyNo = fmCurrency->GetAsString();
    GroupRateText = MoveRate->text().trimmed();
    try {
        SaveGroup();
    } catch (const std::exception& error) {
        ShowInfoBox(QStringLiteral("新增组合出错:") + errorMessage(error) + u'!');
    }
    accept();
}

// Insert and update share the parameter names, so one block of assignments serves both. A
// parameter added to one statement must be added to the other or be set under the same condition
// as the name.
void TFormAddMoveGroup::SaveGroup() {
    const bool creating = GroupMode != u"1";
    TQMQuery statement;
    statement.setDatabaseName(GetMainDatabaseName());
    statement.SQL().Add(creating ? QStringLiteral("insert into tmovegroups (l_group_id, vc_group_name, l_date, "
                                                  "vc_moveout_assetids, vc_movein_assetid, vc_fund_ids, "
                                                  "l_target_fund, en_move_rate, vc_currency_no, c_status) values "
                                                  "(:l_group_id, :vc_group_name, :l_date, :vc_moveout_assetids, "
                                                  ":vc_movein_assetid, :vc_fund_ids, :l_target_fund, :en_move_rate, "
                                                  ":vc_currency_no, '1')")
                                 : QStringLiteral("update tmovegroups set l_date = :l_date, vc_moveout_assetids = "
                                                  ":vc_moveout_assetids, vc_movein_assetid = :vc_movein_assetid, "
                                                  "vc_fund_ids = :vc_fund_ids, l_target_fund = :l_target_fund, "
                                                  "en_move_rate = :en_move_rate, vc_currency_no = :vc_currency_no "
                                                  "where l_group_id = :l_group_id"));
    // The update has no such parameter, so it is set only for the insert.
    if (creating) {
        statement.ParamByName(QStringLiteral("vc_group_name"))->setAsString(GroupNameText);
    }
    statement.ParamByName(QStringLiteral("l_date"))->setAsInteger(GetInitDateStr().toLongLong());
    statement.ParamByName(QStringLiteral("vc_moveout_assetids"))->setAsString(GroupOutAssets);
    statement.ParamByName(QStringLiteral("vc_movein_assetid"))->setAsString(GroupInAsset);
    statement.ParamByName(QStringLiteral("vc_fund_ids"))->setAsString(GroupFundIds);
    statement.ParamByName(QStringLiteral("l_target_fund"))->setAsInteger(GroupTargetFund);
    // Stored as entered, in percent: "50" is written as 50 and not as 0.5.
    statement.ParamByName(QStringLiteral("en_move_rate"))->setAsFloat(GroupRateText.toDouble());
    statement.ParamByName(QStringLiteral("vc_currency_no"))->setAsString(GroupCurrencyNo);
    WriteHostLog(0, statement.SqlText());
    int groupId = GroupID->text().toInt();
    // Only the group number changes between attempts; the other parameters stay set. If 7 was
    // proposed but is taken by now, the insert fails, groupExists(7) confirms it, and the next
    // attempt uses the new maximum plus 1. This relies on the database refusing a duplicate
    // number.
    for (int attempt = 1;; ++attempt) {
        statement.ParamByName(QStringLiteral("l_group_id"))->setAsInteger(groupId);
        try {
            statement.ExecSQL();
            break;
        } catch (const std::exception&) {
            // The error is passed on unchanged for an update, after the fifth attempt, or when the
            // number is still free, since a new number would not cure that failure.
            if (!creating || attempt == kNumberAttempts || !groupExists(groupId)) {
                throw;
            }
            groupId = nextGroupId();
        }
    }
    // Reached only after a successful statement, so the member and the label show the number
    // actually stored, which may differ from the one proposed at opening.
    GroupIdText = QString::number(groupId);
    GroupID->setText(GroupIdText);
}
