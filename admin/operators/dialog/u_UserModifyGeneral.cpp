// The operator dialog's general tab handlers: the organisation change, login numbers, the default fund rights
// and the stamp files.
#include <exception>
#include <memory>

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>

#include "admin/operators/dialog/OperatorRecordSQL.h"
#include "admin/operators/dialog/u_UserModify.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"

namespace {

const char* const kStampFilter =
    "JPEG文件 *.jpg|*.jpg|BMP文件 *.bmp|*.bmp|PNG文件 *.png|*.png|GIF文件 *.gif|*.gif|全部 *.*|*.*";

/// The ','-separated items of an organisation's permission column; empty: everything is permitted.
QStringList permittedItems(TQMQuery& row, const char* column) {
    if (row.IsEmpty())
        return {};
    QStringList items = row.FieldByName(QString::fromLatin1(column))->AsString().split(u',', Qt::SkipEmptyParts);
    for (QString& item : items)
        item = item.trimmed();
    return items;
}

} // namespace

void TFrmUserModify::connectGeneralHandlers() {
    fmDicFundRights->setOnChange(reported([this] { fmDicFundRightsChange(); }));
    fmdctnryorg_id->setOnChange(reported([this] {
        if (!m_settingUp)
            OrgChanged(true);
    }));
    connect(btnFile1, &QPushButton::clicked, this, reported([this] { chooseStamp(edtTransStamp); }));
    connect(btnFile2, &QPushButton::clicked, this, reported([this] { chooseStamp(edtPreStamp); }));
    connect(qmedtphone, &QLineEdit::textEdited, this, [this](const QString& text) {
        QString digits = text;
        digits.remove(QRegularExpression(QStringLiteral("[A-Za-z]")));
        if (digits != text)
            qmedtphone->setText(digits);
    });
    connect(qmedtoperid, &QLineEdit::editingFinished, this, [this] {
        if (!siteWithOrgCodes() && edtOpNo->text().isEmpty())
            edtOpNo->setText(qmedtoperid->text());
    });
}

QString TFrmUserModify::GenerateOperatorNo() {
    const QString org = orgPicked();
    try {
        const QString prefix = LoginNumberPrefix(ExecuteSQL(OrgCodeSelect(org.toInt())).toString().trimmed());
        if (org.isEmpty()) {
            ShowInfoBox(QStringLiteral("请先选择") + m_companyWord + QStringLiteral("！"));
            return {};
        }
        const QString next = NextLoginNumber(prefix, ExecuteSQL(MaxLoginSequenceSelect(org.toInt())));
        if (next.isEmpty()) {
            ShowInfoBox(QStringLiteral("操作员达到上限，请维护未使用的操作员编号！\r\n操作员编号格式：前4位为") +
                        m_companyWord + QStringLiteral("代码，后4位为数字；操作员编号不允许重复!"));
        }
        return next;
    } catch (const std::exception&) {
        ShowInfoBox(QStringLiteral("查询最大操作员编号vc_operator_no出错！"));
        return {};
    }
}

void TFrmUserModify::ApplyOrganisation(const QString& org) {
    const QString id = QString::number(org.toInt());
    const bool head = id == u"0";
    if (GetSysParameter(61021, false)) {
        limitToOrganisation(id.toInt());
        if (head) {
            FMenuItemSource = QStringLiteral(" (select * from TMENUITEM where c_menuBeLong in ('1','2')) ");
            FMenuRightSource = QStringLiteral(" (select * from tmenurights where c_menuBeLong in ('1','2')) ");
        } else {
            FMenuItemSource = QStringLiteral(" (select t.* from TMENUITEM t, torgmenurights k where k.l_org_id=") + id +
                              QStringLiteral(" and k.VC_MENU_NO=t.VC_MENU_NO and t.c_menuBeLong in ('0','2'))");
            FMenuRightSource =
                QStringLiteral("(select t.* from tmenurights t , torgmenurights k where k.vc_menu_no=t.vc_menu_no and "
                               "instr(k.vc_menu_rights, t.c_rights_id)>0 and k.l_org_id= ") +
                id + QStringLiteral(" and t.c_menuBeLong in ('0','2') )");
        }
    } else if (!GetSysParameter(60673, false)) {
        return;
    }
    FFundSource = head ? QStringLiteral(" tfundinfo ")
                       : QStringLiteral("( select f.*  from tfundinfo f where f.l_org_id =") + id + u')';
}

