#include "basedata/derivatives/margins/BrokerFilePathEdit.h"

#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>

#include "basedata/derivatives/DerivativeLists.h"
#include "basedata/derivatives/margins/ExcelModelSet.h"
#include "common/comm/qmComm.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/PickerLists.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/QmSearchCombox.h"
#include "platform/host/UiDriver.h"

namespace {

/// The fields of the client margin file, in the order its mapping lists them.
const QStringList kClientMarginFields = {QStringLiteral("品种代码"),         QStringLiteral("客户基本保证金"),
                                         QStringLiteral("客户维持保证金"),   QStringLiteral("交易所基本保证金"),
                                         QStringLiteral("交易所维持保证金"), QStringLiteral("上调比例")};

QString brokerListSQL() {
    return QStringLiteral(
               "select distinct  VC_BROKER_NO, VC_BROKER_NAME from  TBROKER a where (a.vc_sign_funds = "
               "'-1' or exists (select c.l_fund_id from topfundright c where ( "
               "instr(','||a.vc_sign_funds||',',','||to_char(c.l_fund_id)||',' )<>0 and c.l_operator_no = ") +
           GetLoginOperNo() + QStringLiteral(")))") + QStringLiteral("and  a.VC_COUNTRY_NO<>'CN' and a.c_type = '2'");
}

QString fundListSQL() {
    return QStringLiteral("select -1,'所有基金' from dual union select a.l_fund_id,a.vc_fund_name from tfundinfo a, "
                          "topfundright b  where a.l_fund_id = b.l_fund_id  and b.l_operator_no = ") +
           GetLoginOperNo() + QStringLiteral(" and instr(b.vc_rights,'2')>0 ") +
           QStringLiteral(" and a.c_fund_status not in('4','5','6') ") +
           QStringLiteral(" and a.c_market_type in('2','3') ") +
           QStringLiteral(
               " and a.l_fund_id in (select distinct c.l_fund_id from tasset c where c.c_credit_asset = 'A')");
}

} // namespace

TBrokerFilePathEditForm::TBrokerFilePathEditForm(QWidget* owner)
    : TfrmBaseMgntOptTemplate(owner), fmFileType(NewBoundControl<TfmDictionary>(pnlCtl, "fmFileType", "C_FILE_TYPE")),
      fmBroker(NewBoundControl<TfmDictionary>(pnlCtl, "fmBroker", "VC_BROKER")),
      cmbBrokerIds(NewBoundControl<TQmListCombox>(pnlCtl, "cmbBrokerIds", "VC_BROKERIDS")),
      fmFunds(NewBoundControl<TfmListFrame>(pnlCtl, "fmFunds", "VC_FUNDIDS")),
      edtImportPath(NewBoundControl<TQmEdit>(pnlCtl, "edtImportPath", "VC_IMPORT_PATH")),
      btnImportPath(new QPushButton(QStringLiteral("..."), pnlCtl)),
      cmbUseFlag(NewBoundControl<TQmComboBox>(pnlCtl, "cmbUseFlag", "C_USE_FLAG")),
      cmbUpMargin(NewBoundControl<TQmComboBox>(pnlCtl, "cmbUpMargin", "C_UP_MARGIN")),
      edtRemark(NewBoundControl<TQmEdit>(pnlCtl, "edtRemark", "VC_REMARK")),
      edtOrgId(NewBoundControl<TQmEdit>(pnlCtl, "edtOrgId", "L_ORG_ID")),
      edtInterfaceType(NewBoundControl<TQmEdit>(pnlCtl, "edtInterfaceType", "c_interface_type")),
      edtOutputPath(NewBoundControl<TQmEdit>(pnlCtl, "edtOutputPath", "VC_OUTPUT_PATH")),
      btnImportSet(new QPushButton(QStringLiteral("导入设置"), pnlCtl)) {
    setObjectName(QStringLiteral("BrokerFilePathEditForm"));
    btnImportPath->setObjectName(QStringLiteral("btnImportPath"));
    btnImportSet->setObjectName(QStringLiteral("btnImportSet"));
    fmFileType->SetDictionaryNo(60377);
    fmBroker->SetDictionaryNo(61060);
    cmbBrokerIds->SetDataSource([] { return SelectPairs(brokerListSQL()); });
    fmFunds->SetMultiSelect(true);
    fmFunds->SetDataSource([] { return SelectPairs(fundListSQL()); });
    fmFunds->setOnChange([this] { fmFundsChange(); });
    edtImportPath->SetMaxLength(300);
    edtImportPath->setToolTip(QStringLiteral("完整文件夹+文件名，支持通配符：") + u'\n' +
                              QStringLiteral("YYYYMMDD、YYYY.MM.DD、YYYY-MM-DD(系统日期)") + u'\n');
    cmbUseFlag->SetItems({QStringLiteral("0|不启用"), QStringLiteral("1|启用")});
    cmbUpMargin->SetItems({QStringLiteral("0|是"), QStringLiteral("1|否")});
    cmbUpMargin->setOnChange([this] { cmbUpMarginChange(); });
    edtRemark->SetMaxLength(128);
    edtOrgId->setEnabled(false);
    for (TQmControl* required : std::initializer_list<TQmControl*>{fmFileType, fmBroker, cmbBrokerIds, edtImportPath}) {
        required->setAllowEmpty(false);
    }
    connect(btnImportPath, &QPushButton::clicked, this, &TBrokerFilePathEditForm::btnImportPathClick);
    connect(btnImportSet, &QPushButton::clicked, this, reported([this] { btnImportSetClick(); }));
    buildLayout();
}

