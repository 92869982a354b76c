// The fund dialog's checks: OK, the input check in its order, and the checks of single fields.

#include "basedata/funds/fund/FundInfoEdit.h"

#include <QRegularExpressionValidator>
#include <QTabWidget>

#include "common/comm/qmComm.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/ControlBinding.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"

namespace {

// The cast is unchecked, so the column passed to Control() must be one whose control really is a
// TQmEdit.
TQmEdit* edit(QWidget* control) {
    return static_cast<TQmEdit*>(control);
}

// Leading zeros count towards the length. With length 8, "12345678" and "00000001" pass, while
// "123456789", "0", "-5", "abc" and an empty text fail.
bool positiveId(const QString& text, int length) {
    bool ok = false;
    const qint64 id = text.toLongLong(&ok);
    return ok && id > 0 && text.size() <= length;
}

/// The value of a number edit converted between its display unit and the stored fraction.
void convertEdit(TQmEdit* ratio, int factor, int decimals, double max, int length) {
    // The shown text is read before the precision, maximum and length change, because those new
    // limits are meant for the stored value. A shown 25 with factor 100 is stored as 0.25, which
    // would not survive a display precision of too few decimals.
    const QString stored = StoredFromShown(ratio->GetAsString(), factor);
    ratio->SetNumericPrec(decimals);
    ratio->SetMax(max);
    ratio->SetMaxLength(length);
    ratio->SetAsString(stored);
}

} // namespace

// Always returns false, so a check can end with "return refuse(...)"; in DoCheckInput that false
// becomes the 0 that stops the save. The page is shown before the focus is set, so that the
// control is visible when it receives it. With an empty focusColumn only the page changes.
bool TFundInfoEditForm::refuse(const QString& text, QWidget* page, const QString& focusColumn) {
    ShowInfoBox(text);
    showPage(page);
    if (QWidget* control = focusColumn.isEmpty() ? nullptr : Control(focusColumn)) {
        control->setFocus();
    }
    return false;
}

void TFundInfoEditForm::btnOkClick(QObject* sender) {
    const QString thirdParty = Value(QStringLiteral("L_THIRDPARTY_FUNDID"));
    // The id "-1" is exempt from the uniqueness check, so several funds may hold it. A refusal
    // returns before runOk, so nothing of the template's OK has run yet.
    if (GetSysParameter(62461, QStringLiteral("0")) == u"1" && thirdParty != u"-1" && !thirdPartyIdFree()) {
        refuse(QStringLiteral("第三方系统基金序号(") + thirdParty + QStringLiteral(")已存在,请重新输入！"), tsOther,
               QStringLiteral("L_THIRDPARTY_FUNDID"));
        return;
    }
    runOk(sender);
}

void TFundInfoEditForm::runOk(QObject* sender) {
    // An empty list means that DoBeforeSave has not converted anything during this OK. It is
    // cleared first so that values left from an earlier attempt are not put back when the template
    // stops before saving.
    m_shownRatios.clear();
    TfrmBaseMgntOptTemplate::btnOkClick(sender);
    // The ratios show again what the operator entered: the template puts back only the controls on
    // show, and a converted value that stayed would be converted a second time by the next OK.
    if (m_shownRatios.size() == 3) {
        // The display limits return before the texts do: the edits still carry the precision and
        // maximum of the stored fractions, such as a maximum of 1, which do not suit a shown 25.
        showStopLossInPercent();
        showDayStartInPermille();
        auto* limit = edit(Control(QStringLiteral("EN_RZ_LIMIT")));
        // The limit was converted only for type "1", so only then does its display format need
        // restoring. Indexes 0, 1 and 2 follow the column order in which DoBeforeSave fills the
        // list.
        if (Value(QStringLiteral("C_RZ_TYPE")) == u"1") {
            limit->SetNumericPrec(2);
            limit->SetMax(100);
        }
        limit->SetAsString(m_shownRatios[0]);
        edit(Control(QStringLiteral("EN_FUTURE_STOPLOSS_RATIO")))->SetAsString(m_shownRatios[1]);
        edit(Control(QStringLiteral("EN_NAVTOSUB_RATIO")))->SetAsString(m_shownRatios[2]);
    }
}

void TFundInfoEditForm::showPage(QWidget* page) {
    if (page) {
        // setCurrentWidget signals the page change before it returns, so the flag has to be set
        // around this one call for the page change to be recognised as the dialog's own.
        m_pageSwitch = true;
        pgFund->setCurrentWidget(page);
        m_pageSwitch = false;
    }
}

