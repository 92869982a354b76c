#include "basedata/bonds/FaceValueRate.h"

#include <QFormLayout>
#include <QMenu>

#include "basedata/bonds/BondSchedules.h"
#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/ControlValidation.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/ListFrameDescription.h"
#include "framework/templates/TemplateLayout.h"
#include "platform/base/MavuError.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/QMQuery.h"

namespace {

const char* const kStockSQL =
    " select  a.vc_report_code,b.vc_inter_code , a.vc_stock_name,b.c_market_no from tbondproperty b ,tstockinfo a "
    "where b.vc_inter_code=a.vc_inter_code and ( b.c_pay_capital_type='2' or  instr('2,3',b.c_interest_type_ex)>0) "
    "and (select count(1) from tbondpayratio tb where tb.vc_inter_code=b.vc_inter_code)>0 order by a.vc_report_code";

} // namespace

MAVU_REGISTER_FRAME(TTfrmFaceValueRate)

TTfrmFaceValueRate::TTfrmFaceValueRate(QWidget* owner)
    : TQMForm(owner), dxdbgrdStock(NewScheduleGrid(this, "dxdbgrdStock")),
      dxdbgrdRateDate(NewScheduleGrid(this, "dxdbgrdRateDate")), fmMarket1(new TfmListFrame(this)),
      fmStockCode1(new TfmWzStockCode(this)), qmdtpPayDate(new TQmDateTimePicker(this)), qmedtRatio(new TQmEdit(this)),
      qmedtPayAmount(new TQmEdit(this)), qmdtpEndDate(new TQmDateTimePicker(this)),
      QmbitBtnOk(NewScheduleButton(this, "QmbitBtnOk", "确定(&O)")),
      btnCancel(NewScheduleButton(this, "btnCancel", "取消(&C)")),
      btnSearch(NewScheduleButton(this, "btnSearch", "查询(&S)")),
      qmbitBtnAdd(NewScheduleButton(this, "qmbitBtnAdd", "增加(&A)")),
      qmbitBtnModify(NewScheduleButton(this, "qmbitBtnModify", "修改(&M)")),
      qmbitBtnDelete(NewScheduleButton(this, "qmbitBtnDelete", "删除(&D)")),
      qmbitBtnImportFaceValue(NewScheduleButton(this, "qmbitBtnImportFaceValue", "导入(I)")),
      qmbitBtnExit(NewScheduleButton(this, "qmbitBtnExit", "退出(&E)")),
      qmqryStock(NewGridQuery(this, dxdbgrdStock, QString::fromUtf8(kStockSQL))),
      qmqryDetail(NewGridQuery(this, dxdbgrdRateDate,
                               QStringLiteral("select a.vc_report_code, a.vc_inter_code, a.vc_stock_name, "
                                              "b.en_pay_amount, b.l_end_date, b.l_pay_date, b.en_pay_ratio*100 "
                                              "en_pay_ratio from tstockinfo a, tbondpayratio b where a.vc_inter_code "
                                              "= b.vc_inter_code and b.vc_inter_code = :code order by b.l_pay_date"))) {
    setObjectName(QStringLiteral("frmFaceValueRate"));
    setWindowTitle(QStringLiteral("债券兑付信息维护"));
    SetBorderStyle(bsSingle);
    SetPosition(poMainFormCenter);
    dxdbgrdStock->setColumns({GridColumn(u"证券代码", "VC_REPORT_CODE", 90),
                              GridColumn(u"证券名称", "VC_STOCK_NAME", 90),
                              GridColumn(u"证券内码", "VC_INTER_CODE", 90).visible(false)});
    dxdbgrdRateDate->setColumns(
        {GridColumn(u"兑付日期", "L_PAY_DATE", 90), GridColumn(u"兑付比例(%)", "EN_PAY_RATIO", 90),
         GridColumn(u"到期兑付日", "L_END_DATE", 90), GridColumn(u"兑付金额(元)", "EN_PAY_AMOUNT", 90),
         GridColumn(u"证券内码", "VC_INTER_CODE", 90).visible(false)});
    SetUpBondMarketPicker(fmMarket1);
    SetUpBondCodePicker(fmStockCode1, [this] { return fmStockCode1Validate(); });
    qmdtpPayDate->setObjectName(QStringLiteral("qmdtpPayDate"));
    qmedtRatio->setObjectName(QStringLiteral("qmedtRatio"));
    qmedtRatio->SetKind(heNumeric);
    qmedtRatio->SetNumericPrec(6);
    qmedtRatio->setAllowEmpty(false);
    qmedtRatio->SetMax(1000);
    qmedtRatio->SetMaxAllow(false);
    qmedtPayAmount->setObjectName(QStringLiteral("qmedtPayAmount"));
    qmedtPayAmount->SetKind(heNumeric);
    qmedtPayAmount->SetNumericPrec(6);
    qmedtPayAmount->SetMaxLength(20);
    qmedtPayAmount->SetMax(9999999999999.999999);
    qmdtpEndDate->setObjectName(QStringLiteral("qmdtpEndDate"));
    qmdtpEndDate->SetShowCheckbox(true);
    qmdtpEndDate->setOnValidate([this] { return qmdtpEndDateValidate(); });
    auto* all = new QMenu(btnSearch);
    QAction* searchAll = all->addAction(QStringLiteral("查询全部"));
    searchAll->setObjectName(QStringLiteral("mItemSearchAll"));
    btnSearch->setMenu(all);
    layOut();
    connect(qmqryStock, &TQmDataSet::scrolled, this, &TTfrmFaceValueRate::dxdbgrdStockChangeNode);
    connect(qmqryDetail, &TQmDataSet::scrolled, this, &TTfrmFaceValueRate::dxdbgrdRateDateChangeNode);
    fmMarket1->setOnChange([this] {
        if (fmStockCode1->Markets() != fmMarket1->GetValue()) {
            fmStockCode1->SetMarkets(fmMarket1->GetValue());
            fmStockCode1->Refresh();
        }
    });
    qmdtpPayDate->setOnChange([this] {
        qmdtpEndDate->SetDateInt(qmdtpPayDate->DateInt());
        qmdtpEndDate->SetChecked(false);
    });
    connect(searchAll, &QAction::triggered, this, reported([this] { mItemSearchAllClick(); }));
    connect(btnSearch, &QPushButton::clicked, this, reported([this] { btnSearchClick(); }));
    connect(qmbitBtnAdd, &QPushButton::clicked, this, reported([this] { qmbitBtnAddClick(); }));
    connect(qmbitBtnModify, &QPushButton::clicked, this, reported([this] { qmbitBtnModifyClick(); }));
    connect(QmbitBtnOk, &QPushButton::clicked, this, reported([this] { QmbitBtnOkClick(); }));
    connect(btnCancel, &QPushButton::clicked, this, reported([this] { btnCancelClick(); }));
    connect(qmbitBtnDelete, &QPushButton::clicked, this, reported([this] { qmbitBtnDeleteClick(); }));
    connect(qmbitBtnImportFaceValue, &QPushButton::clicked, this, reported([this] { qmbitBtnImportFaceValueClick(); }));
    connect(qmbitBtnExit, &QPushButton::clicked, this, &QDialog::reject);
    qmqryStock->Open();
    qmqryStock->First();
    openDetail();
    fmMarket1->Refresh();
    fmStockCode1->Refresh();
    lockInputs(true);
    qmdtpPayDate->SetDateInt(GetBusinessDate());
    qmdtpEndDate->SetDateInt(GetBusinessDate());
    qmdtpEndDate->SetChecked(false);
    dxdbgrdStockChangeNode();
}

