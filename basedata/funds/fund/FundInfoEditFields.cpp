// The fund dialog's rules of single fields: the share in Chinese numerals, the units of the financing
// limit, the freeze days, the bond price sources, the company's investment types, the approval
// operators, and the checks before another page is shown.

#include "basedata/funds/fund/FundInfoEdit.h"

#include <QEvent>
#include <QLabel>
#include <QTabWidget>

#include "common/comm/qmComm.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/ControlBinding.h"
#include "platform/base/Gbk.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"

#include "basedata/funds/fund/FundInfoEditLists.h"

namespace {

TQmEdit* edit(QWidget* control) {
    return static_cast<TQmEdit*>(control);
}

/// The names of a ','-list of investment types.
QString GetInverstNames(const QString& types) {
    QStringList names;
    for (const QString& type : splitCodes(types)) {
        for (const auto& item : DictionaryPairs(40351, type)) {
            names.append(item.second);
        }
    }
    return names.join(u',');
}

} // namespace

// Needs the pages and controls of buildPages. connectRules sets the change handlers of other
// columns, so no column gets its change handler in both methods.
void TFundInfoEditForm::connectFieldRules() {
    auto* share = edit(Control(QStringLiteral("EN_FUND_SHARE")));
    share->installEventFilter(this);
    // Shares the edit's parent, so showShareInChinese can place it by the edit's own geometry.
    m_shareInChinese = new QLabel(share->parentWidget());
    m_shareInChinese->setObjectName(QStringLiteral("lblShareChinese"));
    m_shareInChinese->hide();
    share->setOnValidate([this, share] {
        bool number = false;
        const double value = share->GetAsString().toDouble(&number);
        // Empty passes; otherwise the text has to be a number of at most 9999999999999.99, that
        // value included. "12a" is refused with the warning.
        if (share->GetAsString().isEmpty() || (number && value <= 9999999999999.99)) {
            return true;
        }
        ShowWarningBox(GetFundCaption() + QStringLiteral("份额格式不对！"));
        return false;
    });
    // textEdited comes from typing only, not from values set by the program.
    connect(share, &QLineEdit::textEdited, this, [this] { showShareInChinese(); });
    qmControl(Control(QStringLiteral("C_RZ_TYPE")))->setOnChange([this] {
        // Until m_opened is set, a change of the type must leave the limit's precision and maximum
        // alone, because showRatiosForDisplay still needs the stored fraction with all its
        // decimals.
        if (m_opened) {
            setFinancingUnit();
        }
    });
    qmControl(Control(QStringLiteral("C_FROZEN_DAY_TYPE")))->setOnChange([this] {
        // Under type 2 the number is a day of the month, hence 31; otherwise it is a count of
        // days.
        edit(Control(QStringLiteral("L_FROZEN_DAYS")))
            ->SetMax(Value(QStringLiteral("C_FROZEN_DAY_TYPE")) == u"2" ? 31 : 9999999999.0);
    });
    qmControl(Control(QStringLiteral("C_ZQ_GZMS")))->setOnChange([this] { bondModeChanged(); });
    qmControl(Control(QStringLiteral("C_INVEST_TYPE")))->setOnValidate([this] { return investTypeAllowed(); });
    qmControl(Control(QStringLiteral("L_ORG_ID")))->setOnValidate([this] {
        return companyTypesAllowed(QStringLiteral("公司"));
    });
    qmControl(Control(QStringLiteral("VC_FAIMP_SOURCE")))->setOnValidate([this] {
        const QString synonym = Value(QStringLiteral("VC_FAIMP_SOURCE"));
        // Counted in GBK bytes, not characters: 16 Chinese characters make 32 and pass, 17 make 34
        // and are refused.
        if (toGbk(synonym).size() > 32) {
            return refuse(QStringLiteral("估值导入同义词长度不能超过32！"), nullptr, QString());
        }
        // refuse() runs only when the name is empty and required; its result is then the answer of
        // the check.
        return !(synonym.isEmpty() && synonymRequired()) ||
               refuse(QStringLiteral("估值导入同义词不能为空！"), nullptr, QString());
    });
    qmControl(Control(QStringLiteral("VC_FA_NET_NAME")))->setOnValidate([this] {
        if (!Value(QStringLiteral("VC_FA_NET_NAME")).trimmed().isEmpty() || !netNameRequired()) {
            return true;
        }
        // The message appears only with the clearing page in front; the check fails either way.
        if (pgFund->currentWidget() == tsClear) {
            ShowInfoBox(QStringLiteral("财务净值名称不能为空！"));
        }
        return false;
    });
    // currentChanged arrives after the switch, so pageChanging can only go back, not prevent it.
    connect(pgFund, &QTabWidget::currentChanged, this, [this](int index) { pageChanging(index); });
}