// The fund's own row is left out by its id, so a modify that keeps its external id does not
// collide with itself. Both ids go through toLongLong, which turns an empty or non-numeric text
// into 0.
bool TFundInfoEditForm::thirdPartyIdFree() {
    const QString select = QStringLiteral(" select Count(*) from tfundinfo a where a.L_ThirdParty_FundID = ") +
                           QuotedStr(QString::number(Value(QStringLiteral("L_THIRDPARTY_FUNDID")).toLongLong())) +
                           QStringLiteral(" and a.l_fund_id <> ") +
                           QuotedStr(QString::number(Value(QStringLiteral("L_FUND_ID")).toLongLong()));
    return ExecuteSQL(select).toInt() == 0;
}

void TFundInfoEditForm::DoBeforeSave() {
    TfrmBaseMgntOptTemplate::DoBeforeSave();
    if (Mode == TEditMode::Check && GetInputFlag() == u"1" && m_kind == u"P") {
        loadDefaultAssetCombi();
    }
    // The texts are collected before the first conversion, since runOk needs them as entered. The
    // order of the columns here is the order runOk reads them in, so both must change together.
    m_shownRatios.clear();
    for (const char* column : {"EN_RZ_LIMIT", "EN_FUTURE_STOPLOSS_RATIO", "EN_NAVTOSUB_RATIO"}) {
        m_shownRatios.append(edit(Control(QString::fromLatin1(column)))->GetAsString());
    }
    // Only type "1" holds a percentage here: a shown 25 becomes 0.25. For the other types the
    // limit is saved as entered.
    if (Value(QStringLiteral("C_RZ_TYPE")) == u"1") {
        convertEdit(edit(Control(QStringLiteral("EN_RZ_LIMIT"))), 100, 4, 99999999999999.0, 18);
    }
    convertEdit(edit(Control(QStringLiteral("EN_FUTURE_STOPLOSS_RATIO"))), 100, 8, 1, 10);
    // The fraction of a per-mille value needs three more decimals than the display.
    convertEdit(edit(Control(QStringLiteral("EN_NAVTOSUB_RATIO"))), 1000, 8, 1, 12);
}

bool TFundInfoEditForm::codeTaken() {
    const QString code = Value(QStringLiteral("VC_FUND_CODE"));
    // A modify that keeps its code would find its own row in the count below, so a code equal to
    // the loaded one passes without a query. If the data set or its field is missing, the
    // comparison is with an empty text and any non-empty code is looked up.
    if (Mode == TEditMode::Modify &&
        code == QString(DataSet && DataSet->FindField(QStringLiteral("VC_FUND_CODE"))
                            ? DataSet->FindField(QStringLiteral("VC_FUND_CODE"))->AsString()
                            : QString())) {
        return false;
    }
    return ExecuteSQL(QStringLiteral("select count(1) from tfundinfo  where vc_fund_code=") + QuotedStr(code)).toInt() >
           0;
}

// True only when parameter 40503 is off, 60724 or 60679 is on, the permitted markets contain '5'
// and the bank account is blank. An account of spaces alone counts as blank.
bool TFundInfoEditForm::custodyMissing() {
    const bool anyOn = GetSysParameter(40503, false) || GetSysParameter(60724, false) || GetSysParameter(60679, false);
    return anyOn && Value(QStringLiteral("VC_PERMIT_MARKET")).contains(u'5') && !GetSysParameter(40503, false) &&
           Value(QStringLiteral("VC_BANK_ACCOUNT")).trimmed().isEmpty();
}

QString TFundInfoEditForm::combisPermittingRemoved() const {
    const QString now = Value(QStringLiteral("VC_PERMIT_MARKET"));
    const std::unique_ptr<TQMQuery> combis = ExecuteSQLQuery(
        QStringLiteral(" select t.l_combi_id,t.vc_combi_no,t.vc_combi_name,t.vc_permit_market from tcombi t where  "
                       "t.l_fund_id = ") +
        QString::number(Value(QStringLiteral("L_FUND_ID")).toLongLong()) + QStringLiteral(" order by t.l_combi_id "));
    // Each character is one market. With "125" loaded and "15" now, only '2' is examined, and the
    // numbers of the combis that still permit it are returned. The search ends at the first
    // removed market that has such combis, so the operator learns of a further one at the next OK.
    for (const QChar market : m_loadedMarkets) {
        if (now.contains(market)) {
            continue;
        }
        QStringList numbers;
        // One result set serves every removed market, so it is rewound for each of them.
        for (combis->First(); !combis->Eof(); combis->Next()) {
            if (combis->Fields(3)->AsString().contains(market)) {
                numbers.append(combis->Fields(1)->AsString());
            }
        }
        if (!numbers.isEmpty()) {
            return numbers.join(u',');
        }
    }
    return QString();
}

