// The operator dialog's creation, its set-up by the entry routine, loading an operator and showing.
#include <memory>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "admin/operators/dialog/u_UserModify.h"
#include "common/comm/qmComm.h"
#include "common/messaging/qmMsgClient.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/form/ControlSort.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"
#include "platform/memtable/Tabmem.h"

namespace {

const char* const kLabelClasses = "tlabel,tbutton,tpanel,tstatictext,TSpeedButton";
constexpr int kGeneralWidth = 1000;

QStringList comboItems(int dictionary) {
    QStringList items;
    const QString sql = QStringLiteral("select c_lemma_item,vc_item_name ") +
                        QStringLiteral("from tdictionary where l_dictionary_no=") + QString::number(dictionary) +
                        QStringLiteral(" and c_lemma_item<>'!' order by c_lemma_item");
    for (const auto& [code, name] : SelectPairs(sql))
        items.append(code + u'|' + name);
    return items;
}

QString departmentSelect(const QString& org) {
    if (org.isEmpty())
        return QStringLiteral("select a.l_dept_id,a.vc_dept_shortname from tdepartmentinfo a where a.c_status = '1' "
                              "order by a.l_dept_id");
    return QStringLiteral("select a.l_dept_id,a.vc_dept_shortname from tdepartmentinfo a where a.c_status = '1' and "
                          "a.l_org_id=") +
           QString::number(org.toInt()) + QStringLiteral(" order by a.l_dept_id");
}

void setSource(TfmListFrame* picker, const QString& sql) {
    picker->SetDataSource([sql] { return SelectPairs(sql); });
    picker->Refresh();
}

void setRowTag(QWidget* control, int tag) {
    if (TQmControl* typed = qmControl(control))
        typed->setTag(tag);
    else
        control->setProperty("Tag", tag);
}

/// The row items of the general tab in their layout order: caption label and control share a Tag.
struct TGeneralRow {
    const char* caption;
    QWidget* control;
};

} // namespace

QString TFrmUserModify::orgPicked() const {
    return fmdctnryorg_id->GetValue();
}

bool TFrmUserModify::siteWithOrgCodes() const {
    const QString site = GetSysParameter(61022, "0");
    return site == u"7" || site == u"9";
}

bool TFrmUserModify::userTypeShown() const {
    return GetSysParameter(61022, "0") == u"7" || GetSysParameter(61228, false);
}

bool TFrmUserModify::restrictedOrg() const {
    return GetSysParameter(61021, false) && FLoginOrg != u"0";
}

void TFrmUserModify::fillDepartments(const QString& org) {
    setSource(fmdctnrydept, departmentSelect(org));
}

void TFrmUserModify::createMessageRightForm(const QString& operatorNo) {
    delete m_msgRightForm;
    m_msgRightForm = MessageRight(operatorNo);
    if (!m_msgRightForm)
        return;
    if (!tsMsgRightSet->layout())
        new QVBoxLayout(tsMsgRightSet);
    m_msgRightForm->setParent(tsMsgRightSet);
    tsMsgRightSet->layout()->addWidget(m_msgRightForm);
    m_msgRightForm->show();
}

void TFrmUserModify::FormCreate() {
    m_companyWord = GetSysParameter(61022, "0") == u"9" ? QStringLiteral("营业部") : QStringLiteral("公司");
    createMessageRightForm(QStringLiteral("0"));
    qmcbopass->SetItems(comboItems(10033));
    qmcbokind->SetItems(comboItems(10032));
    cboConnectType->SetItems({QStringLiteral("1|长连接"), QStringLiteral("2|短连接")}, 1);
    fmDicstktype->SetValue(QStringLiteral("0"));
    fmdicLoginType->SetValue(QStringLiteral("0"));
    fmdctnryMANAGE_RIGHT->SetDataSource([] {
        return SelectPairs(QStringLiteral("select  distinct c_stock_type, t.vc_stocktype_name from tstocktype t "
                                          "order by c_stock_type"));
    });
    fmtransactor->SetDataSource([] {
        return SelectPairs(QStringLiteral("select l_operator_no, vc_operator_name from toperator where "
                                          "c_operator_status = '1' and l_operator_no > 0 order by l_operator_no"));
    });
    FLoginOrg = QString::number(OperatorA(GetLoginOperNo().toInt()).l_org_id);
    const bool isolation = GetSysParameter(61021, false);
    if (restrictedOrg()) {
        setSource(fmdctnryorg_id, QStringLiteral(" select a.l_org_id,a.vc_org_shortname from torganizationinfo a  "
                                                 "where a.c_status = '1' and l_org_id in (") +
                                      QString::number(FLoginOrg.toInt()) + QStringLiteral(") order by a.l_org_id "));
        fmdctnryorg_id->SetValue(FLoginOrg);
    } else {
        setSource(fmdctnryorg_id, QStringLiteral(" select a.l_org_id,a.vc_org_shortname from torganizationinfo a  "
                                                 "where a.c_status = '1' order by a.l_org_id "));
    }
    if (GetSysParameter(61068, "0") == u"0")
        fmdctnrydept->hide();
    if (!isolation) {
        fmdctnryorg_id->hide();
        fmdctnryorg_id->SetValue(QStringLiteral("0"));
    }
    fillDepartments(QString());
    if (GetSysParameter(60868, "0") == u"1") {
        fmdicLoginType->hide();
        edtDomain->hide();
    }
    if (GetSysParameter(60301, "0") == u"0")
        edtTellerCode->hide();
    if (GetSysParameter(61054, "0") == u"1")
        fmDicCombiRights->hide();
    dtpvalidity->SetDateTime(GetServerDateTime());
    dtpvalidity->SetChecked(false);
    if (siteWithOrgCodes())
        fmdicc_CARightAddbyF->SetCaption(QStringLiteral("新增单元时权限 \r按照@JJ@权限赋值:"));
    if (GetSysParameter(61159, 0) == 1)
        qmedtoperid->setEnabled(false);
    setSource(fmdicConnectOrg,
              QStringLiteral("select a.l_mould_id,a.vc_mould_name from tconnectmould a order by a.l_mould_id"));
    if (isolation)
        fmdicConnectOrg->hide();
    if (siteWithOrgCodes())
        fmdicLoginType->hide();
    if (GetSysParameter(61159, 0) == 1 && !GetSysParameter(40103, false) && !GetSysParameter(55009, false))
        pg_user->setTabVisible(pg_user->indexOf(TabSheet4), false);
}