bool TFundInfoEditForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Control(QStringLiteral("EN_FUND_SHARE"))) {
        if (event->type() == QEvent::FocusIn) {
            showShareInChinese();
        } else if (event->type() == QEvent::FocusOut) {
            m_shareInChinese->hide();
        }
    }
    return TfrmBaseMgntOptTemplate::eventFilter(watched, event);
}

void TFundInfoEditForm::showShareInChinese() {
    QWidget* share = Control(QStringLiteral("EN_FUND_SHARE"));
    if (!m_opened || !share->hasFocus()) {
        return;
    }
    m_shareInChinese->setText(FloatToChinese(edit(share)->GetAsFloat()));
    m_shareInChinese->adjustSize();
    // Placed anew each time, since layOut may have moved the edit; raise() then lifts the text
    // above neighbours it overlaps.
    m_shareInChinese->move(share->geometry().right() + 4, share->y());
    m_shareInChinese->show();
    m_shareInChinese->raise();
}

bool TFundInfoEditForm::synonymRequired() const {
    const QString needFa = Value(QStringLiteral("C_NEED_FA"));
    // Answer 2 (可有可无) demands the name as much as 1 does. It may be blank only for other answers
    // or when parameter 20907 is not 3.
    return GetSysParameter(20907, QString()) == u"3" && (needFa == u"1" || needFa == u"2");
}

bool TFundInfoEditForm::netNameRequired() const {
    const QString needFa = Value(QStringLiteral("C_NEED_FA"));
    return GetSysParameter(60591, QString()) == u"2" && (needFa == u"1" || needFa == u"2");
}

// Type 1 is a percentage up to 100, the others are an amount in yuan. Only the limits and the unit
// change; a number already entered is not converted here.
void TFundInfoEditForm::setFinancingUnit() {
    auto* limit = edit(Control(QStringLiteral("EN_RZ_LIMIT")));
    limit->SetNumericPrec(2);
    limit->SetMax(Value(QStringLiteral("C_RZ_TYPE")) == u"1" ? 100 : 99999999999999.0);
    auto* unit = findChild<QLabel*>(QStringLiteral("lblUnitedtRzLimit"));
    if (unit) {
        unit->setText(Value(QStringLiteral("C_RZ_TYPE")) == u"1" ? QStringLiteral("% ") : QStringLiteral("元"));
    }
}

// Overwrites both price sources at each run: mode 2 opens them with source 1, any other mode greys
// and blanks them. fillLists calls it directly as well.
void TFundInfoEditForm::bondModeChanged() {
    const bool newMode = Value(QStringLiteral("C_ZQ_GZMS")) == u"2";
    for (const char* column : {"C_YHJZQ_PRICE_SOURCE", "C_JYSZQ_PRICE_SOURCE"}) {
        QWidget* source = Control(QString::fromLatin1(column));
        if (newMode) {
            source->setEnabled(true);
            source->setPalette(QPalette());
            SetValue(QString::fromLatin1(column), QStringLiteral("1"));
        } else {
            GreyControl(source);
            SetValue(QString::fromLatin1(column), QString());
        }
    }
}

