/*
 * Edits one row of tmavuweektimetemplate and, when asked, moves the market's reference-kind mark
 * from one kind to another. btnOkClick starts with prepareMark, which asks the operator and leaves
 * SQL in m_markSQL. The inherited click then does the save, for which DoBeforeSave derives the
 * closing period and GetModifyExtraSQL supplies the mark updates and the removal of daily times
 * that are out of date. Only after a successful save are the daily times generated again. The key
 * columns sit in hidden bound edits, and every SQL condition here is built from them.
 */
#include "basedata/funds/markets/MavuWeekInfoEdit.h"

#include <QFormLayout>
#include <QLabel>

#include "basedata/funds/markets/MavuWeekTradeTime.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/ControlBinding.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

TQmDateTimePicker* timePicker(QWidget* parent, const char* name, const char* keyword) {
    auto* picker = NewBoundControl<TQmDateTimePicker>(parent, name, keyword);
    picker->SetKind(dtkTime);
    return picker;
}

// For message texts only; values that go into SQL are quoted with QuotedStr instead.
QString quotedName(const QString& name) {
    return u'\'' + name + u'\'';
}

} // namespace

TMavuWeekTimeInfoEditForm::TMavuWeekTimeInfoEditForm(QWidget* owner)
    : TfrmBaseMgntOptTemplate(owner), edtMarketNo(NewBoundControl<TQmEdit>(pnlCtl, "edtMarketNo", "C_MARKET_NO")),
      edtKindNo(NewBoundControl<TQmEdit>(pnlCtl, "edtKindNo", "l_kind_no")),
      edtWeekdayNo(NewBoundControl<TQmEdit>(pnlCtl, "edtWeekdayNo", "l_weekday_no")), lblMarketName(new QLabel(pnlCtl)),
      lblKindName(new QLabel(pnlCtl)), lblWeekdayName(new QLabel(pnlCtl)),
      dtpBeginOpenTime(timePicker(pnlCtl, "dtpBeginOpenTime", "L_BEGIN_OPEN_TIME")),
      dtpEndOpenTime(timePicker(pnlCtl, "dtpEndOpenTime", "L_END_OPEN_TIME")),
      dtpBeginCloseTime(timePicker(pnlCtl, "dtpBeginCloseTime", "L_BEGIN_CLOSE_TIME")),
      dtpEndCloseTime(timePicker(pnlCtl, "dtpEndCloseTime", "L_END_CLOSE_TIME")),
      edtRemark(NewBoundControl<TQmEdit>(pnlCtl, "edtRemark", "VC_REMARK")),
      chkMarketInitKind(NewBoundControl<TQmCheckBox>(pnlCtl, "chkMarketInitKind", "C_MARKETINIT_KIND")) {
    setObjectName(QStringLiteral("frmMavuWeekTimeInfoEdit"));
    chkMarketInitKind->setText(QStringLiteral("是否为市场业务日期初始化参考品种"));
    // These controls stay bound although the operator never sees them: the three edits carry the
    // row's key, and the two pickers carry the closing period that DoBeforeSave fills in.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{edtMarketNo, edtKindNo, edtWeekdayNo, dtpBeginCloseTime, dtpEndCloseTime}) {
        hidden->hide();
    }
    edtRemark->setAllowEmpty(true);
    auto* layout = new QFormLayout(pnlCtl);
    layout->addRow(QStringLiteral("交易市场："), lblMarketName);
    layout->addRow(QStringLiteral("交易品种："), lblKindName);
    layout->addRow(QStringLiteral("星期："), lblWeekdayName);
    layout->addRow(QStringLiteral("开市时间："), dtpBeginOpenTime);
    layout->addRow(QStringLiteral("闭市时间："), dtpEndOpenTime);
    layout->addRow(QStringLiteral("备注："), edtRemark);
    layout->addRow(chkMarketInitKind);
}

// The labels are not bound to columns, so they are filled from the hidden keys once the record is
// there. prepareMark later takes the market and kind names for its questions from these labels.
void TMavuWeekTimeInfoEditForm::DoAfterLoadRecord() {
    lblMarketName->setText(MarketInfoA(edtMarketNo->text()).vc_market_name);
    lblKindName->setText(WeekKindName(edtKindNo->valueAsString().toInt()));
    lblWeekdayName->setText(WeekdayName(edtWeekdayNo->valueAsString().toInt()));
}

// The closed period is the complement of the open one, so only two times are entered. Opening at
// 09:30 and closing at 15:00 gives a closed period that begins at 15:00 and ends at 09:30.
void TMavuWeekTimeInfoEditForm::DoBeforeSave() {
    dtpEndCloseTime->SetTimeInt(dtpBeginOpenTime->TimeInt());
    dtpBeginCloseTime->SetTimeInt(dtpEndOpenTime->TimeInt());
}

// Matches every weekday of the market and kind, not just the edited row; a caller that wants the
// single row adds the weekday itself. The text has no closing semicolon, so more conditions can
// follow it.
QString TMavuWeekTimeInfoEditForm::rowCondition() const {
    return QStringLiteral(" where c_market_no=") + QuotedStr(edtMarketNo->text()) + QStringLiteral(" and  l_kind_no=") +
           QString::number(edtKindNo->valueAsString().toInt());
}

