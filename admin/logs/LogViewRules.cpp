/*
 * Small helpers shared by the log and status pages: value lists and display texts for grids, SQL
 * conditions on organisation and dates, and adjustments to a template frame's layout.
 */
#include "admin/logs/LogViewRules.h"

#include <QBoxLayout>
#include <QLabel>
#include <QTabWidget>

#include "common/comm/qmComm.h"
#include "common/reference/MarketClock.h"
#include "common/valuation/MainQuery.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/BaseMgntTemplateFrame.h"
#include "platform/base/QuotedStr.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

QStringList ClientTypeItems() {
    return {QStringLiteral("1|本地客户端"),    QStringLiteral("2|远程客户端"), QStringLiteral("3|PWQ接口"),
            QStringLiteral("4|PLAX"),          QStringLiteral("5|转换机"),     QStringLiteral("6|自动交易服务器"),
            QStringLiteral("7|止盈止损服务器")};
}

TFieldText OperatorNameText() {
    return [](const QString& text, const TRowField&) {
        bool ok = false;
        // Text that is no integer, blank text included, is shown unchanged instead of being looked
        // up.
        const int number = text.toInt(&ok);
        return ok ? OperatorA(number).vc_operator_name : text;
    };
}

QString RemarkMemoText(const QString& remark) {
    return QStringLiteral("操作说明:\r\n    ") + remark;
}

QLabel* AddRemarkMemo(TfmBaseMgntTemplateFrame& frame) {
    auto* memo = new QLabel(&frame);
    memo->setObjectName(QStringLiteral("memRemarks"));
    memo->setWordWrap(true);
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Relies on the frame's layout being a box layout that directly holds pgClient; otherwise
    // indexOf gives -1 and the label lands at the top.
    auto* layout = static_cast<QBoxLayout*>(frame.layout());
    layout->insertWidget(layout->indexOf(frame.pgClient) + 1, memo);
    return memo;
}

void HidePage(TfmBaseMgntTemplateFrame& frame) {
    // Direct children are enough, as hiding a widget hides what it contains. Widgets added to the
    // frame afterwards are not covered.
    for (QWidget* child : frame.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        child->hide();
    }
}

QString LoginOrg() {
    return QString::number(OperatorA(GetLoginOperNo().toInt()).l_org_id);
}

// Organisation "0" means no restriction; CheckedInteger vets other values before they enter the
// SQL.
QString OrgCondition(const QString& org) {
    return org == u"0" ? QString()
                       : QStringLiteral(" and L_ORG_ID = ") + QuotedStr(CheckedInteger(org, QStringLiteral("公司")));
}

void SetConditionDates(TQMQuery& query, const QString& condition) {
    query.SetBeginDate(HisConditionDate(condition, QStringLiteral("l_date >= ")));
    query.SetEndDate(HisConditionDate(condition, QStringLiteral("l_date <= ")));
}

QString OrgWordCaption(const QString& caption) {
    // With the parameter at "9", 所属公司: becomes 所属营业部:. The copy is needed because replace changes
    // its string in place.
    return GetSysParameter(61022, QString()) == u"9"
               ? QString(caption).replace(QStringLiteral("公司"), QStringLiteral("营业部"))
               : caption;
}