void TTfrmFaceValueRate::layOut() {
    auto* inputs = new QFormLayout;
    inputs->addRow(fmMarket1);
    inputs->addRow(fmStockCode1);
    inputs->addRow(QStringLiteral("兑付日期:"), qmdtpPayDate);
    inputs->addRow(QStringLiteral("兑付比例:"), WithUnit(this, qmedtRatio, QStringLiteral("%")));
    inputs->addRow(QStringLiteral("兑付金额:"), WithUnit(this, qmedtPayAmount, QStringLiteral("元")));
    inputs->addRow(QStringLiteral("到期兑付日:"), qmdtpEndDate);
    AddConfirmRow(inputs, QmbitBtnOk, btnCancel);
    LayOutScheduleWindow(
        this, dxdbgrdStock, 1, dxdbgrdRateDate, 2, inputs,
        {btnSearch, qmbitBtnAdd, qmbitBtnModify, qmbitBtnDelete, qmbitBtnImportFaceValue, qmbitBtnExit}, 812, 448);
}

void TTfrmFaceValueRate::FormShow() {
    lockInputs(true);
}

void TTfrmFaceValueRate::lockInputs(bool locked) {
    fmMarket1->SetReadOnly(locked);
    fmStockCode1->SetReadOnly(locked);
    SetScheduleInputs({}, {qmdtpPayDate, qmedtRatio, qmedtPayAmount, qmdtpEndDate}, !locked);
}