// Each call takes new sequence numbers, so an OK that is refused later leaves a gap and the next
// one draws again. The fund id must already be valid, because it is copied into an interbank id
// that is empty or "0".
void TFundInfoEditForm::drawDefaultUnits(bool combiIsAsset, const QString& combiName) {
    const QString asset = ExecuteSQL(QStringLiteral("select SeqAssetId.NextVal from dual")).toString();
    const QString combi =
        combiIsAsset ? asset : ExecuteSQL(QStringLiteral("select SeqCombiId.NextVal from dual")).toString();
    setDefaultUnits(asset, combi, combiName);
    const QString bankId = Value(QStringLiteral("L_BANK_ID"));
    if (bankId.isEmpty() || bankId == u"0") {
        SetValue(QStringLiteral("L_BANK_ID"), Value(QStringLiteral("L_FUND_ID")));
    }
}

bool TFundInfoEditForm::idAndCodeFree() {
    const QString word = GetFundCaption();
    // The trimmed code is written back to the control, so the value compared by codeTaken is also
    // the one saved.
    SetValue(QStringLiteral("VC_FUND_CODE"), Value(QStringLiteral("VC_FUND_CODE")).trimmed());
    if (isAddLike() && !fundIdValid()) {
        return false;
    }
    // Only a new or copied fund is looked up by id; a modified fund's own row would be found here.
    if (isAddLike() && ExecuteSQL(QStringLiteral("select count(1) from tfundinfo where l_fund_id=") +
                                  QString::number(Value(QStringLiteral("L_FUND_ID")).toLongLong()))
                               .toInt() > 0) {
        return refuse(word + QStringLiteral("序号已存在,请重新输入！"), tsBase, QStringLiteral("L_FUND_ID"));
    }
    if ((isAddLike() || Mode == TEditMode::Modify) && codeTaken()) {
        return refuse(word + QStringLiteral("代码已经存在,请重新输入！"), tsBase, QStringLiteral("VC_FUND_CODE"));
    }
    return true;
}

bool TFundInfoEditForm::faNamesGiven() {
    if (Value(QStringLiteral("VC_FAIMP_SOURCE")).isEmpty() && synonymRequired()) {
        return refuse(QStringLiteral("估值导入同义词不能为空！"), tsOther, QString());
    }
    if (Value(QStringLiteral("VC_FA_NET_NAME")).trimmed().isEmpty() && netNameRequired()) {
        return refuse(QStringLiteral("财务净值名称不能为空！"), tsClear, QStringLiteral("VC_FA_NET_NAME"));
    }
    return true;
}

// Returns 1 to let the save go on and 0 to stop it. The id and code come first because later steps
// build on them: the default units use the fund id, and VC_FUND_ID takes the trimmed code.
int TFundInfoEditForm::DoCheckInput() {
    const QString word = GetFundCaption();
    if (!idAndCodeFree()) {
        return 0;
    }
    if (pgFund->currentWidget() == tsOther && !endDateValid()) {
        return 0;
    }
    if (custodyMissing()) {
        if (Mode == TEditMode::Add || Mode == TEditMode::Modify || Mode == TEditMode::Copy) {
            showPage(tsOther);
            if (Value(QStringLiteral("C_ZZD_TYPE")).isEmpty()) {
                ShowInfoBox(QStringLiteral("请选择中债登托管模式！"));
            }
        }
        return 0;
    }
    const QString area = Value(QStringLiteral("C_MARKET_TYPE"));
    if ((area == u"2" || area == u"3") && Value(QStringLiteral("L_FOREIGN_CUSTODIAN")).isEmpty()) {
        return refuse(QStringLiteral("对于投资境外的") + word + QStringLiteral(",境外托管行不能为空！"), tsOther,
                      QStringLiteral("L_FOREIGN_CUSTODIAN"));
    }
    if (GetSysParameter(60352, false) && Value(QStringLiteral("C_FUTURE_LIQUIDATE_ALONE")) != u"2") {
        return refuse(QStringLiteral("期货清算模式必须为2-分仓清算!"), tsClear, QString());
    }
    // Removing a market from the fund is refused while one of its combis still permits it, so a
    // combi does not keep a market its fund has lost.
    if (Mode == TEditMode::Modify) {
        if (const QString combis = combisPermittingRemoved(); !combis.isEmpty()) {
            return refuse(QStringLiteral("请先修改该") + word + QStringLiteral("下的组合，组合编号:") + combis +
                              QStringLiteral("上的市场权限！"),
                          tsOther, QStringLiteral("VC_PERMIT_MARKET"));
        }
    }
    if (isAddLike()) {
        drawDefaultUnits(false, QStringLiteral("缺省组合"));
    }
    if (!faNamesGiven()) {
        return 0;
    }
    SetValue(QStringLiteral("VC_FUND_ID"), Value(QStringLiteral("VC_FUND_CODE")));
    return 1;
}

