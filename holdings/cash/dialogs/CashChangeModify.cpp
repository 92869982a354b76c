/*
 * Lets the user correct the amount of one queued cash operation. The constructor builds the
 * controls, and FormCreate fills them from the query's current row and from the unit's cash
 * figures. OK then works in a fixed order: the amount, the state of the row in the database, the
 * available cash, and last the SQL block that writes the change. These steps reach the row through
 * source(), so the caller's query has to stay alive and on that row until the dialog closes.
 */
#include "holdings/cash/dialogs/CashChangeModify.h"

#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "holdings/cash/operation/CashChangeRules.h"
#include "holdings/cash/review/CashReviewRules.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/dialogs/NamedControl.h"
#include "platform/base/MavuError.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

// LoadRecord offers the amount field for these types only; for others grp3 stays hidden and
// CheckInput refuses OK.
constexpr int kEditableTypes[] = {108, 109, 110, 111, 151, 152};

QLabel* Shown(QWidget* parent, const char* name) {
    return Named(new QLabel(parent), name);
}

// Builds one form row per pair, with the widgets of a pair side by side. The widgets come in as
// children of the dialog; adding the rows to the group's layout makes them children of the box, so
// hiding grp3 hides edtAsset as well.
QGroupBox* Group(QWidget* parent, const char* name, const QString& title,
                 const QList<std::pair<QString, QList<QWidget*>>>& rows) {
    auto* group = Named(new QGroupBox(title, parent), name);
    auto* form = new QFormLayout(group);
    for (const auto& [caption, widgets] : rows) {
        auto* row = new QHBoxLayout;
        for (QWidget* widget : widgets) {
            row->addWidget(widget);
        }
        form->addRow(caption, row);
    }
    return group;
}

} // namespace

// The controls must exist before the signals are connected and before FormCreate writes into them.
// FormCreate runs inside the constructor, so the message for an unsupported type appears before
// the dialog itself.
TfrCashChangeModify::TfrCashChangeModify(QWidget* owner, int opFlag, const TQmDataSet* query)
    : TQMForm(owner), m_opFlag(opFlag), m_sourceQuery(query) {
    setObjectName(QStringLiteral("frCashChangeModify"));
    setWindowTitle(QStringLiteral("修改"));
    buildControls();
    connect(btnOk, &QPushButton::clicked, this, reported([this] { btnOkClick(); }));
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
}