void TTfrmFaceValueRate::resetInputs() {
    qmdtpPayDate->SetDateInt(GetBusinessDate());
    qmdtpEndDate->SetDateInt(GetBusinessDate());
    qmdtpEndDate->SetChecked(false);
    qmedtRatio->clear();
    qmedtPayAmount->clear();
    fmMarket1->SetValue(QString());
}

QString TTfrmFaceValueRate::detailField(const char* name) const {
    return qmqryDetail->FieldByName(QString::fromLatin1(name))->AsString();
}

void TTfrmFaceValueRate::openDetail() {
    qmqryDetail->Close();
    qmqryDetail->ParamByName(QStringLiteral("code"))
        ->setValue(qmqryStock->IsEmpty() ? QString()
                                         : qmqryStock->FieldByName(QStringLiteral("VC_INTER_CODE"))->AsString());
    qmqryDetail->Open();
}

void TTfrmFaceValueRate::loadFocused() {
    if (m_mode != mdAdding && m_mode != mdModifying) {
        return;
    }
    if (!qmqryStock->IsEmpty()) {
        fmMarket1->SetValue(qmqryStock->FieldByName(QStringLiteral("C_MARKET_NO"))->AsString());
        fmStockCode1->SetInterCode(qmqryStock->FieldByName(QStringLiteral("VC_INTER_CODE"))->AsString());
    }
    if (m_mode == mdAdding) {
        qmedtRatio->clear();
        qmedtPayAmount->clear();
        qmdtpEndDate->SetDateInt(GetBusinessDate());
        qmdtpEndDate->SetChecked(false);
        return;
    }
    if (qmqryDetail->IsEmpty()) {
        return;
    }
    const QString day = detailField("L_PAY_DATE");
    qmdtpPayDate->SetDateInt(day.isEmpty() ? GetBusinessDate() : day.toInt());
    qmedtRatio->SetAsString(detailField("EN_PAY_RATIO"));
    qmedtPayAmount->SetAsString(detailField("EN_PAY_AMOUNT"));
    const QString end = detailField("L_END_DATE");
    qmdtpEndDate->SetChecked(!end.isEmpty());
    if (!end.isEmpty()) {
        qmdtpEndDate->SetDateInt(end.toInt());
    }
}

void TTfrmFaceValueRate::dxdbgrdStockChangeNode() {
    if (qmqryStock->Active() && !qmqryStock->IsEmpty()) {
        openDetail();
        loadFocused();
    }
}

void TTfrmFaceValueRate::dxdbgrdRateDateChangeNode() {
    loadFocused();
}

void TTfrmFaceValueRate::endFiltering() {
    fmMarket1->setAllowEmpty(false);
    qmqryStock->setFiltered(false);
    fmStockCode1->setAllowEmpty(false);
    fmMarket1->Refresh();
    fmStockCode1->Refresh();
    fmMarket1->setFocus();
}

