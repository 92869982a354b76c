/*
 * Maintains the rate periods of bonds in tbondrate. One grid lists the bonds that have rates, the
 * other the periods of the focused bond, and a group of inputs adds or changes one rate. Moving in
 * the first grid reopens the second for that bond, and during a change the inputs follow the
 * focused period. m_editMode tells the OK button whether to insert or update, but counts only
 * while the rate input is enabled. The database is written first; log entry, system messages and
 * valuation row follow once that succeeded. Rates are shown and typed in percent and stored as
 * fractions.
 */
#include "basedata/bonds/RateSet.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "basedata/bonds/BondFormats.h"
#include "basedata/bonds/BondSchedules.h"
#include "basedata/bonds/BondValuation.h"
#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/messaging/SysSendMsg.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/TemplateLayout.h"
#include "platform/base/MavuError.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

MAVU_REGISTER_FRAME(TFrmRateSet)

TFrmRateSet::TFrmRateSet(QWidget* owner)
    : TQMForm(owner), dxDBGrid1(NewScheduleGrid(this, "dxDBGrid1")), dg_input(NewScheduleGrid(this, "dg_input")),
      fmMarket1(new TfmListFrame(this)), qmedtcode(new TQmEdit(this)), panname(new QLabel(this)),
      DtpDate(new TQmDateTimePicker(this)), qmedtrate(new TQmEdit(this)),
      btnOk(NewScheduleButton(this, "btnOk", "确定")), btnCancel(NewScheduleButton(this, "btnCancel", "取消")),
      btnAdd(NewScheduleButton(this, "btnAdd", "增加&A")), btnEdit(NewScheduleButton(this, "btnEdit", "修改&E")),
      btnDelete(NewScheduleButton(this, "btnDelete", "删除&D")),
      btnImport(NewScheduleButton(this, "btnImport", "利率导入&I")),
      qmbtnCancel(NewScheduleButton(this, "qmbtnCancel", "退出&C")),
      qmqueryMain(NewGridQuery(this, dxDBGrid1,
                               QStringLiteral("select distinct a.vc_report_code, a.vc_inter_code, a.vc_stock_name "
                                              "from tstockinfo a, tbondrate b where a.vc_inter_code = b.vc_inter_code "
                                              "order by a.vc_report_code"))),
      qmqueryDetail(
          NewGridQuery(this, dg_input,
                       QStringLiteral("select a.vc_report_code, a.vc_inter_code, a.vc_stock_name, b.l_rate_begin_date, "
                                      "b.en_year_rate*100 en_year_rate from tstockinfo a, tbondrate b "
                                      "where a.vc_inter_code = b.vc_inter_code and b.vc_inter_code = :code "
                                      "order by b.l_rate_begin_date"))) {
    setObjectName(QStringLiteral("FrmRateSet"));
    setWindowTitle(QStringLiteral("浮动利率设置"));
    SetBorderStyle(bsSingle);
    SetPosition(poScreenCenter);
    dxDBGrid1->setColumns({GridColumn(u"证券代码", "VC_REPORT_CODE", 60), GridColumn(u"证券名称", "VC_STOCK_NAME", 80),
                           GridColumn(u"证券内码", "VC_INTER_CODE", 80).visible(false)});
    dg_input->setColumns({GridColumn(u"起息日期", "L_RATE_BEGIN_DATE", 80), GridColumn(u"年利率%", "EN_YEAR_RATE", 80),
                          GridColumn(u"证券代码", "VC_REPORT_CODE", 60).visible(false),
                          GridColumn(u"证券名称", "VC_STOCK_NAME", 80).visible(false),
                          GridColumn(u"证券内码", "VC_INTER_CODE", 80).visible(false)});
    // Changes the display only. The input takes up to eight decimals, so a rate of 3.12345678 is
    // shown with four here, while loadFocusedRate reads the field and gets the full value. Text
    // that is not a number is shown as it is.
    dg_input->model().setFieldTexts({{QStringLiteral("EN_YEAR_RATE"), [](const QString& text, const TRowField&) {
                                          return IsValidFloat(text) ? FormatNumberText(text, 4) : text;
                                      }}});
    SetUpBondMarketPicker(fmMarket1);
    fmMarket1->setAllowEmpty(false);
    qmedtcode->setObjectName(QStringLiteral("qmedtcode"));
    qmedtcode->SetKind(heString);
    qmedtcode->SetMaxLength(20);
    panname->setObjectName(QStringLiteral("panname"));
    DtpDate->setObjectName(QStringLiteral("DtpDate"));
    qmedtrate->setObjectName(QStringLiteral("qmedtrate"));
    qmedtrate->SetKind(heNumeric);
    qmedtrate->SetNumericPrec(8);
    // The limit is in percent, as typed: 100 is stored as 1.
    qmedtrate->SetMax(100);
    layOut();
    connect(qmqueryMain, &TQmDataSet::scrolled, this, &TFrmRateSet::dxDBGrid1ChangeNode);
    connect(qmqueryDetail, &TQmDataSet::scrolled, this, &TFrmRateSet::dg_inputChangeNode);
    dg_input->OnDblClick = reported([this] { btnEditClick(); });
    connect(qmedtcode, &QLineEdit::editingFinished, this, &TFrmRateSet::qmedtcodeExit);
    // The same code can mean another security in another market, so the name is looked up again
    // when the market changes; without a code there is nothing to look up.
    fmMarket1->setOnChange([this] {
        if (!qmedtcode->GetAsString().isEmpty()) {
            qmedtcodeExit();
        }
    });
    DtpDate->installEventFilter(this);
    connect(btnOk, &QPushButton::clicked, this, reported([this] { btnOkClick(); }));
    connect(btnCancel, &QPushButton::clicked, this, reported([this] { btnCancelClick(); }));
    connect(btnAdd, &QPushButton::clicked, this, reported([this] { btnAddClick(); }));
    connect(btnEdit, &QPushButton::clicked, this, reported([this] { btnEditClick(); }));
    connect(btnDelete, &QPushButton::clicked, this, reported([this] { btnDeleteClick(); }));
    connect(btnImport, &QPushButton::clicked, this, reported([this] { btnImportClick(); }));
    connect(qmbtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    qmqueryMain->Open();
    qmqueryMain->First();
    DtpDate->SetDateInt(GetBusinessDate());
    // Called directly because dxDBGrid1ChangeNode returns early on an empty bond list, and the
    // detail query has to be open even then for its later IsEmpty and field calls.
    openDetail();
}

void TFrmRateSet::layOut() {
    auto* inputs = new QFormLayout;
    inputs->addRow(fmMarket1);
    inputs->addRow(QStringLiteral("证券代码:"), qmedtcode);
    inputs->addRow(QString(), panname);
    inputs->addRow(QStringLiteral("起息日期:"), DtpDate);
    inputs->addRow(QStringLiteral("年 利 率:"), WithUnit(this, qmedtrate, QStringLiteral("%")));
    AddConfirmRow(inputs, btnOk, btnCancel);
    LayOutScheduleWindow(this, dxDBGrid1, 1, dg_input, 1, inputs, {btnAdd, btnEdit, btnDelete, btnImport, qmbtnCancel},
                         589, 390);
}

void TFrmRateSet::FormShow() {
    lockInput();
    dxDBGrid1ChangeNode();
}

// Enter in the date moves on to the rate. Returning true consumes the key, so the dialog does not
// also take it as a press of its default button.
bool TFrmRateSet::eventFilter(QObject* watched, QEvent* event) {
    if (watched == DtpDate && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            qmedtrate->setFocus();
            return true;
        }
    }
    return TQMForm::eventFilter(watched, event);
}

