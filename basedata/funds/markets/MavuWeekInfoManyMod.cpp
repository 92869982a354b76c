/*
 * Changes the open and close times and the remark of all template rows that match one market, the
 * chosen kinds and the chosen weekdays. The pickers form a chain: choosing a market refills the
 * kinds, and choosing kinds refills the weekdays. btnOkClick does not use the inherited save; it
 * builds an update and a delete and hands them to runTogether, which applies both or neither. The
 * daily times are generated again only once that block has committed.
 */
#include "basedata/funds/markets/MavuWeekInfoManyMod.h"

#include <QFormLayout>
#include <QLabel>
#include <QStringList>

#include "basedata/funds/markets/MavuWeekTradeTime.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/ControlValidation.h"
#include "framework/templates/PickerLists.h"
#include "platform/base/MavuError.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"

namespace {

const QString kPrefix = QStringLiteral("TMavuWeekInfoManyModForm.");

} // namespace

TMavuWeekInfoManyModForm::TMavuWeekInfoManyModForm(QWidget* owner)
    : TfrmBaseMgntOptTemplate(owner), fmdctnryCMarketNo(new TfmListFrame(pnlCtl)),
      fmdctnryLKindNo(new TfmListFrame(pnlCtl)), fmdctnryLWeekdayNo(new TfmListFrame(pnlCtl)),
      dtpOpenTime(new TQmDateTimePicker(pnlCtl)), dtpCloseTime(new TQmDateTimePicker(pnlCtl)),
      edtRemark(new TQmEdit(pnlCtl)) {
    setObjectName(QStringLiteral("frmMavuWeekInfoManyMod"));
    fmdctnryCMarketNo->setObjectName(QStringLiteral("fmdctnryCMarketNo"));
    fmdctnryLKindNo->setObjectName(QStringLiteral("fmdctnryLKindNo"));
    fmdctnryLWeekdayNo->setObjectName(QStringLiteral("fmdctnryLWeekdayNo"));
    dtpOpenTime->setObjectName(QStringLiteral("dtpOpenTime"));
    dtpCloseTime->setObjectName(QStringLiteral("dtpCloseTime"));
    edtRemark->setObjectName(QStringLiteral("edtRemark"));
    dtpOpenTime->SetKind(dtkTime);
    dtpCloseTime->SetKind(dtkTime);
    // Kinds and weekdays go into "in (...)" lists and may be several, while the market is compared
    // with "=" and has to be a single code.
    fmdctnryLKindNo->SetMultiSelect(true);
    fmdctnryLWeekdayNo->SetMultiSelect(true);
    for (TfmListFrame* required : {fmdctnryCMarketNo, fmdctnryLKindNo, fmdctnryLWeekdayNo}) {
        required->setAllowEmpty(false);
    }
    auto* layout = new QFormLayout(pnlCtl);
    layout->addRow(QStringLiteral("交易市场:"), fmdctnryCMarketNo);
    layout->addRow(QStringLiteral("交易品种:"), fmdctnryLKindNo);
    layout->addRow(QStringLiteral("星期:"), fmdctnryLWeekdayNo);
    layout->addRow(QStringLiteral("开市时间："), dtpOpenTime);
    layout->addRow(QStringLiteral("闭市时间："), dtpCloseTime);
    layout->addRow(QStringLiteral("备注："), edtRemark);
    fmdctnryCMarketNo->setOnChange([this] { fmdctnryCMarketNoChange(); });
    fmdctnryLKindNo->setOnChange([this] { fmdctnryLKindNoChange(); });
}

void TMavuWeekInfoManyModForm::FormShow() {
    DoFormInit();
    setWindowTitle(QStringLiteral("批量修改"));
    Title.lblTitle->setText(QStringLiteral("批量修改市场品种交易时间维护"));
    Title.lblTitleDetail->setText(QStringLiteral("批量修改市场品种交易时间维护详细信息"));
}