bool TTfrmFaceValueRate::fmStockCode1Validate() {
    const QString interCode = fmStockCode1->GetInterCode();
    if (m_mode == mdIdle || (m_mode == mdFiltering && fmStockCode1->valueAsString().isEmpty())) {
        return true;
    }
    const auto bond = ExecuteSQLQuery(QStringLiteral("select c_pay_capital_type, c_interest_type_ex from tbondproperty "
                                                     "where vc_inter_code = ") +
                                      QuotedStr(interCode));
    if (interCode.isEmpty() || bond->IsEmpty()) {
        ShowInfoBox(QStringLiteral("该证券代码不属于债券代码,请您核查！"));
        return false;
    }
    const QString extended = bond->Fields(1)->AsString().trimmed();
    if (bond->Fields(0)->AsString().trimmed() != u"2" && extended != u"2" && extended != u"3") {
        ShowInfoBox(QStringLiteral("债券兑付中本金偿还类型必须为[2-提前偿还]或\r\n "
                                   "扩展利率类型为[2-无序利率 或 3-累计利率],请您核查！"));
        return false;
    }
    return true;
}

bool TTfrmFaceValueRate::qmdtpEndDateValidate() {
    if (qmdtpEndDate->Checked() && qmdtpEndDate->DateInt() < qmdtpPayDate->DateInt()) {
        ShowInfoBox(QStringLiteral("到期兑付日期不能小于兑付本金日期,请您核查"));
        return false;
    }
    return true;
}

void TTfrmFaceValueRate::mItemSearchAllClick() {
    qmqryStock->setFiltered(false);
    if (qmqryStock->Active()) {
        qmqryStock->Close();
        qmqryStock->SQL().Clear();
        qmqryStock->SQL().Add(QString::fromUtf8(kStockSQL));
        qmqryStock->Open();
        dxdbgrdStockChangeNode();
    }
    lockInputs(true);
    resetInputs();
    m_mode = mdIdle;
}

void TTfrmFaceValueRate::btnSearchClick() {
    lockInputs(true);
    for (TfmBase* picker : {static_cast<TfmBase*>(fmMarket1), static_cast<TfmBase*>(fmStockCode1)}) {
        picker->SetReadOnly(false);
        picker->setAllowEmpty(true);
    }
    resetInputs();
    fmMarket1->setFocus();
    m_mode = mdFiltering;
}

void TTfrmFaceValueRate::qmbitBtnAddClick() {
    resetInputs();
    lockInputs(false);
    fmMarket1->SetValue(QStringLiteral("1"));
    fmMarket1->setFocus();
    m_mode = mdAdding;
    dxdbgrdStockChangeNode();
}

void TTfrmFaceValueRate::qmbitBtnModifyClick() {
    if (m_mode == mdFiltering && !qmqryDetail->IsEmpty()) {
        endFiltering();
    }
    if (qmqryDetail->IsEmpty()) {
        ShowInfoBox(QStringLiteral("请您选择要修改的记录"));
        return;
    }
    m_mode = mdModifying;
    loadFocused();
    lockInputs(true);
    SetScheduleInputs({}, {qmedtRatio, qmdtpEndDate, qmedtPayAmount}, true);
}

void TTfrmFaceValueRate::btnCancelClick() {
    if (m_mode == mdFiltering) {
        endFiltering();
    }
    lockInputs(true);
    resetInputs();
    m_mode = mdIdle;
}

void TTfrmFaceValueRate::QmbitBtnOkClick() {
    switch (m_mode) {
    case mdFiltering:
        filter();
        break;
    case mdAdding:
        add();
        break;
    case mdModifying:
        modify();
        break;
    case mdIdle:
        break;
    }
}

void TTfrmFaceValueRate::filter() {
    if (!qmqryStock->Active()) {
        qmqryStock->Open();
    }
    const QString interCode = fmStockCode1->GetInterCode();
    qmqryStock->setFilter(interCode.isEmpty() ? QStringLiteral("c_market_no = ") + QuotedStr(fmMarket1->GetValue())
                                              : QStringLiteral("vc_inter_code = ") + QuotedStr(interCode));
    qmqryStock->setFiltered(true);
    openDetail();
}

