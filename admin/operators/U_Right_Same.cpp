#include "admin/operators/U_Right_Same.h"

#include <exception>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "admin/operators/common/u_UserCheck.h"
#include "common/comm/SharedHelpers.h"
#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/messaging/qmMsgClient.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"
#include "platform/memtable/Tabmem.h"

namespace {

constexpr int kYesDefault = 1;

QCheckBox* category(QWidget* owner, const char* name, const QString& caption) {
    auto* box = new QCheckBox(caption, owner);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(true);
    return box;
}

TfmListFrame* operatorPicker(QWidget* owner, const char* name, const char* caption, bool several) {
    auto* picker = new TfmListFrame(owner);
    picker->setObjectName(QString::fromLatin1(name));
    picker->SetCaption(QString::fromUtf8(caption));
    picker->SetMultiSelect(several);
    return picker;
}

/// The active operators, of one organisation when `org` is not empty.
void offerOperators(TfmListFrame* picker, const QString& org) {
    // An organisation of "0" is not empty and so still filters, giving `l_org_id= 0`; only an
    // empty string drops the condition.
    const QString sql = QStringLiteral("select l_operator_no, vc_operator_name from toperator where 1=1") +
                        (org.isEmpty() ? QString() : QStringLiteral(" and l_org_id= ") + QString::number(org.toInt())) +
                        QStringLiteral(" and C_OPERATOR_STATUS = '1' order by l_operator_no");
    picker->SetDataSource([sql] { return SelectPairs(sql); });
    picker->Refresh();
}

// Empty when the operator has no row or no organisation; offerOperators() reads that as no
// organisation condition.
QString orgOf(int op) {
    return ExecuteSQL(QStringLiteral("select  to_char( l_org_id )  from toperator where l_operator_no=") +
                      QString::number(op))
        .toString()
        .trimmed();
}

} // namespace

TFrmRightSame::TFrmRightSame(QWidget* owner)
    : TQMForm(owner), fmprtrSrc(operatorPicker(this, "fmprtrSrc", "模板操作员:", false)),
      fmprtrDes(operatorPicker(this, "fmprtrDes", "目标操作员:", true)),
      ckbMenu(category(this, "ckbMenu", QStringLiteral("菜单权限"))),
      ckbRole(category(this, "ckbRole", QStringLiteral("角色权限"))),
      ckbStation(category(this, "ckbStation", QStringLiteral("登录站点权限"))),
      ckbTime(category(this, "ckbTime", QStringLiteral("使用时间权限"))),
      ckbFundCombi(category(this, "ckbFundCombi",
                            GetSysParameter(60077, "基金") + GetSysParameter(61057, "组合") + QStringLiteral("权限"))),
      ckbStockPool(category(this, "ckbStockPool", QStringLiteral("股票池权限"))),
      ckbMsg(category(this, "ckbMsg", QStringLiteral("消息权限"))),
      chkAccountGroup(category(this, "chkAccountGroup", QStringLiteral("账户分组类型权限"))),
      chkOpBusi(category(this, "chkOpBusi", QStringLiteral("非投资类业务权限"))),
      qmbtnOk(new QPushButton(QStringLiteral("确定"), this)), btnQuick(new QPushButton(QStringLiteral("取消"), this)),
      pbProBar(new QProgressBar(this)) {
    setObjectName(QStringLiteral("FrmRightSame"));
    setWindowTitle(QStringLiteral("权限等同"));
    qmbtnOk->setObjectName(QStringLiteral("qmbtnOk"));
    btnQuick->setObjectName(QStringLiteral("btnQuick"));
    pbProBar->setObjectName(QStringLiteral("pbProBar"));
    auto* group = new QGroupBox(QStringLiteral("权限类别"), this);
    auto* boxes = new QGridLayout(group);
    int at = 0;
    // The boxes were created on the form and move into the group here, three to a row: index 4
    // (ckbFundCombi) lands in row 1, column 1.
    for (QCheckBox* box :
         {ckbMenu, ckbRole, ckbStation, ckbTime, ckbFundCombi, ckbStockPool, ckbMsg, chkAccountGroup, chkOpBusi}) {
        box->setParent(group);
        boxes->addWidget(box, at / 3, at % 3);
        ++at;
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(pbProBar, 1);
    buttons->addWidget(qmbtnOk);
    buttons->addWidget(btnQuick);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fmprtrSrc);
    layout->addWidget(fmprtrDes);
    layout->addWidget(group);
    layout->addStretch(1);
    layout->addLayout(buttons);
    for (TfmListFrame* picker : {fmprtrSrc, fmprtrDes})
        picker->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(qmbtnOk, &QPushButton::clicked, this, reported([this] { qmbtnOkClick(); }));
    connect(btnQuick, &QPushButton::clicked, this, &QDialog::reject);
    fmprtrSrc->setOnChange(reported([this] { fmprtrSrcChange(); }));
    FormCreate();
}