// The join offers just the markets that have template rows and are also listed in tmarketinfo.
void TMavuWeekInfoManyModForm::DoFormInit() {
    fmdctnryCMarketNo->SetItems(PairItems(SelectPairs(
        QStringLiteral(" select distinct a.c_market_no,a.vc_market_name ") +
        QStringLiteral(" from tmavuweektimetemplate t , tmarketinfo a ") +
        QStringLiteral(" where t.c_market_no=a.c_market_no ") + QStringLiteral(" order by a.c_market_no "))));
}

void TMavuWeekInfoManyModForm::fmdctnryCMarketNoChange() {
    // Kinds chosen for the former market may not exist in the new one, so the choice is dropped
    // first, even when the market itself was cleared.
    fmdctnryLKindNo->SetValue(QString());
    const QString market = fmdctnryCMarketNo->GetValue();
    if (market.isEmpty()) {
        return;
    }
    try {
        const QString quoted = QuotedStr(market);
        // The first select takes the kind names from Tfuturekind. The second names kind 0 itself,
        // so it needs no row there, and yields it only if the market has a template of kind 0.
        // Ordering by the first column puts the kinds in number order.
        fmdctnryLKindNo->SetItems(PairItems(
            SelectPairs(QStringLiteral("select distinct t.l_kind_no, a.vc_kind_name from tmavuweektimetemplate t, "
                                       "Tfuturekind a where t.l_kind_no = a.l_kind_no and t.c_market_no = ") +
                        quoted +
                        QStringLiteral(" union select distinct 0, '普通证券' from tmavuweektimetemplate t where "
                                       "t.l_kind_no = 0 and t.c_market_no = ") +
                        quoted + QStringLiteral(" order by 1"))));
    } catch (const MavuError& error) {
        // A failed lookup is logged and not raised, so the dialog stays open with no kind chosen.
        WriteLogLine(kPrefix + QStringLiteral("fmdctnryCMarketNoChange出错!") + error.message());
    }
}

void TMavuWeekInfoManyModForm::fmdctnryLKindNoChange() {
    // The weekdays depend on both market and kinds, so the old choice is dropped before either is
    // checked.
    fmdctnryLWeekdayNo->SetValue(QString());
    const QString market = fmdctnryCMarketNo->GetValue();
    const QString kinds = integerList(fmdctnryLKindNo);
    if (market.isEmpty() || kinds.isEmpty()) {
        return;
    }
    try {
        // A weekday is offered if at least one chosen kind has it, not only if all have it. The
        // later update touches existing rows only, so a kind without that weekday is left as it
        // is. In the decode, 1 to 6 are Monday to Saturday and any other number shows as Sunday.
        fmdctnryLWeekdayNo->SetItems(PairItems(SelectPairs(
            QStringLiteral("select distinct t.l_weekday_no, decode(t.l_weekday_no,1,'星期一',2,'星期二',"
                           "3,'星期三',4,'星期四',5,'星期五',6,'星期六','星期日') vc_weekday_name from "
                           "tmavuweektimetemplate t where t.c_market_no = ") +
            QuotedStr(market) + QStringLiteral(" and t.l_kind_no in (") + kinds + QStringLiteral(") order by 1"))));
    } catch (const MavuError& error) {
        WriteLogLine(kPrefix + QStringLiteral("fmdctnryLKindNoChange出错!") + error.message());
    }
}

// The result goes unquoted into "in (...)", so each code is rebuilt from its integer value and no
// other text can reach the SQL. Codes 3 and 5 give "3,5"; a code that does not parse gives 0.
QString TMavuWeekInfoManyModForm::integerList(const TfmListFrame* picker) {
    QStringList numbers;
    for (const QString& code : splitCodes(picker->GetValue())) {
        numbers.append(QString::number(code.toInt()));
    }
    return numbers.join(u',');
}