QString TTfrmFaceValueRate::entryText(const QString& stock, const QString& day, const QString& ratio,
                                      const QString& amount, const QString& endDay) {
    return QStringLiteral("证券代码:") + QuotedStr(stock) + QStringLiteral(";兑付本金日期:") + QuotedStr(day) +
           QStringLiteral(";兑付本金比例:") + QuotedStr(ratio + u'%') + QStringLiteral("兑付金额:") +
           QuotedStr(amount + u'元') + QStringLiteral(";到期兑付日:") + QuotedStr(endDay);
}

QString TTfrmFaceValueRate::typedText() const {
    return entryText(fmStockCode1->valueAsString() + u'<' + fmStockCode1->Stock().vc_stock_name + u'>',
                     QString::number(qmdtpPayDate->DateInt()), qmedtRatio->GetAsString(), qmedtPayAmount->GetAsString(),
                     qmdtpEndDate->Checked() ? QString::number(qmdtpEndDate->DateInt()) : QString());
}

bool TTfrmFaceValueRate::amountsAccepted() {
    return ValidateControl(qmedtRatio) && ValidateControl(qmedtPayAmount);
}

QString TTfrmFaceValueRate::amountLiteral() const {
    const QString amount = RemoveThousandSep(qmedtPayAmount->GetAsString().trimmed());
    if (amount.isEmpty()) {
        return QStringLiteral("null");
    }
    if (!IsValidFloat(amount)) {
        throw MavuError(amount);
    }
    return amount;
}

QString TTfrmFaceValueRate::endDateLiteral() const {
    return qmdtpEndDate->Checked() ? QString::number(qmdtpEndDate->DateInt()) : QStringLiteral("null");
}

void TTfrmFaceValueRate::add() {
    if (!fmStockCode1Validate() || !amountsAccepted() || !qmdtpEndDateValidate()) {
        return;
    }
    const QString interCode = fmStockCode1->GetInterCode();
    const QString day = QString::number(qmdtpPayDate->DateInt());
    if (ExecuteSQL(QStringLiteral("select count(*) from tbondpayratio where vc_inter_code = ") + QuotedStr(interCode) +
                   QStringLiteral(" and l_pay_date = ") + day)
            .toInt() > 0) {
        ShowInfoBox(QStringLiteral("该条债券兑付记录已经存在,请您核查！"));
        return;
    }
    const QString after = typedText();
    try {
        QString columns = QStringLiteral("vc_inter_code, l_pay_date, en_pay_ratio");
        QString values = QuotedStr(interCode) + u',' + day + u',' + PercentToFraction(qmedtRatio->GetAsString());
        if (!qmedtPayAmount->GetAsString().trimmed().isEmpty()) {
            columns += QStringLiteral(", en_pay_amount");
            values += u',' + amountLiteral();
        }
        if (qmdtpEndDate->Checked()) {
            columns += QStringLiteral(", l_end_date");
            values += u',' + endDateLiteral();
        }
        ExecuteSQLCmd(QStringLiteral("begin insert into tbondpayratio (") + columns + QStringLiteral(") values (") +
                      values + QStringLiteral("); commit; exception when others then rollback; raise; end;"));
        WriteOperateLog(5, QStringLiteral("增加债券兑付信息"), QStringLiteral("增加债券兑付参数:") + after);
        m_mode = mdModifying;
        qmqryStock->Close();
        qmqryStock->Open();
        LocateRecord(*qmqryStock, QStringLiteral("VC_INTER_CODE"), {interCode});
        openDetail();
        LocateRecord(*qmqryDetail, QStringLiteral("L_PAY_DATE"), {day});
        loadFocused();
    } catch (const std::exception& error) {
        WriteNonEmptyLog(QStringLiteral("error!") + errorMessage(error));
        ShowWarningBox(QStringLiteral("增加兑付本金比例出错！"));
    }
    lockInputs(true);
    m_mode = mdIdle;
}