bool TMavuWeekTimeInfoEditForm::prepareMark() {
    // An earlier attempt may have left SQL and a flag behind if its save did not succeed, so both
    // are reset before any question is asked.
    m_markSQL.clear();
    m_markMoved = false;
    const QString market = QuotedStr(edtMarketNo->text());
    const int kind = edtKindNo->valueAsString().toInt();
    const QString marketName = quotedName(lblMarketName->text());
    const QString kindName = quotedName(lblKindName->text());
    // The mark is read from the table because the check box shows what the operator wants now, not
    // what is stored. Comparing the two tells whether anything changes.
    const QString stored =
        ExecuteSQL(QStringLiteral(" select c_marketinit_kind\r\n from tmavuweektimetemplate\r\n where c_market_no=") +
                   market + QStringLiteral(" and  l_kind_no=") + QString::number(kind) +
                   QStringLiteral(" and  l_weekday_no=") + QString::number(edtWeekdayNo->valueAsString().toInt()))
            .toString();
    const QString clearKind =
        QStringLiteral(" update tmavuweektimetemplate \r\n set c_marketinit_kind = ''\r\n") + rowCondition() + u';';
    // Clearing the box matters only if this row held the mark. The operator is then warned that
    // the market will have no reference kind, and on Yes the mark is cleared on all weekdays of
    // the kind. m_markMoved stays false, so no success message follows.
    if (!chkMarketInitKind->isChecked()) {
        if (stored == u"1") {
            if (!AskYesNo(1, marketName + QStringLiteral("市场业务日期初始化时，将没有参考品种，是否继续?"))) {
                return false;
            }
            m_markSQL = clearKind;
        }
        return true;
    }
    // The box is checked and the row already holds the mark, so there is nothing to ask or move.
    if (stored == u"1") {
        return true;
    }
    if (!AskYesNo(1, QStringLiteral("将") + kindName + QStringLiteral("品种作为") + marketName +
                         QStringLiteral("市场业务日期初始化参考品种，是否继续？"))) {
        return false;
    }
    const QVariant current = ExecuteSQL(QStringLiteral(" select distinct l_kind_no\r\n from tmavuweektimetemplate\r\n "
                                                       "where c_market_no=") +
                                        market + QStringLiteral(" and  c_marketinit_kind='1'"));
    // Eof separates "no kind holds the mark" from "kind 0 holds it", since an empty result would
    // also convert to 0 and 0 is a real kind. It has to be read here, before another statement
    // uses the shared query.
    const bool held = !SysPublicQuery()->Eof();
    // Another weekday of this same kind already holds the mark. With kind 3 marked on Monday and
    // the Tuesday row being edited, current is 3 and equals kind, so no mark SQL is needed.
    if (held && current.toInt() == kind) {
        return true;
    }
    if (held) {
        if (!AskYesNo(1, QStringLiteral("市场") + marketName + QStringLiteral("已有业务日期初始化参考品种") +
                             quotedName(WeekKindName(current.toInt())) + QStringLiteral("，是否替换为品种") + kindName +
                             QStringLiteral("？"))) {
            return false;
        }
        // Clears the whole market whatever the kind, so no mark of the former kind stays beside
        // the new one.
        m_markSQL =
            QStringLiteral(" update tmavuweektimetemplate \r\n set c_marketinit_kind = ''\r\n where c_market_no=") +
            market + u';';
    }
    // Appended, so it runs after the clearing statement; in the other order the market-wide clear
    // would wipe the new mark. Moving from kind 2 to kind 5 first empties the mark on all rows of
    // the market, then sets it on every weekday of kind 5.
    m_markSQL +=
        QStringLiteral(" update tmavuweektimetemplate \r\n set c_marketinit_kind = '1'\r\n") + rowCondition() + u';';
    m_markMoved = true;
    return true;
}

// Relies on prepareMark having run for this click, as m_markSQL decides whether the marks are
// touched at all. Statements are separated by semicolons and their order counts: kind-wide marks,
// then the edited row's own mark, then the delete.
QString TMavuWeekTimeInfoEditForm::GetModifyExtraSQL() {
    const QString market = QuotedStr(edtMarketNo->text());
    const QString kind = QString::number(edtKindNo->valueAsString().toInt());
    // The marks move with the row's save; the row keeps the box's own value after them.
    const QString ownMark = m_markSQL.isEmpty()
                                ? QString()
                                : QStringLiteral(" update tmavuweektimetemplate set c_marketinit_kind = ") +
                                      QuotedStr(chkMarketInitKind->valueAsString()) + rowCondition() +
                                      QStringLiteral(" and  l_weekday_no=") +
                                      QString::number(edtWeekdayNo->valueAsString().toInt()) + u';';
    // Daily times before the current business date of this market and kind are kept; those from
    // that date on are deleted so they can be generated from the new template. The distinct folds
    // equal dates into the one value that the comparison needs. If there is no date, the
    // comparison is not true for any row and nothing is deleted.
    return m_markSQL + ownMark +
           QStringLiteral(" delete  from tmavuweektradetime tw where tw.l_business_date >= (select distinct "
                          "td.l_current_business_date from tmavumarkettradedate td  where td.l_kind_no= ") +
           kind + QStringLiteral(" and td.c_market_no= ") + market + QStringLiteral(" )") +
           QStringLiteral(" and tw.l_kind_no = ") + kind + QStringLiteral(" and tw.c_market_no=") + market + u';';
}

void TMavuWeekTimeInfoEditForm::btnOkClick(QObject* sender) {
    // Must come before the inherited click, because the save uses the SQL prepared here. A No to
    // any question ends the click with nothing saved.
    if (!prepareMark()) {
        return;
    }
    TfrmBaseMgntOptTemplate::btnOkClick(sender);
    // The inherited click returns nothing, so success is asked for separately. Generating after a
    // failed save would work from the old template.
    if (!SaveSucceeded()) {
        return;
    }
    if (m_markMoved) {
        ShowInfoBox(QStringLiteral("更新成功"));
    }
    GenerateWeekTradeTimes();
}