// Closes the inputs but leaves m_editMode as it is. After a cancel the mode can still be Modify,
// which is why the grid handlers and btnOkClick also ask whether qmedtrate is enabled.
void TFrmRateSet::lockInput() {
    fmMarket1->Refresh();
    fmMarket1->SetReadOnly(true);
    SetScheduleInputs({qmedtcode, qmedtrate}, {qmedtcode, DtpDate, qmedtrate}, false);
}

QString TFrmRateSet::detailField(const char* name) const {
    return qmqueryDetail->FieldByName(QString::fromLatin1(name))->AsString();
}

void TFrmRateSet::openDetail() {
    // The query is closed before its parameter changes, so that opening it runs it for the new
    // bond. Without a bond the parameter is an empty text and the query is opened all the same.
    qmqueryDetail->Close();
    qmqueryDetail->ParamByName(QStringLiteral("code"))
        ->setValue(qmqueryMain->IsEmpty() ? QString()
                                          : qmqueryMain->FieldByName(QStringLiteral("VC_INTER_CODE"))->AsString());
    qmqueryDetail->Open();
}

void TFrmRateSet::dxDBGrid1ChangeNode() {
    if (qmqueryMain->IsEmpty()) {
        return;
    }
    openDetail();
    // Only a running change follows the grid. While a new rate is being entered, or after a
    // cancel, moving the focus must not overwrite the inputs.
    if (m_editMode == TEditMode::Modify && qmedtrate->isEnabled()) {
        loadFocusedRate();
    }
}