void TTfrmFaceValueRate::modify() {
    if (!amountsAccepted() || !qmdtpEndDateValidate()) {
        return;
    }
    const QString interCode = detailField("VC_INTER_CODE");
    const QString day = detailField("L_PAY_DATE");
    const QString before =
        entryText(detailField("VC_REPORT_CODE") + u'<' + detailField("VC_STOCK_NAME") + u'>', day,
                  detailField("EN_PAY_RATIO"), detailField("EN_PAY_AMOUNT"), detailField("L_END_DATE"));
    const QString after = typedText();
    try {
        ExecuteSQLCmd(QStringLiteral("begin update tbondpayratio set en_pay_ratio = ") +
                      PercentToFraction(qmedtRatio->GetAsString()) + QStringLiteral(", en_pay_amount = ") +
                      amountLiteral() + QStringLiteral(", l_end_date = ") + endDateLiteral() +
                      QStringLiteral(" where vc_inter_code = ") + QuotedStr(interCode) +
                      QStringLiteral(" and l_pay_date = ") + QString::number(day.toInt()) +
                      QStringLiteral("; commit; exception when others then rollback; raise; end;"));
        WriteOperateLog(5, QStringLiteral("修改债券兑付信息"),
                        QStringLiteral("修改修改债券兑付参数:<修改前>") + before + QStringLiteral(";<修改后>:") +
                            after);
        openDetail();
        LocateRecord(*qmqryDetail, QStringLiteral("L_PAY_DATE"), {day});
    } catch (const std::exception& error) {
        WriteNonEmptyLog(QStringLiteral("error!") + errorMessage(error));
        ShowWarningBox(QStringLiteral("修改债券兑付信息参数失败！"));
    }
    m_mode = mdIdle;
    lockInputs(true);
}

void TTfrmFaceValueRate::qmbitBtnDeleteClick() {
    if (qmqryDetail->IsEmpty()) {
        ShowInfoBox(QStringLiteral("请您选择要删除的记录"));
        return;
    }
    const QString stock = detailField("VC_REPORT_CODE") + u'<' + detailField("VC_STOCK_NAME") + u'>';
    const QString day = qmIntToDate(detailField("L_PAY_DATE").toInt(), QStringLiteral("-"));
    if (!AskYesNo(1, QStringLiteral("您确定要删除证券代码为") + stock + QStringLiteral("\n兑付本金日期为") + day +
                         QStringLiteral("这条记录吗?"))) {
        return;
    }
    try {
        ExecuteSQLCmd(QStringLiteral("delete from tbondpayratio where vc_inter_code = ") +
                      QuotedStr(detailField("VC_INTER_CODE")) + QStringLiteral(" and l_pay_date = ") +
                      QString::number(detailField("L_PAY_DATE").toInt()));
    } catch (const std::exception& error) {
        WriteNonEmptyLog(QStringLiteral("error!") + errorMessage(error));
        ShowWarningBox(QStringLiteral("删除债券兑付信息失败！"));
        return;
    }
    WriteOperateLog(5, QStringLiteral("删除兑付本金比例"),
                    QStringLiteral("删除兑付本金比例参数:证券代码:") + stock + QStringLiteral("兑付本金日期:") + day +
                        QStringLiteral(";兑付本金比例:") + detailField("EN_PAY_RATIO") + u'%');
    openDetail();
    if (qmqryDetail->IsEmpty()) {
        qmqryStock->Close();
        qmqryStock->Open();
        dxdbgrdStockChangeNode();
    }
}

void TTfrmFaceValueRate::qmbitBtnImportFaceValueClick() {
    qmbitBtnImportFaceValue->setEnabled(false);
    // The lists are read again whether or not the import ran.
    RunBondImport(m_parser, QStringLiteral("TFaceValueRatioInfoImport"), this, QStringLiteral("债券兑付信息导入出错:"));
    qmqryStock->Close();
    qmqryStock->Open();
    dxdbgrdStockChangeNode();
    qmbitBtnImportFaceValue->setEnabled(true);
}