bool TFundInfoEditForm::fundIdValid() {
    if (positiveId(Value(QStringLiteral("L_FUND_ID")), m_rules.FundIdLength)) {
        return true;
    }
    // The message names the first length that is too long: with a limit of 8 it asks for fewer
    // than 9 digits.
    return refuse(GetFundCaption() +
                      QStringLiteral("序号不合法(小于%1位的正整数),请重新输入！").arg(m_rules.FundIdLength + 1),
                  tsBase, QStringLiteral("L_FUND_ID"));
}

bool TFundInfoEditForm::endDateValid() {
    auto* end = static_cast<TQmDateTimePicker*>(Control(QStringLiteral("L_END_DATE")));
    if (!end->Checked() || end->DateInt() >= Value(QStringLiteral("L_OPEN_DATE")).toInt()) {
        return true;
    }
    return refuse(QStringLiteral("结束日期必须大于成立日期!"), tsBase, QStringLiteral("L_END_DATE"));
}

bool TFundInfoEditForm::marketsValid() {
    // The limit itself is allowed: with 128, a text of 128 characters passes and one of 129 is
    // refused.
    if (Value(QStringLiteral("VC_PERMIT_MARKET")).size() <= m_rules.MarketsLength) {
        return true;
    }
    return refuse(QStringLiteral("允许投资的市场超过了最大长度【%1】的限制!").arg(m_rules.MarketsLength), tsOther,
                  QStringLiteral("VC_PERMIT_MARKET"));
}

bool TFundInfoEditForm::collectCurrencyValid() {
    // The two currencies have to match only while C_MULTI_CURRENCY is "0"; any other value lets
    // them differ.
    if (Value(QStringLiteral("C_MULTI_CURRENCY")) != u"0" ||
        Value(QStringLiteral("VC_COLLECT_CURRENCY_NO")) == Value(QStringLiteral("VC_CURRENCY_NO"))) {
        return true;
    }
    return refuse(QStringLiteral("本币币种与募集币种必须相同!"), tsBase, QStringLiteral("VC_COLLECT_CURRENCY_NO"));
}

void TFundInfoEditForm::setUpValidation() {
    // The inner lambda copies the dialog pointer and the rule, so it stays valid after this method
    // returns.
    const auto check = [this](const char* column, bool (TFundInfoEditForm::*rule)()) {
        qmControl(Control(QString::fromLatin1(column)))->setOnValidate([this, rule] { return (this->*rule)(); });
    };
    qmControl(Control(QStringLiteral("L_FUND_ID")))->setOnValidate([this] {
        // The id is checked only for a new or copied fund; in the other modes the field can be
        // left freely.
        if (!isAddLike()) {
            return true;
        }
        const bool valid = fundIdValid();
        if (valid) {
            static_cast<TfmListFrame*>(Control(QStringLiteral("L_APPROVAL_OPERATOR_NO")))->SetItems({});
        }
        return valid;
    });
    // A refused end date is reset to its unticked default, so that leaving the field again passes.
    qmControl(Control(QStringLiteral("L_END_DATE")))->setOnValidate([this] {
        if (endDateValid()) {
            return true;
        }
        static_cast<TQmDateTimePicker*>(Control(QStringLiteral("L_END_DATE")))->SetChecked(false);
        return false;
    });
    check("VC_PERMIT_MARKET", &TFundInfoEditForm::marketsValid);
    check("VC_COLLECT_CURRENCY_NO", &TFundInfoEditForm::collectCurrencyValid);
    qmControl(Control(QStringLiteral("L_FROZEN_START_DAYS")))->setOnValidate([this] {
        return Value(QStringLiteral("L_FROZEN_START_DAYS")) != u"0" ||
               refuse(QStringLiteral("备付金冻结起始日不能为0"), tsOther, QStringLiteral("L_FROZEN_START_DAYS"));
    });
    auto* fundId = edit(Control(QStringLiteral("L_FUND_ID")));
    fundId->SetMaxLength(m_rules.FundIdLength);
    // The pattern accepts an empty field so that the operator can clear it and type again, and it
    // also accepts 0; both are refused later by fundIdValid. The edit is the validator's parent
    // and deletes it.
    fundId->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{0,%1}").arg(m_rules.FundIdLength)), fundId));
}