void TFrmRateSet::dg_inputChangeNode() {
    if (!qmqueryDetail->IsEmpty() && m_editMode == TEditMode::Modify && qmedtrate->isEnabled()) {
        loadFocusedRate();
    }
}

// An unknown code leaves the name empty, and btnOkClick takes exactly that as the sign that the
// security does not exist.
void TFrmRateSet::qmedtcodeExit() {
    panname->setText(StockInfoB(qmedtcode->GetAsString().trimmed(), fmMarket1->GetValue()).vc_stock_name);
}

// Opens all inputs, in contrast to btnEditClick, and starts from market "1" and the business date.
// The mode stays Add after a successful save, so several rates can be entered in a row.
void TFrmRateSet::btnAddClick() {
    fmMarket1->SetReadOnly(false);
    SetScheduleInputs({qmedtcode, qmedtrate}, {qmedtcode, DtpDate, qmedtrate}, true);
    fmMarket1->Refresh();
    fmMarket1->SetValue(QStringLiteral("1"));
    m_editMode = TEditMode::Add;
    panname->clear();
    DtpDate->SetDateInt(GetBusinessDate());
    fmMarket1->setFocus();
}

void TFrmRateSet::loadFocusedRate() {
    const QString interCode = detailField("VC_INTER_CODE");
    // The market is set before code and name because its change handler may look up a name for the
    // code still in the box; the name from the row, set afterwards, then has the last word. The
    // rate needs no conversion, since the query has already multiplied it by 100.
    fmMarket1->SetValue(StockInfoA(interCode).c_market_no);
    qmedtcode->SetAsString(detailField("VC_REPORT_CODE"));
    panname->setText(detailField("VC_STOCK_NAME"));
    DtpDate->SetDateInt(detailField("L_RATE_BEGIN_DATE").toInt());
    qmedtrate->SetAsString(detailField("EN_YEAR_RATE"));
    qmedtrate->setFocus();
}

void TFrmRateSet::btnEditClick() {
    if (qmqueryMain->IsEmpty() || qmqueryDetail->IsEmpty()) {
        return;
    }
    // Closes whatever an unfinished entry left open. Then only the rate is enabled: code and begin
    // date identify the row to update and must not change.
    lockInput();
    SetScheduleInputs({}, {qmedtrate}, true);
    m_editMode = TEditMode::Modify;
    loadFocusedRate();
    // Has to follow loadFocusedRate, because detailText reads the inputs and not the grid.
    m_beforeText = detailText();
}

void TFrmRateSet::btnCancelClick() {
    lockInput();
}

// Builds the log text from the inputs, with the rate in percent as typed: code 1001 named X, date
// 20240101 and rate 3.5 give "证券代码:1001<X>;起息日期:20240101;年利率:3.5%".
QString TFrmRateSet::detailText() const {
    return QStringLiteral("证券代码:") + qmedtcode->GetAsString() + u'<' + panname->text() +
           QStringLiteral(">;起息日期:") + QString::number(DtpDate->DateInt()) + QStringLiteral(";年利率:") +
           qmedtrate->GetAsString() + u'%';
}