// Without parameter 40301, a company or a type there is nothing to compare and the answer is true.
// The two names are filled only when the answer is false.
bool TFundInfoEditForm::investTypeFits(QString& typeNames, QString& companyTypeNames) const {
    const QString org = Value(QStringLiteral("L_ORG_ID"));
    const QString type = Value(QStringLiteral("C_INVEST_TYPE"));
    if (!GetSysParameter(40301, false) || org.isEmpty() || type.isEmpty()) {
        return true;
    }
    // Turned into a number, so the statement gets digits; text that is no number becomes 0.
    const QString orgId = QString::number(org.toLongLong());
    const QString types =
        ExecuteSQL(QStringLiteral(" select a.vc_invest_types from torganizationinfo a where a.l_org_id=") + orgId)
            .toString();
    // A company without stored types accepts any. Otherwise instr looks for the type in the list:
    // in '1,2,3' the type '2' is found at position 3, the company's row is counted and the type
    // fits.
    if (types.isEmpty() || ExecuteSQL(QStringLiteral(" select count(1) from torganizationinfo a where a.l_org_id=") +
                                      orgId + QStringLiteral("  and instr(") + QuotedStr(types) + QLatin1Char(',') +
                                      QuotedStr(type) + QStringLiteral(")>0"))
                                   .toInt() > 0) {
        return true;
    }
    typeNames = GetInverstNames(type);
    companyTypeNames = GetInverstNames(types);
    return false;
}

bool TFundInfoEditForm::companyTypesAllowed(const QString& companyWord) {
    QString type;
    QString types;
    // The left side of || runs first, so type and types are filled before the message is built
    // from them.
    return investTypeFits(type, types) ||
           refuse(QStringLiteral("'投资类型'[") + type + QStringLiteral("]与所属") + companyWord +
                      QStringLiteral("所支持的投资类型[") + types + QStringLiteral("]不匹配."),
                  nullptr, QString());
}

bool TFundInfoEditForm::investTypeAllowed() {
    QString type;
    QString types;
    // While the company can still be changed, the validator of L_ORG_ID makes this comparison.
    if (Control(QStringLiteral("L_ORG_ID"))->isEnabled() || investTypeFits(type, types)) {
        return true;
    }
    return refuse(QStringLiteral("'投资类型'[") + type + QStringLiteral("]与所属公司所支持投资类型[") + types +
                      QStringLiteral("]不匹配."),
                  nullptr, QString());
}

// The operators are ordered by their column of the select list (Oracle also takes the bare name).
void TFundInfoEditForm::listApprovalOperators() {
    auto* operators = static_cast<TfmListFrame*>(Control(QStringLiteral("L_APPROVAL_OPERATOR_NO")));
    const QString chosen = operators->GetValue();
    operators->SetItems(
        SelectItems(QStringLiteral("select t.l_operator_no,a.vc_operator_name from TOPFUNDRIGHT t, toperator a where "
                                   "a.l_operator_no=t.l_operator_no and t.c_layer='1' and t.l_fund_id=") +
                    QString::number(Value(QStringLiteral("L_FUND_ID")).toLongLong()) +
                    QStringLiteral(" order by t.l_operator_no")));
    operators->SetValue(chosen);
}

void TFundInfoEditForm::pageChanging(int index) {
    // Before opening and during the switch back below, the new page is just recorded.
    if (!m_opened || m_pageSwitch) {
        m_page = index;
        return;
    }
    // The fields of the page left are checked in tab order; the first refusal keeps that page.
    QWidget* left = pgFund->widget(m_page);
    for (QWidget* child :
         left ? left->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly) : QList<QWidget*>()) {
        TQmControl* control = qmControl(child);
        if (control && child->isVisibleTo(left) && child->isEnabled() && !control->validate()) {
            // setCurrentIndex raises currentChanged at once and enters this method again; the flag
            // makes that inner call record the page instead of checking it.
            m_pageSwitch = true;
            pgFund->setCurrentIndex(m_page);
            m_pageSwitch = false;
            child->setFocus();
            return;
        }
    }
    m_page = index;
}