void TFrmRightSame::FormCreate() {
    // One of the three parameters is enough to limit the lists to the login operator's
    // organisation; with none set, loginOrg stays empty and both pickers offer all active
    // operators.
    const bool restricted =
        GetSysParameter(61021, false) || GetSysParameter(60673, false) || GetSysParameter(60480, false);
    const QString loginOrg = restricted ? orgOf(GetLoginOperNo().toInt()) : QString();
    // With parameter 61021 on, a login of organisation "0" may pick a template from anywhere, yet
    // its targets stay within organisation 0. A login of organisation 5 gets 5 in both lists.
    const bool headOffice = GetSysParameter(61021, false) && loginOrg == u"0";
    offerOperators(fmprtrSrc, headOffice ? QString() : loginOrg);
    offerOperators(fmprtrDes, loginOrg);
    pbProBar->setValue(0);
}

void TFrmRightSame::FormShow() {
    TQMForm::FormShow();
    fmprtrSrc->setFocus();
}

// Narrows the targets to the template's own organisation, whatever FormCreate() offered before. A
// cleared template leaves the target list as it is.
void TFrmRightSame::fmprtrSrcChange() {
    const QString templ = fmprtrSrc->GetValue().trimmed();
    if (!templ.isEmpty())
        offerOperators(fmprtrDes, orgOf(templ.toInt()));
}

std::vector<TRightCategory> TFrmRightSame::categories() const {
    std::vector<TRightCategory> ticked;
    // The position in this array is cast to TRightCategory, so the order must match the enum and
    // each value below rcCount needs a box; a missing one would be a null pointer in the loop.
    // With only ckbRole and ckbTime ticked the result holds the values 1 and 3.
    const QCheckBox* boxes[rcCount] = {ckbMenu,      ckbRole, ckbStation,      ckbTime,  ckbFundCombi,
                                       ckbStockPool, ckbMsg,  chkAccountGroup, chkOpBusi};
    for (int i = 0; i < rcCount; ++i) {
        if (boxes[i]->isChecked())
            ticked.push_back(TRightCategory(i));
    }
    return ticked;
}

// The checks stop at the first failure and the query comes last, so the database is asked only
// about a choice that is otherwise complete.
QString TFrmRightSame::refusal(const std::vector<int>& targets) {
    const QString templ = fmprtrSrc->GetValue().trimmed();
    if (categories().empty())
        return QStringLiteral("没有需要等同的权限类别!");
    if (templ.isEmpty()) {
        fmprtrSrc->setFocus();
        return QStringLiteral("请选择模板操作员");
    }
    if (targets.empty()) {
        fmprtrDes->setFocus();
        return QStringLiteral("请选择目标操作员");
    }
    // Compared as numbers, so a template value of "007" still matches target 7. The targets' old
    // rights are replaced, so the template must not be among them.
    if (std::find(targets.begin(), targets.end(), templ.toInt()) != targets.end())
        return QStringLiteral("目标操作员与模板操作员不能相同！");
    if (ExecuteSQL(QStringLiteral("select 1 from TOPERATOR where l_operator_no = ") + QString::number(templ.toInt()))
            .isNull())
        return QStringLiteral("模板操作员不存在！");
    return {};
}

void TFrmRightSame::qmbtnOkClick() {
    const QString templ = fmprtrSrc->GetValue().trimmed();
    const QString targetText = fmprtrDes->GetValue().trimmed();
    if (!ConfirmBySecondOperator(QStringLiteral("权限等同:模板操作员[") + templ + QStringLiteral("]目标操作员[") +
                                 targetText + u']'))
        return;
    const std::vector<int> targets = RightSameTargets(targetText);
    if (const QString reason = refusal(targets); !reason.isEmpty()) {
        ShowInfoBox(reason);
        return;
    }
    if (!AskYesNo(kYesDefault, QStringLiteral("系统将删除操作员<") + targetText +
                                   QStringLiteral(">勾选等同权限的原始权限！") + QStringLiteral("\r\n") +
                                   QStringLiteral("是否对操作员") + u'<' + targetText +
                                   QStringLiteral(">进行权限等同设置？")))
        return;
    copyRights(templ.toInt(), targets);
}

void TFrmRightSame::copyRights(int templ, const std::vector<int>& targets) {
    // The statements run as one batch, so the bar jumps from 0 to the number of targets once run()
    // returns instead of moving per target.
    pbProBar->setMaximum(int(targets.size()));
    pbProBar->setValue(0);
    // Declared outside the try block so that the handler can still log the statements it
    // collected.
    TRightsSavePipeline pipeline;
    try {
        // The targets' statements run as one transaction: a failure leaves every target as it was.
        pipeline.add(RightSameStep(templ, targets, categories(), GetLoginOperNo().toInt(),
                                   GetSysParameter(60388, false), GetSysParameter(60077, "基金")));
        pipeline.run(QStringLiteral("权限等同"));
        pbProBar->setValue(int(targets.size()));
    } catch (const std::exception&) {
        WriteNonEmptyLog(pipeline.statements());
        ShowWarningBox(QStringLiteral("操作员权限等同失败！"));
        return;
    }
    // Sent only after the save has succeeded, and only when message rights were among the copied
    // categories.
    if (ckbMsg->isChecked())
        SendSimpleMsg(QStringLiteral("rEsEt"));
    ShowInfoBox(QStringLiteral("操作员权限等同成功！"));
    accept();
}