// Decides whether a rate may be added and hands back the internal code and interest type it found
// on the way. Both are to be used only after true. Each refusal shows its own message and puts the
// focus on the input to correct.
bool TFrmRateSet::checkNewRate(QString& interCode, QString& interestType) {
    TQMQuery query;
    query.setDatabaseName(GetMainDatabaseName());
    // The join with tbondproperty means that a security without a bond property is refused here,
    // even though qmedtcodeExit found its name.
    query.SQL().Add(QStringLiteral("select distinct a.vc_inter_code, b.c_interest_type, b.c_publisher_operation_type "
                                   "from tstockinfo a, tbondproperty b where a.vc_inter_code = b.vc_inter_code "
                                   "and a.vc_report_code = :code and a.c_market_no = ") +
                    QuotedStr(fmMarket1->GetValue()));
    query.ParamByName(QStringLiteral("code"))->setValue(qmedtcode->GetAsString().trimmed());
    query.Open();
    if (query.IsEmpty()) {
        ShowInfoBox(QStringLiteral("取不到<") + qmedtcode->GetAsString().trimmed() +
                    QStringLiteral(">相应的债券信息！"));
        qmedtcode->setFocus();
        return false;
    }
    interCode = query.FieldByName(QStringLiteral("vc_inter_code"))->AsString().trimmed();
    interestType = query.FieldByName(QStringLiteral("c_interest_type"))->AsString().trimmed();
    const QString option = query.FieldByName(QStringLiteral("c_publisher_operation_type"))->AsString().trimmed();
    // Interest type "1" passes only if the publisher option is "2", the right to adjust the rate.
    // Type "1" with option "1" is refused; type "2" passes whatever the option.
    if (interestType == u"1" && option != u"2") {
        ShowInfoBox(QStringLiteral("当前所增加的债券的债券类型非浮动利率债券，或发行人选择权无利率调整权，请修改！"));
        qmedtcode->setFocus();
        return false;
    }
    // A bond has at most one rate per begin date. The update and the delete rely on this, as they
    // address a row by these two values alone.
    if (ExecuteSQL(QStringLiteral("select count(*) from tbondrate where vc_inter_code = ") + QuotedStr(interCode) +
                   QStringLiteral(" and l_rate_begin_date = ") + QString::number(DtpDate->DateInt()))
            .toInt() > 0) {
        ShowInfoBox(QStringLiteral("已经存在当前日期的年利率！"));
        DtpDate->setFocus();
        return false;
    }
    return true;
}

// Runs the given statement and, where it applies, the matching update of the bond property as one
// database block, so both are stored or neither. `body` must come without a closing semicolon,
// since the next piece starts with one. Returns false after a failure that has been logged and
// shown.
bool TFrmRateSet::runRateBlock(const QString& body, const QString& interCode, const QString& date,
                               const QString& failure) {
    // Takes the rate from the input and not from `body`: 3.5 becomes 0.035, the same value the
    // caller has written into its statement.
    const QString rate = PercentToFraction(qmedtrate->GetAsString());
    // The bond property takes the rate only if its l_begincal_date is this very date. For a bond
    // with 20240101 there, a rate from 20240101 goes into both tables and a rate from 20240701
    // into tbondrate alone.
    const QString bond = QStringLiteral(" where vc_inter_code = ") + QuotedStr(interCode) +
                         QStringLiteral(" and l_begincal_date = ") + date;
    QStringList lines{QStringLiteral("begin "), body};
    if (ExecuteSQL(QStringLiteral("select count(*) from tbondproperty") + bond).toInt() > 0) {
        lines.append(QStringLiteral(";update tbondproperty set en_year_rate = ") + rate + bond);
    }
    // The rollback undoes both statements, and raise passes the error on; without it the block
    // would end normally and the catch below would never report the failure.
    lines.append(QStringLiteral(";commit; exception when others then rollback; raise; end;"));
    const QString block = lines.join(u'\n');
    try {
        ExecuteSQLCmd(block, 1);
        return true;
    } catch (const std::exception&) {
        WriteNonEmptyLog(block);
        ShowWarningBox(failure);
        return false;
    }
}

