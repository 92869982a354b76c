// The operator dialog: its pages and controls, the entry routine and the set-up before showing.
#include "admin/operators/dialog/u_UserModify.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "admin/operators/dialog/StationFilterModel.h"
#include "common/comm/qmComm.h"
#include "common/messaging/qmMsgClient.h"
#include "common/z9/Z9Public.h"
#include "framework/form/ControlSort.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/host/UiDriver.h"
#include "platform/memtable/Tabmem.h"

namespace {

// The owner becomes the Qt parent and deletes the control. The length limits only what can be
// typed; a value range has to be set by the caller with SetMin and SetMax.
TQmEdit* edit(QWidget* owner, const char* name, int maxLength, EditKind kind = heString) {
    auto* control = new TQmEdit(owner);
    control->setObjectName(QString::fromLatin1(name));
    control->SetKind(kind);
    control->SetMaxLength(maxLength);
    return control;
}

// Works for a picker class that can be built from its parent alone and has SetCaption and
// SetMultiSelect. Captions are read as UTF-8 because they hold Chinese text; object names must
// stay within Latin-1.
template <class Picker> Picker* picker(QWidget* owner, const char* name, const char* caption, bool several = false) {
    auto* control = new Picker(owner);
    control->setObjectName(QString::fromLatin1(name));
    control->SetCaption(QString::fromUtf8(caption));
    control->SetMultiSelect(several);
    return control;
}

TfmDictionary* dictionary(QWidget* owner, const char* name, const char* caption, int number, bool several = false) {
    auto* control = picker<TfmDictionary>(owner, name, caption, several);
    control->SetDictionaryNo(number);
    return control;
}

// Items have the form "code|caption", such as "2|操作员代码" for fmdicLoginType.
TfmListFrame* fixedList(QWidget* owner, const char* name, const char* caption, const QStringList& items,
                        bool several = false) {
    auto* control = picker<TfmListFrame>(owner, name, caption, several);
    control->SetItems(items);
    return control;
}

QCheckBox* checkBox(QWidget* owner, const char* name, const char* caption) {
    auto* box = new QCheckBox(QString::fromUtf8(caption), owner);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QPushButton* button(QWidget* owner, const char* name, const char* caption) {
    auto* control = new QPushButton(QString::fromUtf8(caption), owner);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

QWidget* page(QTabWidget* pages, const char* name, const char* caption) {
    auto* sheet = new QWidget(pages);
    sheet->setObjectName(QString::fromLatin1(name));
    pages->addTab(sheet, QString::fromUtf8(caption));
    return sheet;
}

} // namespace

// Members are initialised in the order the class declares them, not in the order of this list.
// pg_user therefore has to be declared before the sheets, and TabSheet1 before Panel3, because
// their initialisers use them; the declaration order of the sheets also sets the order of the
// tabs. The body then builds the pages, connects the signals, runs FormCreate and attaches the
// remaining handlers.
TFrmUserModify::TFrmUserModify(QWidget* owner)
    : TQMForm(owner), pg_user(new QTabWidget(this)), TabSheet1(page(pg_user, "TabSheet1", " 用户资料 ")),
      TabSheet2(page(pg_user, "TabSheet2", " 功能菜单 ")), TabSheet3(page(pg_user, "TabSheet3", " 用户角色 ")),
      TabSheet4(page(pg_user, "TabSheet4", " 登录站点 ")), TabSheet5(page(pg_user, "TabSheet5", " 时间设置 ")),
      TabSheet6(page(pg_user, "TabSheet6", " 操作@JJ@ ")), TabSheet9(page(pg_user, "TabSheet9", "证券池权限")),
      tsMsgRightSet(page(pg_user, "tsMsgRightSet", " 消息权限 ")),
      tsOpGroup_right(page(pg_user, "tsOpGroup_right", "账户分组类型权限")),
      tsBusiRight(page(pg_user, "tsBusiRight", "非投资类业务权限")),
      tabInvestContractType(page(pg_user, "tabInvestContractType", "项目投资合同类型权限")),
      Panel3(new QWidget(TabSheet1)), qmbtnok(button(this, "qmbtnok", "确定")),
      BtnCancel(button(this, "BtnCancel", "取消")) {
    setObjectName(QStringLiteral("FrmUserModify"));
    setWindowTitle(QStringLiteral("操作员管理"));
    pg_user->setObjectName(QStringLiteral("pg_user"));
    Panel3->setObjectName(QStringLiteral("Panel3"));
    buildGeneralTab();
    buildRoleTab();
    buildStationTab();
    buildTimeTab();
    buildContractTab();
    buildMenuTab();
    buildFundTab();
    buildStockPoolTab();
    buildGroupTab();
    buildBusiTab();
    buildPopup();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(qmbtnok);
    buttons->addWidget(BtnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pg_user);
    layout->addLayout(buttons);
    // The handlers run inside reported or reportErrors; Qt does not support an exception leaving a
    // slot it has called.
    connect(qmbtnok, &QPushButton::clicked, this, reported([this] { qmbtnokClick(); }));
    connect(BtnCancel, &QPushButton::clicked, this, reported([this] { BtnCancelClick(); }));
    // QTabWidget emits currentChanged when its first page is added. Connected only here,
    // pg_userChange does not see that signal, which comes before the controls exist.
    connect(pg_user, &QTabWidget::currentChanged, this,
            [this](int index) { reportErrors([this, index] { pg_userChange(index); }); });
    // Values that FormCreate puts into the controls do not trigger handlers that
    // connectGeneralHandlers attaches after it; swapping the two calls would let those fire during
    // the set-up.
    FormCreate();
    connectGeneralHandlers();
    // Events of these five sheets pass through this form's eventFilter before the sheets handle
    // them.
    for (QWidget* sheet : {TabSheet2, TabSheet6, TabSheet9, tsOpGroup_right, tsBusiRight})
        sheet->installEventFilter(this);
}

TFrmUserModify::~TFrmUserModify() {
    // Deleting a null pointer does nothing. This body runs before the base class deletes the child
    // widgets, so if the message form is a child, it leaves the child list here and is not deleted
    // a second time.
    delete m_msgRightForm;
}

// Creates the controls of the first page as children of Panel3. Pickers such as fmdctnryorg_id,
// fmdctnrydept and fmtransactor get a caption but no items here, so their lists have to be filled
// before use.
void TFrmUserModify::buildGeneralTab() {
    QWidget* p = Panel3;
    // Length 8 together with the minimum of 1 leaves the numbers 1 to 99999999.
    qmedtoperid = edit(p, "qmedtoperid", 8, heInteger);
    qmedtoperid->SetMin(1);
    qmedtopername = edit(p, "qmedtopername", 16);
    qmcbopass = new TQmComboBox(p);
    qmcbopass->setObjectName(QStringLiteral("qmcbopass"));
    edtPassMinLen = edit(p, "edtPassMinLen", 2, heInteger);
    edtPassMinLen->SetMin(2);
    // Two digits would allow up to 99, so this explicit maximum is what holds the value at 16.
    edtPassMinLen->SetMax(16);
    qmedtdays = edit(p, "qmedtdays", 3, heInteger);
    qmedtdays->SetMin(0);
    qmedtdays->SetMax(999);
    qmchkflag = checkBox(p, "qmchkflag", "首次登录修改密码");
    // A child hidden explicitly stays hidden when the form is shown. The box still exists, so code
    // that reads or sets it has a valid pointer; cboConnectType and dicUserType are treated the
    // same way.
    qmchkflag->hide();
    qmcbokind = new TQmComboBox(p);
    qmcbokind->setObjectName(QStringLiteral("qmcbokind"));
    qmedtcode = edit(p, "qmedtcode", 18);
    qmedtphone = edit(p, "qmedtphone", 20);
    qmedtaddress = edit(p, "qmedtaddress", 60);
    qmedtemail = edit(p, "qmedtemail", 200);
    edtFax = edit(p, "edtFax", 32);
    edtTransStamp = edit(p, "edtTransStamp", 128);
    btnFile1 = button(p, "btnFile1", "...");
    edtPreStamp = edit(p, "edtPreStamp", 128);
    btnFile2 = button(p, "btnFile2", "...");
    edtOpNo = edit(p, "edtOpNo", 40);
    fmdctnryorg_id = picker<TfmListFrame>(p, "fmdctnryorg_id", "所属公司:");
    fmdctnrydept = picker<TfmListFrame>(p, "fmdctnrydept", "所属部门:");
    // An empty choice means unrestricted here and for fmdctnryMANAGE_RIGHT, whereas for the
    // default stock-pool pickers below it means no right. Code that reads these pickers must not
    // treat empty alike.
    fmDicBusiClass = dictionary(p, "fmDicBusiClass", "业务分类权限:", 40396, true);
    fmDicBusiClass->setToolTip(QStringLiteral("不选择代表有全部权限"));
    fmdctnryMANAGE_RIGHT = picker<TfmListFrame>(p, "fmdctnryMANAGE_RIGHT", "证券类别权限:", true);
    fmdctnryMANAGE_RIGHT->setToolTip(QStringLiteral("不选择代表有全部权限"));
    fmDicstktype = dictionary(p, "fmDicstktype", "证券代码类型:", 60020);
    // The text is cut at ASCII commas, so a caption must not contain one; the result is the five
    // items 0 to 4.
    fmdicLoginType = fixedList(p, "fmdicLoginType", "登录验证方式:",
                               QString::fromUtf8("0|按系统设置（域用户模式除外),1|域用户,2|操作员代码,3|操作员姓名,"
                                                 "4|操作员编号")
                                   .split(u','));
    edtDomain = edit(p, "edtDomain", 32);
    edtDomain->setToolTip(QStringLiteral("输入格式:域名 + （\"/\"或\"\\\"） + 用户名"));
    cboConnectType = new TQmComboBox(p);
    cboConnectType->setObjectName(QStringLiteral("cboConnectType"));
    cboConnectType->hide();
    dtpvalidity = new TQmDateTimePicker(p);
    dtpvalidity->setObjectName(QStringLiteral("dtpvalidity"));
    dtpvalidity->SetShowCheckbox(true);
    fmtransactor = picker<TfmListFrame>(p, "fmtransactor", "开基经办人:");
    edtTellerCode = edit(p, "edtTellerCode", 10);
    // Empty is a third case for this picker: it stands for the rights 123, not for none.
    fmDicFundRights = dictionary(p, "fmDicFundRights", "新增@JJ@默认赋值权限:", 60011, true);
    fmDicFundRights->SetSeparatorMode(0);
    fmDicFundRights->setToolTip(QStringLiteral("新增@JJ@时根据控制模式默认赋权限,不选择代表有123权限"));
    fmDicCombiRights = fixedList(p, "fmDicCombiRights", "新增@ZH@默认\n按资产单元权限赋权: ", YesNoItems());
    fmdicc_CARightAddbyF =
        fixedList(p, "fmdicc_CARightAddbyF", "赋予@JJ@权限时同步赋\n予@ZH@和资产单元权限:", YesNoItems());
    fmDicAddStockpoolRights =
        fixedList(p, "fmDicAddStockpoolRights",
                  "新增证券池默认权限:", {QStringLiteral("1|增删改"), QStringLiteral("2|查询")}, true);
    // StockPoolRightsAfterChange compares texts such as "12", so the codes have to come out joined
    // without a separator.
    fmDicAddStockpoolRights->SetSeparatorMode(0);
    fmDicAddStockpoolRights->setToolTip(QStringLiteral("不选择代表无权限"));
    fmDicAddStockpoolType = dictionary(p, "fmDicAddStockpoolType", "默认赋权的\n证券池类型:", 10038, true);
    fmDicAddStockpoolType->setToolTip(QStringLiteral("不选择代表无权限"));
    dicUserType = dictionary(p, "dicUserType", "用户类型:", 60672);
    dicUserType->SetExcludeItems(QStringLiteral("1"));
    dicUserType->hide();
    fmdicConnectOrg = picker<TfmListFrame>(p, "fmdicConnectOrg", "连接数序号:");
    dicPosition = dictionary(p, "dicPosition", "岗位:", 60686);
    qmchkRef_shm = checkBox(p, "qmchkRef_shm", "允许手工刷新共享内存");
    ckAllowStationMSG = checkBox(p, "ckAllowStationMSG", "允许发送站内消息");
    lbl4 = new QLabel(p);
    lbl4->setObjectName(QStringLiteral("lbl4"));
    // The trailing stretch takes up the spare height, so Panel3 keeps to the top of the sheet.
    auto* layout = new QVBoxLayout(TabSheet1);
    layout->addWidget(Panel3);
    layout->addStretch(1);
}