void TBrokerFilePathEditForm::buildLayout() {
    edtInterfaceType->hide();
    edtOutputPath->hide();
    auto* path = new QHBoxLayout;
    path->addWidget(edtImportPath, 1);
    path->addWidget(btnImportPath);
    auto* layout = new QFormLayout(pnlCtl);
    layout->addRow(QStringLiteral("文件类型:"), fmFileType);
    layout->addRow(QStringLiteral("接口类型:"), fmBroker);
    layout->addRow(QStringLiteral("券商编号:"), cmbBrokerIds);
    layout->addRow(QStringLiteral("适用基金序号:"), fmFunds);
    layout->addRow(QStringLiteral("导入文件路径:"), path);
    layout->addRow(QStringLiteral("启用状态:"), cmbUseFlag);
    layout->addRow(QStringLiteral("按上调比例计算:"), cmbUpMargin);
    layout->addRow(QStringLiteral("备注:"), edtRemark);
    layout->addRow(QStringLiteral("所属公司:"), edtOrgId);
    layout->addRow(QString(), btnImportSet);
}

void TBrokerFilePathEditForm::DoFormInit() {
    for (TfmListFrame* picker : std::initializer_list<TfmListFrame*>{fmFileType, fmBroker, fmFunds}) {
        picker->Refresh();
    }
    cmbBrokerIds->Refresh();
    // The window keeps base-data files only; the stored raise-ratio choice is read by this type while the entry
    // loads, before its own column reaches the hidden edit.
    edtInterfaceType->SetAsString(QStringLiteral("2"));
}

void TBrokerFilePathEditForm::DoAddInit() {
    ChooseItem(fmFileType, 0);
    ChooseItem(fmBroker, 0);
    edtOrgId->SetAsString(GetLoginOrgID());
    edtInterfaceType->SetAsString(QStringLiteral("2"));
    edtOutputPath->SetAsString(QStringLiteral("C:\\"));
}

QString TBrokerFilePathEditForm::storedUpMargin() const {
    return ExecuteSQL(QStringLiteral("select t.c_up_margin from tmavubrokerfilepath t where t.c_file_type = ") +
                      QuotedStr(fmFileType->GetValue()) + QStringLiteral(" and  t.vc_broker = ") +
                      QuotedStr(fmBroker->GetValue()) + QStringLiteral(" and t.c_interface_type=") +
                      QuotedStr(edtInterfaceType->GetAsString()))
        .toString();
}

void TBrokerFilePathEditForm::btnOkClick(QObject* sender) {
    if (cmbUseFlag->GetAsString().isEmpty()) {
        ShowInfoBox(QStringLiteral("启用状态不能为空!"));
        SafeSetFocus(cmbUseFlag);
        return;
    }
    if (cmbUpMargin->GetAsString().isEmpty()) {
        ShowInfoBox(QStringLiteral("按上调比例计算不能为空!"));
        SafeSetFocus(cmbUpMargin);
        return;
    }
    if (storedUpMargin() != cmbUpMargin->GetAsString() && !AskYesNo(1, QStringLiteral("导入设置是否已设置完成！"))) {
        return;
    }
    if (fmBroker->GetValue().isEmpty()) {
        ShowInfoBox(QStringLiteral("券商类型不能为空!"));
        SafeSetFocus(fmBroker);
        return;
    }
    TfrmBaseMgntOptTemplate::btnOkClick(sender);
}

QString TBrokerFilePathEditForm::lastUpdateStatement() const {
    return QStringLiteral("update TMAVUBROKERFILEPATH set D_LASTUPDATE = ") +
           QuotedStr(QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"))) +
           QStringLiteral(" where C_FILE_TYPE = ") + QuotedStr(fmFileType->GetValue()) +
           QStringLiteral(" and VC_BROKER = ") + QuotedStr(fmBroker->GetValue()) + u';';
}

QString TBrokerFilePathEditForm::GetAddExtraSQL() {
    return lastUpdateStatement();
}

QString TBrokerFilePathEditForm::GetModifyExtraSQL() {
    return lastUpdateStatement();
}

void TBrokerFilePathEditForm::cmbUpMarginChange() {
    if (storedUpMargin() != cmbUpMargin->GetAsString()) {
        ShowInfoBox(QStringLiteral("请重新配置导入设置！"));
        SafeSetFocus(btnImportSet);
    }
}

void TBrokerFilePathEditForm::fmFundsChange() {
    const QStringList funds = fmFunds->GetValue().split(u',', Qt::SkipEmptyParts);
    if (funds.size() > 1 && funds.contains(QStringLiteral("-1"))) {
        ShowInfoBox(QStringLiteral("基金-1和其他基金不能同时选择！"));
        fmFunds->SetValue(QStringLiteral("-1"));
    }
}

void TBrokerFilePathEditForm::btnImportSetClick() {
    if (fmFileType->GetValue() != u"1") {
        return;
    }
    ShowExcelModelSet(QStringLiteral("1"), fmBroker->GetValue(), QStringLiteral("客户保证金文件"),
                      edtInterfaceType->GetAsString().trimmed(), kClientMarginFields, QStringLiteral("客户保证金文件"));
}

void TBrokerFilePathEditForm::btnImportPathClick() {
    const QString chosen = mavu::host::UiDriver::instance().openFileName(
        this, QString(), edtImportPath->GetAsString(), QStringLiteral("所有文件(*.*);;文本文件（*.txt）(*.txt)"));
    if (!chosen.isEmpty()) {
        edtImportPath->SetAsString(chosen);
    }
}