// Runs after the rate has been committed. An error is therefore logged and shown but undoes
// nothing, and the caller carries on.
void TFrmRateSet::pushValuation(const QString& interCode, const QString& interestType, const QString& date) {
    if (!BondValuationOn() || interestType != u"2") {
        return;
    }
    try {
        // The edit mode goes into the row as a number, so this has to be called before btnOkClick
        // resets m_editMode.
        PushBondRateValuationRow(
            BuildBondRateValuationRow(interCode, date, QString::number(m_editMode ? int(*m_editMode) : 0)));
    } catch (const std::exception& error) {
        WriteLogLine(errorMessage(error));
        ShowInfoBox(QStringLiteral("估值债券利率接口新增失败!"));
    }
}

void TFrmRateSet::btnOkClick() {
    // Both conditions are needed: a cancel disables the rate but keeps the mode, and before the
    // first add or edit there is no mode at all.
    if (!qmedtrate->isEnabled() || !m_editMode) {
        return;
    }
    if (qmedtcode->GetAsString().trimmed().isEmpty()) {
        ShowInfoBox(QStringLiteral("请录入证券代码！"));
        qmedtcode->setFocus();
        return;
    }
    if (qmedtrate->GetAsString().trimmed().isEmpty()) {
        ShowInfoBox(QStringLiteral("请录入年利率！"));
        qmedtrate->setFocus();
        return;
    }
    // Looks the name up once more, as the button can be triggered without the code input having
    // reported the end of editing; the test below would then judge an outdated name.
    qmedtcodeExit();
    if (panname->text().isEmpty()) {
        ShowInfoBox(QStringLiteral("证券代码不存在，请重新输入！"));
        qmedtcode->setFocus();
        return;
    }
    // Taken now, after the name is settled and before the queries are reopened, which can reload
    // the inputs.
    const QString detail = detailText();
    const QString rate = PercentToFraction(qmedtrate->GetAsString());
    if (m_editMode == TEditMode::Add) {
        QString interCode;
        QString interestType;
        if (!checkNewRate(interCode, interestType)) {
            return;
        }
        // Has to be counted before the insert, after which the answer would be yes for any bond.
        const bool hadRates =
            ExecuteSQL(QStringLiteral("select count(*) from tbondrate where vc_inter_code = ") + QuotedStr(interCode))
                .toInt() > 0;
        const QString date = QString::number(DtpDate->DateInt());
        if (!runRateBlock(QStringLiteral("insert into TBONDRATE (vc_inter_code, l_rate_begin_date, en_year_rate) "
                                         "values (") +
                              QuotedStr(interCode) + u',' + date + u',' + rate + u')',
                          interCode, date, QStringLiteral("插入证券利率失败！"))) {
            return;
        }
        WriteOperateLog(5, QStringLiteral("新增利率设置"), QStringLiteral("新增利率设置详细信息:") + detail);
        SysSendMsg(QStringLiteral("TBONDPROPERTY|") + interCode, 0);
        // The last argument tells the kinds of change apart: 1 after an insert, 3 after an update,
        // 2 after a delete.
        SysSendMsg(QStringLiteral("TBONDRATE|") + interCode + u'|' + date, 1);
        pushValuation(interCode, interestType, date);
        // A bond that had rates is already in the bond list, so only the periods are read again
        // and the focus goes to the date for the next entry. A bond's first rate adds it to that
        // list, which then has to be reopened and positioned on it.
        if (hadRates) {
            openDetail();
            DtpDate->setFocus();
            return;
        }
        qmqueryMain->Close();
        qmqueryMain->Open();
        LocateRecord(*qmqueryMain, QStringLiteral("VC_INTER_CODE"), {interCode});
        dxDBGrid1ChangeNode();
        qmedtcode->selectAll();
        qmedtcode->setFocus();
        return;
    }
    // The row to update is named by the focused period and not by the inputs.
    const QString interCode = detailField("VC_INTER_CODE");
    const QString begin = detailField("L_RATE_BEGIN_DATE");
    const QString interestType =
        ExecuteSQL(QStringLiteral("select c_interest_type from tbondproperty where vc_inter_code = ") +
                   QuotedStr(interCode))
            .toString()
            .trimmed();
    // DtpDate is disabled during a change and holds the begin date loaded from the period; it goes
    // to runRateBlock for the comparison with l_begincal_date.
    if (!runRateBlock(QStringLiteral("update TBONDRATE set en_year_rate = ") + rate +
                          QStringLiteral(" where vc_inter_code = ") + QuotedStr(interCode) +
                          QStringLiteral(" and l_rate_begin_date = ") + begin,
                      interCode, QString::number(DtpDate->DateInt()), QStringLiteral("修改证券利率失败！"))) {
        return;
    }
    WriteOperateLog(5, QStringLiteral("修改利率参数设置"),
                    QStringLiteral("修改利率参数:<修改前>") + m_beforeText + QStringLiteral(";<修改后>:") + detail);
    SysSendMsg(QStringLiteral("TBONDPROPERTY|") + interCode, 0);
    SysSendMsg(QStringLiteral("TBONDRATE|") + interCode + u'|' + begin, 3);
    pushValuation(interCode, interestType, QString::number(DtpDate->DateInt()));
    openDetail();
    SetScheduleInputs({}, {qmedtrate}, false);
    // Ends the change, so another press of OK does nothing until a period is opened again. It
    // comes last because pushValuation and the reload above still use the mode.
    m_editMode.reset();
}

