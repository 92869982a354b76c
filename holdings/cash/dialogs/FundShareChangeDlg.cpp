/*
 * Lets a user correct by hand the number of shares of a fund, or of one of its asset units, and
 * submits the difference as one operation. Choosing a fund fills the date list and decides whether
 * the asset unit picker is shown; changes of fund, unit and date all lead to LoadShareInfo, which
 * reads the share of that day and resets the input. The input box and the adjustment type then
 * drive the estimate. OK checks the input, turns it into a signed difference and sends it, and
 * m_changed remembers whether a submission took effect without review.
 */
#include "holdings/cash/dialogs/FundShareChangeDlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/messaging/SysSendMsg.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "holdings/cash/operation/CashOperation.h"
#include "holdings/cash/operation/CashShareRules.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/dialogs/NamedControl.h"
#include "platform/base/MavuError.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

// Upper bound of the share input; its negative is the lower bound while type 2 is chosen.
constexpr double kShareLimit = 99999999999999.99;

} // namespace

// The controls have to exist and be wired before FormCreate, which selects entries in them and
// already loads a share through fmFundChange.
TfrFundShareChangeDlg::TfrFundShareChangeDlg(QWidget* owner, int, const QString& fundId, const QString& assetId,
                                             const QString&)
    : TQMForm(owner), m_presetFundId(fundId), m_presetAssetId(assetId) {
    setObjectName(QStringLiteral("frFundShareChangeDlg"));
    setWindowTitle(QStringLiteral("份额调整"));
    buildControls();
    FormCreate();
}