// Needs at least one statement, each without its own semicolon, since one is added here. Every
// statement goes to the host log before the block runs, so the log shows it even if the block
// fails.
void TMavuWeekInfoManyModForm::runTogether(const QList<TStep>& statements) {
    QString block = QStringLiteral(" begin ");
    for (const TStep& step : statements) {
        WriteHostLog(5, step.sql);
        block += step.sql + QStringLiteral("; ");
    }
    // The commit is the block's last step, so either all statements take effect or the handler
    // rolls them all back. The raise passes the database error on; without it the catch below
    // would never learn of the failure.
    block += QStringLiteral(" commit; exception when others then rollback; raise; end;");
    try {
        ExecuteSQLCmd(block);
    } catch (const MavuError& error) {
        // The block undid every statement; the first that fails on its own, undone again, is the one
        // the failure is told of. When each runs alone, the last failed after the others.
        QString message = error.message();
        // The last statement is the suspect until an earlier one fails alone. With two statements,
        // failed starts at 1 and only the first is tried: if it runs, the second is blamed with
        // the block's own message.
        qsizetype failed = statements.size() - 1;
        for (qsizetype i = 0; i < failed; ++i) {
            try {
                // The rollback keeps this trial from changing data when the statement succeeds.
                ExecuteSQLCmd(QStringLiteral(" begin ") + statements[i].sql + QStringLiteral("; rollback; end;"));
            } catch (const MavuError& alone) {
                message = alone.message();
                // Also ends the loop, since the next i is greater than failed.
                failed = i;
            }
        }
        const TStep& step = statements[failed];
        const QString text = QStringLiteral("!") + message + QStringLiteral("\r\n出错SQL: ") + step.sql;
        WriteLogLine(kPrefix + step.logged + text + QStringLiteral("\r\n"));
        throw MavuError(kPrefix + step.raised + text);
    }
}

// Checks the pickers in the order market, kinds, weekdays and stops at the first that does not
// pass, before the operator is asked to confirm.
void TMavuWeekInfoManyModForm::btnOkClick(QObject*) {
    for (QWidget* required : std::initializer_list<QWidget*>{fmdctnryCMarketNo, fmdctnryLKindNo, fmdctnryLWeekdayNo}) {
        if (!ValidateControl(required)) {
            return;
        }
    }
    if (!AskYesNo(1, QStringLiteral("是否批量修改此市场品种交易时间？"))) {
        return;
    }
    const QString market = QuotedStr(fmdctnryCMarketNo->GetValue());
    const QString kinds = integerList(fmdctnryLKindNo);
    const QString weekdays = integerList(fmdctnryLWeekdayNo);
    const QString open = QString::number(dtpOpenTime->TimeInt());
    const QString close = QString::number(dtpCloseTime->TimeInt());
    // Each entered time is stored twice, as the closed period is the complement of the open one:
    // open is also the end of closing, and close its beginning. The delete takes the same kinds
    // and market but no weekdays, so daily times of all weekdays are removed from the current
    // business date on.
    runTogether(
        {{QStringLiteral(" update tmavuweektimetemplate  set l_begin_open_time= ") + open +
              QStringLiteral(" ,l_end_open_time= ") + close + QStringLiteral(" ,l_begin_close_time=") + close +
              QStringLiteral(" ,l_end_close_time=") + open + QStringLiteral(" ,vc_remark= ") +
              QuotedStr(edtRemark->text()) + QStringLiteral(" where c_market_no= ") + market +
              QStringLiteral(" and l_kind_no in(") + kinds + u')' + QStringLiteral(" and l_weekday_no in(") + weekdays +
              u')',
          QStringLiteral("btnOkClick修改境外周时间模板表出错"),
          QStringLiteral("btnOkClick修改境外周时间模板表出错出错")},
         // Each kind from its own current business date on.
         {QStringLiteral(" delete  from tmavuweektradetime tw where tw.l_business_date >= (select "
                         "td.l_current_business_date from tmavumarkettradedate td  where td.l_kind_no = "
                         "tw.l_kind_no and td.c_market_no = tw.c_market_no)") +
              QStringLiteral(" and tw.l_kind_no in( ") + kinds + u')' + QStringLiteral(" and tw.c_market_no=") + market,
          QStringLiteral("btnOkClick删除tmavuweektradetime数据出错"),
          QStringLiteral("btnOkClick删除tmavuweektradetime数据出错")}});
    // Comes after the commit, because it fills in again what the delete removed. If runTogether
    // throws, this line and the accepted result are skipped; if this call throws, the template
    // changes are already committed.
    GenerateWeekTradeTimes(kPrefix + QStringLiteral("btnOkClick"));
    SetModalResult(QDialog::Accepted);
}