void TFrmRateSet::btnDeleteClick() {
    if (qmqueryMain->IsEmpty() || qmqueryDetail->IsEmpty()) {
        return;
    }
    const QString interCode = detailField("VC_INTER_CODE");
    const QString date = detailField("L_RATE_BEGIN_DATE");
    if (!AskYesNo(1, QStringLiteral("您确实要删除代码为<") + interCode + QStringLiteral(">，起息日期为<") + date +
                         QStringLiteral(">?"))) {
        return;
    }
    TBondValuationRow row;
    if (BondValuationOn() &&
        ExecuteSQL(QStringLiteral("select c_interest_type from tbondproperty where vc_inter_code = ") +
                   QuotedStr(interCode))
                .toString()
                .trimmed() == u"2") {
        // Prepared while the rate still exists but sent only after the delete has succeeded. The
        // "3" marks a deletion here, whereas the system message for a delete uses 2.
        row = BuildBondRateValuationRow(interCode, date, QStringLiteral("3"));
    }
    // Touches tbondrate alone; a rate that runRateBlock has also written into tbondproperty stays
    // there.
    const QString sql = QStringLiteral("delete from tbondrate where vc_inter_code = ") + QuotedStr(interCode) +
                        QStringLiteral(" and l_rate_begin_date = ") + date;
    try {
        ExecuteSQLCmd(sql, 1);
    } catch (const std::exception&) {
        WriteNonEmptyLog(sql);
        ShowWarningBox(QStringLiteral("删除证券利率失败！"));
        return;
    }
    SysSendMsg(QStringLiteral("TBONDRATE|") + interCode + u'|' + date, 2);
    PushBondRateValuationRow(row);
    openDetail();
    // The bond list holds only bonds with at least one rate. When the last one is gone the bond
    // drops out, so the list is read again and the periods follow the bond now focused.
    if (qmqueryDetail->IsEmpty()) {
        qmqueryMain->Close();
        qmqueryMain->Open();
        dxDBGrid1ChangeNode();
    }
}

void TFrmRateSet::btnImportClick() {
    // Keeps a second import from being started while this one runs; the button comes back after
    // both lists have been refreshed.
    btnImport->setEnabled(false);
    // The lists are read again whether or not the import ran.
    RunBondImport(m_parser, QStringLiteral("TBondInterestRateInfoImport"), this,
                  QStringLiteral("债券利率信息导入出错:"));
    qmqueryMain->Close();
    qmqueryMain->Open();
    // Reopens the periods as well, since the import may have changed rates of a bond that was
    // already listed.
    dxDBGrid1ChangeNode();
    btnImport->setEnabled(true);
}