void TfrFundShareChangeDlg::buildControls() {
    auto* header = new QLabel(QStringLiteral("手工调整") + GetFundCaption() + QStringLiteral("的份额"), this);
    fmFund = Named(new TfmFund(this), "fmFund");
    fmFund->SetCaption(QStringLiteral("调整") + GetFundCaption() + u':');
    fmFund->SetListMode(lmOpRights);
    fmAsset = Named(new TfmAsset(this), "fmAsset");
    fmAsset->SetCaption(QStringLiteral("资产单元:"));
    fmAsset->SetListMode(lmOpRights);
    fmDate = Named(new TfmDictionary(this), "fmDate");
    fmDate->SetCaption(QStringLiteral("操作生效日期:"));
    stxtFundShare = Named(new QLabel(QStringLiteral("0"), this), "stxtFundShare");
    cboChangeType = Named(new TQmComboBox(this), "cboChangeType");
    edtFundShare = Named(new TQmEdit(this), "edtFundShare");
    edtFundShare->SetKind(heCurrency);
    edtFundShare->SetThousandSep(true);
    edtFundShare->SetMax(kShareLimit);
    txtAdjustShare = Named(new QLabel(QStringLiteral("0"), this), "txtAdjustShare");
    btnOk = Named(new QPushButton(QStringLiteral("确定"), this), "btnOk");
    btnCancel = Named(new QPushButton(QStringLiteral("取消"), this), "btnCancel");
    auto* grid = new QGridLayout;
    grid->addWidget(fmFund, 0, 0, 1, 2);
    grid->addWidget(fmAsset, 1, 0, 1, 2);
    grid->addWidget(fmDate, 2, 0, 1, 2);
    // The picker frames take rows 0 to 2 across both columns, so the captioned rows start at 3.
    // The increment sits in the second addWidget call, which keeps a label and its control on one
    // row: the four pairs land on rows 3 to 6.
    const std::pair<const char16_t*, QWidget*> rows[] = {{u"发生日期份额:", stxtFundShare},
                                                         {u"调整方式:", cboChangeType},
                                                         {u"调整份额", edtFundShare},
                                                         {u"预估调整后份额:", txtAdjustShare}};
    int row = 3;
    for (const auto& [caption, control] : rows) {
        grid->addWidget(new QLabel(QString::fromUtf16(caption), this), row, 0, Qt::AlignRight);
        grid->addWidget(control, row++, 1);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    connect(btnOk, &QPushButton::clicked, this, reported([this] { btnOkClick(); }));
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The fund, unit and date validators return true in every case, so they act as change notices
    // and refuse no value.
    fmFund->setOnValidate([this] { return fmFundValidate(); });
    fmAsset->setOnValidate([this] {
        fmAssetChange();
        return true;
    });
    fmDate->setOnValidate([this] { return fmDateValidate(); });
    cboChangeType->setOnChange([this] { cboChangeTypeChange(); });
    // textChanged also fires for text set by code, so a start value placed in the box refreshes
    // the estimate too.
    connect(edtFundShare, &QLineEdit::textChanged, this, [this] { edtFundShareChange(); });
}

void TfrFundShareChangeDlg::FormCreate() {
    const QString fundWord = GetFundCaption();
    cboChangeType->SetItems({QStringLiteral("1|按实际值调整"), QStringLiteral("2|按差值调整")});
    fmAsset->SetFundID(m_presetFundId);
    // The key is part 0 of a '|' separated entry. value(0) gives an empty string on an empty list,
    // so a user without funds gets an empty selection, not an out-of-range read.
    fmFund->setColumnValue(0, SplitField(fmFund->Items().value(0), 0, u'|'));
    // LoadShareInfo asks for changeType(), so a type must be selected before fmFundChange runs
    // below.
    ComboSelectFirst(cboChangeType);
    fmAsset->setColumnValue(0, SplitField(fmAsset->Items().value(0), 0, u'|'));
    if (!m_presetFundId.isEmpty() && !fmFund->Items().isEmpty()) {
        fmFund->SetValue(m_presetFundId);
        // The preset fund did not become the selection, so the dialog opens without loading a
        // share.
        if (fmFund->GetValue().isEmpty()) {
            return;
        }
        fmFundChange();
        // The preset unit has to follow fmFundChange, which selects the first unit of the fund and
        // would overwrite it.
        if (!m_presetAssetId.isEmpty()) {
            fmAsset->SetValue(m_presetAssetId);
            fmAssetChange();
        }
    } else {
        fmFundChange();
    }
    if (!fmFund->Items().isEmpty()) {
        cboChangeTypeChange();
    }
}

// Looks at the fund selected at the moment of the call, so the answer can change with each fund
// selection.
bool TfrFundShareChangeDlg::perUnit() const {
    return FundInfoA(fmFund->GetValue().toInt()).c_asset_share == u"1";
}

QString TfrFundShareChangeDlg::changeType() const {
    return cboChangeType->GetAsString();
}

bool TfrFundShareChangeDlg::fmFundValidate() {
    fmFundChange();
    return true;
}

void TfrFundShareChangeDlg::fmFundChange() {
    if (fmFund->GetValue().isEmpty()) {
        return;
    }
    QStringList dates;
    bool differ = false;
    GetFundDateList(dates, fmFund->GetValue(), differ);
    fmDate->SetItems(dates);
    if (!dates.isEmpty()) {
        // Part 2 of a date entry is what LoadShareInfo and btnOkClick read back with
        // columnValue(2). It must be set before LoadShareInfo, which gives up on date 0.
        fmDate->setColumnValue(2, SplitField(dates.first(), 2, u'|'));
    }
    // The user may pick another date only if GetFundDateList set differ; otherwise the first entry
    // stands.
    fmDate->setEnabled(differ);
    const bool unit = perUnit();
    fmAsset->setVisible(unit);
    if (unit) {
        fmAsset->SetFundID(fmFund->GetValue());
        fmAsset->setColumnValue(0, SplitField(fmAsset->Items().value(0), 0, u'|'));
    }
    // The window is 30 pixels lower when the unit picker is hidden.
    resize(width(), unit ? 358 : 328);
    LoadShareInfo();
}

void TfrFundShareChangeDlg::fmAssetChange() {
    if (!fmAsset->GetValue().isEmpty()) {
        LoadShareInfo();
    }
}

bool TfrFundShareChangeDlg::fmDateValidate() {
    LoadShareInfo();
    return true;
}

// Reads share and net value for the selected fund or unit and date, then rebuilds the type list
// and the input's start value. Without a fund or a date it leaves everything as it was.
void TfrFundShareChangeDlg::LoadShareInfo() {
    const QString fund = QString::number(fmFund->GetValue().toInt());
    const int date = fmDate->columnValue(2).toInt();
    if (fmFund->GetValue().isEmpty() || date == 0) {
        return;
    }
    const RFundInfo info = FundInfoA(fund.toInt());
    // The business date is served by the current tables, which are read without a date condition;
    // any other date goes to the history tables and needs l_date to pick the day.
    const bool current = date == info.l_business_date;
    const QString day = QStringLiteral(" and l_date=") + QString::number(date);
    QString sql;
    if (perUnit()) {
        const QString unit = QString::number(fmAsset->GetValue().toInt());
        sql = current
                  ? QStringLiteral("select en_asset_share, en_asset_value from tassetday where l_asset_id = ") + unit
                  : QStringLiteral("select en_asset_share, en_asset_value from thisassetday where l_asset_id = ") +
                        unit + day;
    } else {
        sql = current ? QStringLiteral("select en_fund_share, en_fund_value from vfundasset where l_fund_id = ") + fund
                      : QStringLiteral("select en_fund_share, en_fund_value from vhisfundasset where l_fund_id = ") +
                            fund + day;
    }
    // Reset before the query, so that an empty result or an error shows 0 and not the share of the
    // previous selection.
    m_currentShare = 0;
    m_netValueText.clear();
    stxtFundShare->setText(QStringLiteral("0"));
    txtAdjustShare->setText(QStringLiteral("0"));
    try {
        TQMQuery query;
        query.setDatabaseName(GetMainDatabaseName());
        query.SQL().Add(sql);
        query.Open();
        if (!query.IsEmpty()) {
            m_currentShare = query.Fields(0)->AsFloat();
            stxtFundShare->setText(FormatAmount(false, m_currentShare));
            // Set here as well because textChanged stays silent when the text does not change:
            // with type 2 the box may already hold 0.00 when another fund is loaded.
            txtAdjustShare->setText(stxtFundShare->text());
            m_netValueText = FormatAmount(false, query.Fields(1)->AsFloat());
        }
    } catch (const std::exception& error) {
        // The error is reported and logged with its SQL but not passed on, so the type list and
        // the input below are still refreshed.
        ShowInfoBox(QStringLiteral("取") + GetFundCaption() + QStringLiteral("份额失败!") + errorMessage(error));
        WriteNonEmptyLog(QStringLiteral("取") + GetFundCaption() + QStringLiteral("份额失败!") + errorMessage(error) +
                         QStringLiteral(" The Sql is:") + sql);
    }
    // Types 1 and 2 are the fixed first two entries; type 3 is added only for funds whose
    // c_net_adjust is 1.
    QStringList types = cboChangeType->Items().mid(0, 2);
    if (info.c_net_adjust == u"1") {
        types.append(QStringLiteral("3|按") + GetFundCaption() + QStringLiteral("净值调整"));
    }
    // The list is replaced only when it differs, and the chosen type is kept if it still exists.
    // Going from a fund with type 3 to one without it falls back to the first type.
    if (types != cboChangeType->Items()) {
        const QString kept = changeType();
        cboChangeType->SetItems(types);
        if (!ComboLocateValue(cboChangeType, kept)) {
            ComboSelectFirst(cboChangeType);
        }
    }
    edtFundShare->SetAsString(changeType() == u"1" ? stxtFundShare->text() : QStringLiteral("0.00"));
}

// Sets range and start value for the chosen type: 1 starts from the current share, 2 from zero, 3
// from the net value text. Type 2 alone accepts negative input, since its value is a difference.
void TfrFundShareChangeDlg::cboChangeTypeChange() {
    const QString type = changeType();
    edtFundShare->SetMin(type == u"2" ? -kShareLimit : 0);
    edtFundShare->SetAsString(type == u"1"   ? stxtFundShare->text()
                              : type == u"2" ? QStringLiteral("0.00")
                                             : m_netValueText);
}

void TfrFundShareChangeDlg::edtFundShareChange() {
    ShowShareEstimate();
}

void TfrFundShareChangeDlg::ShowShareEstimate() {
    const double value = FormattedStrToFloat(edtFundShare->text());
    // Type 2 adds the input to the loaded share, the others take it as the result: with 1,000
    // held, an input of 200 is estimated as 1,200 under type 2 and as 200 under type 1.
    txtAdjustShare->setText(FormatAmount(false, changeType() == u"2" ? value + m_currentShare : value));
}

bool TfrFundShareChangeDlg::edtFundShareValidate() {
    const double value = FormattedStrToFloat(edtFundShare->text());
    const QString type = changeType();
    // For type 2 the sum is tested, not the input, so a negative difference passes while enough
    // shares remain: with 1,000 held, -300 leaves 700 and is accepted.
    if ((type == u"1" && value < 0) || (type == u"2" && FloatLess(m_currentShare + value, 0.01))) {
        ShowInfoBox(GetFundCaption() + QStringLiteral("份额不能调整成负数"));
        edtFundShare->setFocus();
        return false;
    }
    return true;
}

void TfrFundShareChangeDlg::btnOkClick() {
    const QString fundWord = GetFundCaption();
    if (fmFund->GetValue().isEmpty()) {
        ShowInfoBox(fundWord + QStringLiteral("编号不能为空!"));
        fmFund->setFocus();
        return;
    }
    if (edtFundShare->text().trimmed().isEmpty()) {
        ShowInfoBox(QStringLiteral("请输入调整份额."));
        edtFundShare->setFocus();
        return;
    }
    if (!edtFundShareValidate()) {
        return;
    }
    const RFundInfo fund = FundInfoA(fmFund->GetValue().toInt());
    const QString fundId = QString::number(fund.l_fund_id);
    // A 131 or 132 record of this fund for the business date with c_check_flag '1' that is not
    // deleted blocks a further adjustment until it has been reviewed.
    if (ExecuteSQL(QStringLiteral("select count(*) from tcashbusiness c where c.l_fund_id = ") + fundId +
                   QStringLiteral(" and c.vc_busin_opflag in ('131', '132') and c.l_operate_enable_date = ") +
                   QString::number(fund.l_business_date) +
                   QStringLiteral(" and c.c_check_flag = '1' and c.c_del_status = '0'"))
            .toInt() > 0) {
        ShowInfoBox(QStringLiteral("该") + fundWord +
                    QStringLiteral("存在未复核的份额调整记录，请复核后再做下一次份额调整!"));
        return;
    }
    const QString type = changeType();
    const double value = FormattedStrToFloat(edtFundShare->text());
    const QString fundName = SplitField(fmFund->columnValue(1), 0, u'|');
    // The question is asked only when parameter 20901 is 1. For type 2 the sign is put into words,
    // so the amount itself is shown without it.
    if (GetSysParameter(20901, "0") == u"1") {
        const QString question =
            type == u"2" ? QStringLiteral("您确定要") + (value > 0 ? QStringLiteral("增加") : QStringLiteral("减少")) +
                               fundName + QStringLiteral("的份额") + FormatAmount(false, std::abs(value)) +
                               QStringLiteral("份吗?")
                         : QStringLiteral("您确定要将") + fundName + QStringLiteral("的份额调整为") +
                               edtFundShare->text() + QStringLiteral("份吗?");
        if (!AskYesNo(1, question)) {
            return;
        }
    }
    // Signed difference to submit. Under type 1 a shown share of 1,000.00 and an input of 800.00
    // give -200. The shown text is parsed rather than m_currentShare, so an unchanged input gives
    // exactly 0 even if formatting rounded the share.
    const double delta = type == u"2" ? value : value - FormattedStrToFloat(stxtFundShare->text());
    TShareEntry entry;
    entry.Date = QString::number(fund.l_business_date);
    entry.FundId = fundId;
    // A fund that keeps no shares per unit still needs a unit in the record, so its default one is
    // looked up.
    entry.AssetId =
        perUnit() ? fmAsset->GetValue()
                  : ExecuteSQL(QStringLiteral("select f.l_default_asset from tfundinfo f where f.l_fund_id=") + fundId)
                        .toString();
    entry.EnableDate = fmDate->columnValue(2);
    entry.Code = ShareCode(delta);
    entry.Share = QString::number(std::abs(delta));
    const QString typeName = SplitField(cboChangeType->currentText(), 1, u'|');
    entry.Memo = GetBusinOpFlagName(entry.Code.toInt(), 0) + typeName + u':' + edtFundShare->text();
    entry.CurrencyNo = fund.vc_currency_no;
    QString reply;
    // A negative result ends the attempt with the server's reply; the dialog stays open and the
    // input is kept.
    if (SendOperation(QStringLiteral("svc_change_ast"), SharePacket(entry, false), reply) < 0) {
        ShowInfoBox(typeName + QStringLiteral("操作失败!") + u'\n' + reply);
        return;
    }
    const TOperationReply answer = ReadOperationReply(reply);
    // A queued operation has changed nothing yet, so neither the tfundinfo message nor m_changed
    // follows. m_changed is not cleared again, so an earlier applied change still counts.
    if (answer.Check == u"1") {
        ShowInfoBox(QStringLiteral("该操作需要复核,已成功插入复核队列!"));
    } else {
        SysSendMsg(QStringLiteral("tfundinfo"), 0);
        m_changed = true;
    }
    // With parameter 20902 at 1 one successful submission closes the dialog; otherwise it stays
    // open for the next one.
    if (GetSysParameter(20902, "1") == u"1") {
        accept();
    }
    edtFundShare->clear();
    fmFund->setFocus();
    // The share is read again first, because cboChangeTypeChange takes its start value from what
    // LoadShareInfo stored.
    LoadShareInfo();
    cboChangeTypeChange();
}

bool ShowFundShareChangeDlg(int businNo, const QString& fundId, const QString& assetId, const QString& currencyNo,
                            bool& changed) {
    TfrFundShareChangeDlg dialog(nullptr, businNo, fundId, assetId, currencyNo);
    const bool ok = dialog.ShowModal() == QDialog::Accepted;
    // Reported apart from the result: when the dialog stays open after a submission, it can be
    // cancelled later although a change was applied.
    changed = dialog.Changed();
    return ok;
}