void TFrmUserModify::limitToOrganisation(int org) {
    const std::unique_ptr<TQMQuery> row = ExecuteSQLQuery(
        QStringLiteral("select vc_busin_classes, vc_stocktype_right from torganizationinfo where l_org_id = ") +
        QString::number(org));
    const QStringList classes = permittedItems(*row, "vc_busin_classes");
    const QStringList types = permittedItems(*row, "vc_stocktype_right");
    QStringList excluded;
    if (!classes.isEmpty()) {
        for (const auto& [code, name] :
             SelectPairs(QStringLiteral("select c_lemma_item, vc_item_name from tdictionary "
                                        "where l_dictionary_no = 40396 and c_lemma_item <> '!'"))) {
            if (!classes.contains(code))
                excluded.append(code);
        }
    }
    fmDicBusiClass->SetExcludeItems(excluded.join(u','));
    fmDicBusiClass->Refresh();
    fmdctnryMANAGE_RIGHT->SetDataSource([types] {
        QList<QPair<QString, QString>> kept;
        for (const auto& pair : SelectPairs(QStringLiteral("select  distinct c_stock_type, t.vc_stocktype_name from "
                                                           "tstocktype t order by c_stock_type"))) {
            if (types.isEmpty() || types.contains(pair.first))
                kept.append(pair);
        }
        return kept;
    });
    fmdctnryMANAGE_RIGHT->Refresh();
}

void TFrmUserModify::OrgChanged(bool fromChangeEvent) {
    const QString org = orgPicked();
    if (GetSysParameter(61021, false) && !org.isEmpty() && org != FCurOrg) {
        if (!m_lastOrg.isEmpty() &&
            !AskYesNo(1, m_companyWord + QStringLiteral("改变之后功能菜单、以及一些受") + m_companyWord +
                             QStringLiteral("控制的权限都需要重新设置，继续吗？"))) {
            fmdctnryorg_id->SetValue(FCurOrg);
            return;
        }
        FOrgChanged = true;
        if (!restrictedOrg())
            FReloadRoles = true;
        FCurOrg = m_lastOrg = org;
        FFundsLoaded = FMenusLoaded = FStockPoolLoaded = FRolesLoaded = FStationsLoaded = false;
        clb_role->clear();
        ApplyOrganisation(org);
    }
    m_lastOrg = org;
    if (!org.isEmpty())
        fillDepartments(org);
    if (GetSysParameter(61068, "0") == u"0") {
        const QStringList departments = fmdctnrydept->Items();
        fmdctnrydept->SetValue(departments.isEmpty() ? QString() : departments.first().section(u'|', 0, 0));
    } else if (fromChangeEvent) {
        fmdctnrydept->SetValue(m_deptAsLoaded);
    }
    if (siteWithOrgCodes() && !org.isEmpty() && m_generatedNumbers) {
        edtOpNo->setText(GenerateOperatorNo());
        if (!m_isAdd && org == FOldOrg)
            edtOpNo->setText(m_asLoaded.value(QStringLiteral("opno")));
        if (m_isAdd)
            qmedtoperid->setText(edtOpNo->text());
    }
}

void TFrmUserModify::fmDicFundRightsChange() {
    const QString result = FundRightsAfterChange(m_fundRightsBefore, fmDicFundRights->GetValue());
    fmDicFundRights->SetValue(result);
    m_fundRightsBefore = result;
}

void TFrmUserModify::chooseStamp(TQmEdit* target) {
    const QString folder = QFileInfo(target->text()).absolutePath();
    const QString start = !target->text().isEmpty() && QDir(folder).exists() ? folder : QString();
    QString filter = QString::fromUtf8(kStampFilter);
    const QString chosen = mavu::host::UiDriver::instance().openFileName(this, QString(), start,
                                                                         filter.replace(u'|', QStringLiteral(";;")));
    if (!chosen.isEmpty())
        target->setText(chosen);
}

void TFrmUserModify::BtnCancelClick() {
    FStopLoading = true;
    delete m_msgRightForm;
    reject();
}