void TFrmUserModify::layOutGeneral() {
    QList<TGeneralRow> rows = {{"操作员代码:", qmedtoperid},
                               {"操作员姓名:", qmedtopername},
                               {"密码限制类型:", qmcbopass},
                               {"密码最小长度:", edtPassMinLen},
                               {"密码有效期:", qmedtdays},
                               {nullptr, qmchkflag},
                               {"证件类别:", qmcbokind},
                               {"证件号码:", qmedtcode},
                               {"联系电话:", qmedtphone},
                               {"联系地址:", qmedtaddress},
                               {"邮件地址:", qmedtemail},
                               {"传  真:", edtFax},
                               {"签章文件名:", edtTransStamp},
                               {"预留签章文件名:", edtPreStamp},
                               {"操作员编号:", edtOpNo},
                               {nullptr, fmdctnryorg_id},
                               {nullptr, fmdctnrydept},
                               {nullptr, fmDicBusiClass},
                               {nullptr, fmdctnryMANAGE_RIGHT},
                               {nullptr, fmDicstktype},
                               {nullptr, fmdicLoginType},
                               {"域用户名:", edtDomain},
                               {"应用服务器连接方式:", cboConnectType},
                               {"开基经办有效日期:", dtpvalidity},
                               {nullptr, fmtransactor},
                               {"柜员号:", edtTellerCode},
                               {nullptr, fmDicFundRights},
                               {nullptr, fmDicCombiRights},
                               {nullptr, fmdicc_CARightAddbyF},
                               {nullptr, fmDicAddStockpoolRights},
                               {nullptr, fmDicAddStockpoolType},
                               {nullptr, dicUserType},
                               {nullptr, fmdicConnectOrg},
                               {nullptr, dicPosition},
                               {nullptr, qmchkRef_shm},
                               {nullptr, ckAllowStationMSG},
                               {nullptr, lbl4}};
    if (siteWithOrgCodes()) {
        rows.move(15, 0);
        rows.move(15, 1);
    } else if (GetSysParameter(61159, 0) == 1) {
        rows.move(14, 1);
        rows.move(16, 2);
    }
    int tag = 0;
    for (const TGeneralRow& row : rows) {
        ++tag;
        if (row.control->isHidden())
            continue;
        if (row.caption) {
            auto* caption = new QLabel(QString::fromUtf8(row.caption), Panel3);
            caption->setObjectName(QStringLiteral("lbl") + row.control->objectName());
            caption->adjustSize();
            // The layout tells the label in front from those behind by where they stand before it.
            caption->move(0, 0);
            setRowTag(caption, tag);
        }
        row.control->setFixedWidth(row.caption ? 180 : 300);
        row.control->move(200, 0);
        setRowTag(row.control, tag);
        if (row.control == edtTransStamp || row.control == edtPreStamp) {
            QPushButton* file = row.control == edtTransStamp ? btnFile1 : btnFile2;
            file->setFixedWidth(24);
            file->move(400, 0);
            setRowTag(file, tag);
        }
        if (row.control == qmedtdays) {
            auto* unit = new QLabel(QStringLiteral("天"), Panel3);
            unit->adjustSize();
            unit->move(400, 0);
            setRowTag(unit, tag);
        }
    }
    Panel3->setMinimumWidth(kGeneralWidth);
    Panel3->resize(kGeneralWidth, Panel3->height());
    SortControls(Panel3, 2, 30, 2, 8, 20, QString::fromLatin1(kLabelClasses));
}