void TfrCashChangeModify::buildControls() {
    auto* title = new QLabel(QStringLiteral("修改资金类操作"), this);
    txtOpType = Shown(this, "txtOpType");
    txtFundId = Shown(this, "txtFundId");
    txtFundName = Shown(this, "txtFundName");
    txtAssetId = Shown(this, "txtAssetId");
    txtAssetName = Shown(this, "txtAssetName");
    txtInputTime = Shown(this, "txtInputTime");
    txtCurrencyNo = Shown(this, "txtCurrencyNo");
    txtCurrencyName = Shown(this, "txtCurrencyName");
    grp1 = Group(this, "grp1", QString(),
                 {{QStringLiteral("操作类型:"), {txtOpType}},
                  {QStringLiteral("@JJ@编号:"), {txtFundId, txtFundName}},
                  {QStringLiteral("资产单元:"), {txtAssetId, txtAssetName}},
                  {QStringLiteral("发生日期:"), {txtInputTime}},
                  {QStringLiteral("币种:"), {txtCurrencyNo, txtCurrencyName}}});
    edtAsset = Named(new TQmEdit(this), "edtAsset");
    edtAsset->SetKind(heCurrency);
    edtAsset->SetThousandSep(true);
    edtAsset->SetMax(9999999999999.99);
    grp3 = Group(this, "grp3", QString(), {{QStringLiteral("调整金额"), {edtAsset}}});
    txtCurCash = Shown(this, "txtCurCash");
    txtEnableCash = Shown(this, "txtEnableCash");
    txtfrozenCash = Shown(this, "txtfrozenCash");
    txtUnfrozenCash = Shown(this, "txtUnfrozenCash");
    grp2 = Group(this, "grp2", QStringLiteral("资产单元信息"),
                 {{QStringLiteral("当前现金:"), {txtCurCash}},
                  {QStringLiteral("可用金额:"), {txtEnableCash}},
                  {QStringLiteral("冻结金额:"), {txtfrozenCash}},
                  {QStringLiteral("解冻金额:"), {txtUnfrozenCash}}});
    btnOk = Named(new QPushButton(QStringLiteral("确定"), this), "btnOk");
    btnCancel = Named(new QPushButton(QStringLiteral("取消"), this), "btnCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(grp1);
    layout->addWidget(grp3);
    layout->addWidget(grp2);
    layout->addLayout(buttons);
}

QString TfrCashChangeModify::source(const char* field) const {
    const TField* found = m_sourceQuery->FindField(QLatin1String(field));
    return found ? m_sourceQuery->RecordText(m_sourceQuery->RecNo(), found->Index()).trimmed() : QString();
}

// The parameter comes first because ShowUnitCash chooses the side of the figures by it.
void TfrCashChangeModify::FormCreate() {
    m_availSideParam = GetSysParameter(60604, "0");
    LoadRecord();
    ShowUnitCash();
}

// Fills the labels for any type, but shows the amount group again only for an editable one. The
// group is hidden at the start so that the early return leaves it that way.
bool TfrCashChangeModify::LoadRecord() {
    grp3->hide();
    txtOpType->setText(ExecuteSQL(QStringLiteral("select VC_BUSIN_NAME from tbusinopflag  where VC_BUSIN_OPFLAG=") +
                                  QuotedStr(QString::number(m_opFlag)))
                           .toString());
    txtFundId->setText(source("l_fund_id"));
    txtFundName->setText(FundInfoA(source("l_fund_id").toInt()).vc_fund_name);
    txtAssetId->setText(source("l_asset_id"));
    txtAssetName->setText(AssetA(source("l_asset_id").toInt()).vc_asset_name);
    // Text that is not in the yyyyMMdd form makes an invalid date, and the label stays empty.
    txtInputTime->setText(QDate::fromString(source("l_date"), QStringLiteral("yyyyMMdd")).toString(u"yyyy-MM-dd"));
    txtCurrencyNo->setText(source("vc_currency_no"));
    txtCurrencyName->setText(CurrencyInfoA(source("vc_currency_no")).vc_currency_name);
    if (std::find(std::begin(kEditableTypes), std::end(kEditableTypes), m_opFlag) == std::end(kEditableTypes)) {
        ShowInfoBox(QStringLiteral("找不到对应的业务类型!"));
        return false;
    }
    grp3->show();
    edtAsset->SetAsFloat(source("en_occur_balance").toDouble());
    resize(width(), 287);
    return true;
}

// A failed read leaves the four labels empty without a message; CheckAvailability reads again and
// stops OK on a failure.
bool TfrCashChangeModify::ShowUnitCash() {
    TGetAssetInfo info;
    info.FundId = source("l_fund_id");
    info.AssetId = source("l_asset_id");
    info.CurrencyNo = source("vc_currency_no");
    if (!(m_availSideParam.contains(u'2') ? GetAssetInstrCashInfo(info) : GetAssetCashInfo(info))) {
        return false;
    }
    txtCurCash->setText(FormatAmount(false, info.CurrentCash));
    txtEnableCash->setText(FormatAmount(false, info.T0Enable));
    txtfrozenCash->setText(FormatAmount(false, info.Frozen));
    txtUnfrozenCash->setText(FormatAmount(false, info.Unfrozen));
    return true;
}

// An amount below 0.01 is refused, so 0 fails and 0.01 passes. Focus moves only when grp3 is
// shown, as edtAsset is hidden with it.
bool TfrCashChangeModify::CheckInput() {
    if (grp3->isHidden() || edtAsset->text().trimmed().isEmpty() ||
        FloatLess(FormattedStrToFloat(edtAsset->text()), 0.01)) {
        ShowInfoBox(QStringLiteral("请重新输入调整金额!"));
        if (!grp3->isHidden()) {
            edtAsset->setFocus();
        }
        return false;
    }
    return true;
}

// Asks the database again, since the row in the caller's query may be older than a review. An
// empty text from ModifyStateRefusal means still pending. A failed query is shown and gives false
// too, and btnOkClick then closes with OK.
bool TfrCashChangeModify::CheckStillPending() {
    try {
        const QString refusal =
            ModifyStateRefusal(ExecuteSQL(QStringLiteral("select c_check_flag from tcashbusiness where l_busin_no=") +
                                          QString::number(source("l_busin_no").toLongLong()))
                                   .toString()
                                   .trimmed());
        if (refusal.isEmpty()) {
            return true;
        }
        ShowInfoBox(refusal);
    } catch (const std::exception& error) {
        ShowInfoBox(QStringLiteral("查询复核操作状态失败!") + u'\n' + errorMessage(error));
    }
    return false;
}

bool TfrCashChangeModify::CheckAvailability() {
    TGetAssetInfo info;
    info.FundId = source("l_fund_id");
    info.AssetId = source("l_asset_id");
    info.CurrencyNo = source("vc_currency_no");
    // The instruction side is used for types 109 and 152, and then only with a '2' in the
    // parameter: under "2" type 109 reads instruction cash, type 108 trading cash.
    const bool instruction = (m_opFlag == 109 || m_opFlag == 152) && m_availSideParam.contains(u'2');
    const bool read = instruction ? GetAssetInstrCashInfo(info) : GetAssetCashInfo(info);
    WriteHostLog(5, instruction ? QStringLiteral("判断指令端可用：T+0可用:") + QString::number(info.T0Enable) +
                                      QStringLiteral(",T+1可用:") + QString::number(info.T1Enable)
                                : QStringLiteral("判断交易端可用!"));
    if (!read) {
        ShowInfoBox(QStringLiteral("取资产单元资金信息失败!"));
        return false;
    }
    QString currency = info.CurrencyNo;
    double fundT0 = 0;
    double fundT1 = 0;
    GetFundCashEnable(info, currency, fundT0, fundT1, 0);
    WriteHostLog(5, QStringLiteral("判断T+0可用：资产单元层可用=") + QString::number(info.T0Enable) +
                        QStringLiteral(",基金层可用=") + QString::number(fundT0));
    const double amount = FormattedStrToFloat(edtAsset->text());
    TChangeAvailability unit;
    unit.unitAvailable = info.T0Enable;
    unit.derivativeEnable = info.DerivativeEnable;
    unit.futuresBalance = info.FuturesBalance;
    unit.overDraft = info.OverDraft;
    const TChangeShortfall shortfall = ModifyShortfall(m_opFlag, amount, unit);
    if (shortfall.kind == TChangeShortfall::Refuse) {
        ShowInfoBox(shortfall.text);
        return false;
    }
    if (shortfall.kind == TChangeShortfall::Ask && !AskYesNo(1, shortfall.text)) {
        return false;
    }
    // Only type 108 is held against the fund: with 300 available, 500 asks and 300 does not.
    return m_opFlag != 108 || !FloatGreater(amount, fundT0) ||
           AskYesNo(1, QStringLiteral("该") + GetFundCaption() + QStringLiteral("的可用金额不足,您需要继续吗?"));
}

// The state is checked before the cash so that no cash question is put for a row already reviewed.
// A failed input or cash check keeps the dialog open, a row no longer pending closes it.
void TfrCashChangeModify::btnOkClick() {
    if (!CheckInput()) {
        return;
    }
    if (!CheckStillPending()) {
        accept();
        return;
    }
    if (!CheckAvailability()) {
        return;
    }
    const qint64 oldBusinNo = source("l_busin_no").toLongLong();
    // The block is kept in a variable because the log entry of a failure quotes it.
    const QString block = CashModifyBlock(oldBusinNo, FormattedStrToFloat(edtAsset->text()), GetServerTimeInt(),
                                          GetLoginOperNo(), GetInitDateStr(), GetServerTimeStr());
    TQMQuery query;
    query.setDatabaseName(GetMainDatabaseName());
    query.SQL().Add(block);
    try {
        query.ExecSQL();
    } catch (const std::exception& error) {
        ShowInfoBox(QStringLiteral("修改") + txtOpType->text() + QStringLiteral("数据失败!") + errorMessage(error));
        WriteNonEmptyLog(QStringLiteral("修改") + txtOpType->text() + QStringLiteral("数据失败!") +
                         errorMessage(error) + QStringLiteral(" The Sql is:") + block);
        // Returning without accept keeps the typed amount for another try.
        return;
    }
    // A review or a delete between the state check and the block leaves the old row as it was and the block writes
    // nothing: the state check then says why, or, for a delete, the refusal of a deleted row. Either way the caller
    // reloads its list.
    if (query.RowsAffected() == 0 && CheckStillPending()) {
        ShowInfoBox(ModifyStateRefusal(QStringLiteral("5")));
    }
    accept();
}
