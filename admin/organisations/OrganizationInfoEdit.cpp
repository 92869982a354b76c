/*
 * Edits one organisation's master data and prepares the dialog around it. The constructor creates
 * the three pages, hides what the system parameters switch off, and then either loads the record
 * or proposes a new number and code. Controls and columns are tied together once in m_fields,
 * which loadRecord, value and currentValues share, so a bound control is loaded and collected
 * without further code. FormShow makes the last visibility decisions, renames the captions and
 * only then lays the page out. Rows are hidden, not removed, so their values remain in the record.
 */
#include "admin/organisations/OrganizationInfoEdit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QVBoxLayout>

#include "admin/dictionary/SysMgrDictionaryForm.h"
#include "admin/logs/LogViewRules.h"
#include "admin/operators/common/MenuRightTree.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/form/ControlSort.h"
#include "framework/templates/ControlValidation.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/PickerLists.h"
#include "framework/templates/TaggedRows.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"

namespace {

/// A row of the base page: tag, caption, control name, column, maximum length (0: an integer edit).
struct TBaseRow {
    int tag;
    const char* caption;
    const char* name;
    const char* column;
    int width;
};

// The object name is the key for findChild in FormShow and the column is the key into the loaded
// record, so neither can be changed alone. The last number goes to SetMaxLength. Columns are in
// lower case because loadRecord lowers the field names before it stores them.
const TBaseRow kTextRows[] = {
    {20, "地    址:", "edtaddress", "vc_org_address", 1024},
    {21, "联系人:", "edtcontacts1", "vc_contacts_name1", 32},
    {22, "手    机:", "edtcellphone1", "vc_cellphone1", 32},
    {23, "电    话:", "edtphone1", "vc_phone1", 32},
    {24, "邮    箱:", "edtemail1", "vc_email1", 128},
    {25, "QQ:", "edtqq1", "vc_qq1", 32},
    {30, "备用联系人:", "edtcontacts2", "vc_contacts_name2", 32},
    {31, "备用手机:", "edtcellphone2", "vc_cellphone2", 32},
    {32, "备用电话:", "edtphone2", "vc_phone2", 32},
    {33, "备用邮箱:", "edtemail2", "vc_email2", 128},
    {34, "备用QQ:", "edtqq2", "vc_qq2", 32},
    {35, "备注:", "edtremarks", "vc_remarks", 256},
    {36, "开基客户号:", "edtkjcustomer", "vc_kj_customer_acco", 10},
};

const TBaseRow kCountRows[] = {
    {7, "远程客户端最大连接数:", "edtrc", "l_rc_connect_count", 0},
    {8, "PWQ接口最大连接数:", "edtpwq", "l_pwq_connect_count", 0},
    {15, "PLAX连接数:", "edtplax", "l_plax_connect_count", 0},
    {16, "每分钟委托数:", "edtentrust", "l_entrust_pur_seconds", 0},
    {17, "每分钟查询数:", "edtquery", "l_query_pur_seconds", 0},
    {18, "单日总委托笔数:", "edttotal", "l_total_entrust_daily", 0},
};

// Turns a table row into an edit with its caption. A width above 0 is a text limit, so
// edtcontacts1 gets SetMaxLength(32); edtrc has width 0 and becomes an integer edit that starts at
// 0.
TQmEdit* textRow(QWidget* panel, const TBaseRow& row) {
    auto* edit = NewTaggedRow<TQmEdit>(panel, row.caption, row.name, row.column, row.tag);
    if (row.width > 0) {
        edit->SetMaxLength(row.width);
    } else {
        edit->SetKind(heInteger);
        edit->SetMax(1000000000);
        edit->SetAsString(QStringLiteral("0"));
    }
    return edit;
}

TfmListFrame* pickerRow(QWidget* panel, const TBaseRow& row, const QList<QPair<QString, QString>>& items, bool multi,
                        const char* hint) {
    auto* picker = NewTaggedRow<TfmListFrame>(panel, row.caption, row.name, row.column, row.tag);
    picker->SetMultiSelect(multi);
    picker->SetItems(PairItems(items));
    if (hint) {
        picker->setToolTip(QString::fromUtf8(hint));
    }
    return picker;
}

/// The pairs with every code once, the first name kept.
QList<QPair<QString, QString>> uniqueCodes(const QList<QPair<QString, QString>>& pairs) {
    QList<QPair<QString, QString>> unique;
    QStringList seen;
    for (const auto& pair : pairs) {
        if (!seen.contains(pair.first)) {
            seen.append(pair.first);
            unique.append(pair);
        }
    }
    return unique;
}

// Hides or shows a control together with its caption, which may be absent. The control itself must
// exist, because a null result from findChild would be dereferenced here. The row stays in
// m_fields, so currentValues still returns the value of a hidden bound row.
void showRow(QWidget* control, bool shown) {
    control->setVisible(shown);
    if (QLabel* caption = TaggedCaption(control)) {
        caption->setVisible(shown);
    }
}

bool stationsWithoutIp() {
    return !GetSysParameter(40103, false) && !GetSysParameter(55009, false);
}

} // namespace

// Members are initialised in the order of their declaration, so pg_user has to stay declared
// before the pages that take it as parent, and tsBase before pnlBase.
TOrganizationInfoEditFrm::TOrganizationInfoEditFrm(TEditMode mode, const QString& org, QWidget* owner)
    : TQMForm(owner), pg_user(new QTabWidget(this)), tsBase(new QWidget(pg_user)), tsMenu(new QWidget(pg_user)),
      tsStation(new QWidget(pg_user)), pnlBase(new QWidget(tsBase)), FMode(mode), FOrgId(org) {
    setObjectName(QStringLiteral("OrganizationInfoEditFrm"));
    setWindowTitle(QStringLiteral("公司管理"));
    FOrgWord = OrgWordCaption(QStringLiteral("公司"));
    pg_user->setObjectName(QStringLiteral("pg_user"));
    pg_user->addTab(tsBase, QStringLiteral("公司信息"));
    pg_user->addTab(tsMenu, QStringLiteral(" 功能菜单 "));
    pg_user->addTab(tsStation, QStringLiteral("登录站点"));
    // pg_userChange compares against this to see which page is being left. The tab signal is
    // connected further down, so adding the tabs runs no handler.
    m_shownPage = tsBase;
    buildBasePage();
    buildMenuPage();
    buildStationPage();
    qmbtnok = new QPushButton(QStringLiteral("确定"), this);
    qmbtnok->setObjectName(QStringLiteral("qmbtnok"));
    BtnCancel = new QPushButton(QStringLiteral("取消"), this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(qmbtnok);
    buttons->addWidget(BtnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pg_user, 1);
    layout->addLayout(buttons);
    connect(qmbtnok, &QPushButton::clicked, this, reported([this] { qmbtnokClick(); }));
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(pg_user, &QTabWidget::currentChanged, this, reported([this] { pg_userChange(); }));
    if (FOrgId == u"0") {
        pg_user->setTabVisible(pg_user->indexOf(tsMenu), false);
    }
    if (GetSysParameter(61159, false)) {
        if (FMode == TEditMode::Add) {
            pg_user->setTabVisible(pg_user->indexOf(tsMenu), false);
        }
        if (stationsWithoutIp()) {
            pg_user->setTabVisible(pg_user->indexOf(tsStation), false);
        }
    }
    const QString site = GetSysParameter(61022, QStringLiteral("0"));
    if (site == u"7" && GetSysParameter(61055, false)) {
        // The pattern keeps items whose code is one character other than p or q: 1|x stays, p|x
        // goes. The next picker does the same for H and I. This precedes loadRecord, so the stored
        // values are set on the filtered lists.
        fmdicStockType->SetItems(
            PairItems(uniqueCodes(StockTypePairs(QString()))).filter(QRegularExpression(QStringLiteral("^[^pq]\\|"))));
        fmdicEntrDire->SetItems(PairItems(uniqueCodes(EntrustDirectionPairs(QString(), QString())))
                                    .filter(QRegularExpression(QStringLiteral("^[^HI]\\|"))));
    }
    if (!GetSysParameter(61021, false)) {
        for (const char* name : {"edtrc", "edtpwq", "edtplax"}) {
            showRow(pnlBase->findChild<QWidget*>(QLatin1String(name)), false);
        }
    }
    if (stationsWithoutIp()) {
        showRow(fmdicUseIp, false);
    }
    if (FMode == TEditMode::Modify) {
        loadRecord();
    } else {
        m_shownOrgId = nextOrgId();
        edtorg_id->SetAsString(m_shownOrgId);
    }
    if (site == u"7" || site == u"9") {
        edtorg_code->SetKind(heInteger);
        edtorg_code->SetMaxLength(4);
        edtorg_code->SetMinLength(4);
        if (FMode == TEditMode::Add) {
            QString code;
            try {
                // Takes the highest all-digit code below 9999 whose successor is unused and adds
                // 1. In Oracle, translate deletes the digits here, so an all-digit code becomes
                // null and nvl2 yields '1'; the backslash is needed because an empty third
                // argument would make every result null. With 0001, 0002 and 0005, both 0002 and
                // 0005 have a free successor, the maximum is 0005 and the proposal is 6, padded to
                // 0006 below.
                code = QString::number(
                    ExecuteSQL(QStringLiteral("select max(lpad(vc_org_code,'4','0'))  from torganizationinfo where "
                                              "nvl2(translate(vc_org_code,'\\1234567890','\\'),'0','1') = '1'  and "
                                              "vc_org_code < '9999' and vc_org_code + 1 not in (select vc_org_code "
                                              "from torganizationinfo)"))
                        .toLongLong() +
                    1);
            } catch (const std::exception&) {
                code = QStringLiteral("0001");
            }
            edtorg_code->SetAsString(code);
        } else {
            edtorg_code->setEnabled(false);
        }
        const QString code = edtorg_code->GetAsString().trimmed();
        // Pads with zeros on the left, so 12 becomes 0012, and four characters stay as they are. A
        // lone 0 is exempt and remains 0.
        if (code != u"0") {
            edtorg_code->SetAsString(code.rightJustified(4, u'0'));
        }
    }
}

// Members are destroyed before the base class deletes the child widgets, so without this call the
// tree views would outlive the TMenuTree objects they were built on.
TOrganizationInfoEditFrm::~TOrganizationInfoEditFrm() {
    freeMenuTrees();
}

// The rows carry tags from 2 to 40, the range layoutBase passes to SortControls. Only controls
// given to bind enter m_fields: the organisation number, both password edits and the stored
// password stay out, and loadRecord fills them one by one.
void TOrganizationInfoEditFrm::buildBasePage() {
    pnlBase->setObjectName(QStringLiteral("pnlBase"));
    auto* page = new QVBoxLayout(tsBase);
    page->addWidget(pnlBase, 1);
    const auto bind = [this](TQmControl* control, const char* column) {
        // fromLatin1 copies the name, which the loops below rely on: they pass a pointer into a
        // temporary byte array that is gone after the call.
        m_fields.emplace_back(QString::fromLatin1(column), control);
    };
    edtorg_id = textRow(pnlBase, {2, "公司序号:", "edtorg_id", "l_org_id", 0});
    edtorg_id->setEnabled(false);
    edtorg_code = textRow(pnlBase, {3, "公司代码:", "edtorg_code", "vc_org_code", 64});
    edtshortname = textRow(pnlBase, {4, "公司简称:", "edtshortname", "vc_org_shortname", 256});
    edtname = textRow(pnlBase, {5, "公司全称:", "edtname", "vc_org_name", 256});
    fmdicOrgType =
        pickerRow(pnlBase, {6, "公司类型:", "fmdicOrgType", "vc_org_type", 0}, DictionaryPairs(60645), false, nullptr);
    btnAddDictionary = new QPushButton(QStringLiteral("..."), pnlBase);
    btnAddDictionary->setObjectName(QStringLiteral("btnAddDictionary"));
    btnAddDictionary->setFixedWidth(24);
    for (auto* control : {edtorg_code, edtshortname, edtname}) {
        bind(control, control->helpKeyword().toLatin1().constData());
    }
    bind(fmdicOrgType, "vc_org_type");
    for (const TBaseRow& row : kCountRows) {
        bind(textRow(pnlBase, row), row.column);
    }
    fmdicBusinClass = pickerRow(pnlBase, {9, "业务分类权限:", "fmdicBusinClass", "vc_busin_classes", 0},
                                DictionaryPairs(40396), true, "为空表示拥有所有业务分类权限");
    fmdicStockType = pickerRow(pnlBase, {10, "证券类别权限:", "fmdicStockType", "vc_stocktype_right", 0},
                               uniqueCodes(StockTypePairs(QString())), true, "为空表示拥有所有证券类别权限");
    fmdicEntrDire =
        pickerRow(pnlBase, {11, "委托方向权限:", "fmdicEntrDire", "vc_entrdire_right", 0},
                  uniqueCodes(EntrustDirectionPairs(QString(), QString())), true, "为空表示拥有所有委托方向权限");
    fmdicMarket =
        pickerRow(pnlBase, {12, "允许投资的市场:", "fmdicMarket", "vc_permit_market", 0}, MarketPairs(), true, nullptr);
    fmdicMarket->setToolTip(QStringLiteral("允许投资市场的值域根据投资市场过滤，当\n允许投资市场为空时") +
                            GetFundCaption() + QStringLiteral("没有市场权限"));
    // invest and futures have no member, so FormShow finds them again by object name. Both are
    // bound below, so their stored values are loaded and collected even while they are hidden.
    auto* invest = pickerRow(pnlBase, {13, "投资类型:", "fmdicInvest", "vc_invest_types", 0},
                             DictionaryPairs(40351, QString(), QStringLiteral("a,b,c")), true, nullptr);
    auto* futures = pickerRow(pnlBase, {14, "期货投资类型:", "fmdicFutures", "vc_futures_invest_types", 0},
                              DictionaryPairs(40351, QStringLiteral("a,b,c")), true, nullptr);
    for (auto* picker : {fmdicBusinClass, fmdicStockType, fmdicEntrDire, fmdicMarket, invest, futures}) {
        bind(picker, picker->helpKeyword().toLatin1().constData());
    }
    for (const TBaseRow& row : kTextRows) {
        bind(textRow(pnlBase, row), row.column);
    }
    edtkjpassword = textRow(pnlBase, {37, "开基密码:", "edtkjpassword", "", 32});
    edtkjpassword2 = textRow(pnlBase, {38, "确认密码:", "edtkjpassword2", "", 32});
    for (TQmEdit* edit : {edtkjpassword, edtkjpassword2}) {
        edit->setEchoMode(QLineEdit::Password);
    }
    // Compares the two edits at the moment of the check. When loadRecord has put the same
    // placeholder into both, an untouched password passes.
    edtkjpassword2->setOnValidate([this] {
        if (edtkjpassword2->text() == edtkjpassword->text()) {
            return true;
        }
        ShowInfoBox(QStringLiteral("开基密码与确认密码不一致!"));
        return false;
    });
    edtStoredPassword = new TQmEdit(pnlBase);
    edtStoredPassword->setObjectName(QStringLiteral("edtStoredPassword"));
    edtStoredPassword->hide();
    fmdicApproveType =
        pickerRow(pnlBase, {39, "允许快速审批:", "fmdicApproveType", "c_approve_type", 0}, {}, false, "允许快速审批");
    fmdicApproveType->SetItems({QStringLiteral("1|不允许"), QStringLiteral("2|允许")});
    fmdicApproveType->SetValue(QStringLiteral("1"));
    fmdicUseIp = pickerRow(pnlBase, {40, "站点使用IP控制:", "fmdicUseIp", "c_use_ip_control", 0}, {}, false,
                           "站点是否使用IP控制");
    fmdicUseIp->SetItems(YesNoItems());
    fmdicUseIp->SetValue(QStringLiteral("0"));
    bind(fmdicApproveType, "c_approve_type");
    bind(fmdicUseIp, "c_use_ip_control");
    for (auto* picker : {fmdicApproveType, fmdicUseIp}) {
        picker->setAllowEmpty(false);
    }
    RequireValues({edtorg_code, edtshortname, edtname});
    connect(btnAddDictionary, &QPushButton::clicked, this, reported([this] { btnAddDictionaryClick(); }));
    connect(edtorg_code, &QLineEdit::editingFinished, this, reported([this] { edtorg_codeExit(); }));
    // Set after the default value, not before: the handler calls freeMenuTrees, which needs
    // lbSubSystem, and buildMenuPage has not created that yet.
    fmdicApproveType->setOnChange([this] { fmdicApproveTypeChange(); });
}

// Reads the whole row into FLoaded, then fills the bound controls from it by column name. If the
// organisation has no row, it returns with the controls at their defaults.
void TOrganizationInfoEditFrm::loadRecord() {
    const std::unique_ptr<TQMQuery> row =
        ExecuteSQLQuery(QStringLiteral("Select * from torganizationinfo Where l_org_id=") + FOrgId);
    if (row->Eof()) {
        return;
    }
    for (int i = 0; i < row->FieldCount(); ++i) {
        // Lower case makes database names such as VC_ORG_CODE match the keys used in m_fields. A
        // column missing from the row later reads as an empty string.
        FLoaded.insert(row->Fields(i)->FieldName().toLower(), row->Fields(i)->AsString());
    }
    m_shownOrgId = FLoaded.value(QStringLiteral("l_org_id"));
    edtorg_id->SetAsString(m_shownOrgId);
    for (const auto& [column, control] : m_fields) {
        control->setValueAsString(FLoaded.value(column));
    }
    refreshOrgTypes(FLoaded.value(QStringLiteral("vc_org_type")));
    if (!FLoaded.value(QStringLiteral("vc_kj_password")).isEmpty()) {
        edtkjpassword->setText(kPasswordPlaceholder);
        edtkjpassword2->setText(kPasswordPlaceholder);
    }
    edtStoredPassword->setText(FLoaded.value(QStringLiteral("vc_kj_password")));
    if (!GetSysParameter(61021, false)) {
        edtorg_code->setEnabled(false);
    }
}

// Decides visibility when the dialog is shown, on top of what the constructor hid. Captions are
// renamed and resized before layoutBase, so that the layout works with their final texts and
// sizes.
void TOrganizationInfoEditFrm::FormShow() {
    const bool isolated = GetSysParameter(61021, false);
    if (!isolated || FOrgId == u"0") {
        for (const char* name :
             {"fmdicBusinClass", "fmdicStockType", "fmdicEntrDire", "fmdicMarket", "fmdicInvest", "fmdicFutures"}) {
            showRow(pnlBase->findChild<QWidget*>(QLatin1String(name)), false);
        }
        pg_user->setTabVisible(pg_user->indexOf(tsMenu), false);
    }
    // An unset parameter counts as 2, so by default the row is hidden and the choice is forced to
    // 1, overriding the value loadRecord read.
    if (GetSysParameter(61234, QStringLiteral("2")) == u"2") {
        showRow(fmdicApproveType, false);
        fmdicApproveType->SetValue(QStringLiteral("1"));
    }
    if (GetSysParameter(61184, QString()).isEmpty()) {
        for (const char* name : {"edtkjcustomer", "edtkjpassword", "edtkjpassword2"}) {
            showRow(pnlBase->findChild<QWidget*>(QLatin1String(name)), false);
        }
    }
    for (QLabel* label : pnlBase->findChildren<QLabel*>()) {
        label->setText(label->text().replace(QStringLiteral("公司"), FOrgWord));
    }
    pg_user->setTabText(pg_user->indexOf(tsBase), FOrgWord + QStringLiteral("信息"));
    if (GetSysParameter(61022, QStringLiteral("0")) == u"9") {
        TaggedCaption(pnlBase->findChild<QWidget*>(QStringLiteral("edtrc")))
            ->setText(QStringLiteral("最大终端接入数:"));
        for (const char* name : {"edtpwq", "fmdicInvest", "edtentrust", "edtquery", "edttotal"}) {
            showRow(pnlBase->findChild<QWidget*>(QLatin1String(name)), false);
        }
        lbSubSystem->hide();
        fmdicMarket->setAllowEmpty(false);
    }
    // These three are hidden last and without a condition, whatever the branches above decided.
    // They remain bound and keep their loaded values.
    showRow(pnlBase->findChild<QWidget*>(QStringLiteral("edtplax")), false);
    showRow(pnlBase->findChild<QWidget*>(QStringLiteral("fmdicFutures")), false);
    showRow(pnlBase->findChild<QWidget*>(QStringLiteral("fmdicInvest")), false);
    for (QLabel* label : pnlBase->findChildren<QLabel*>()) {
        label->adjustSize();
    }
    layoutBase();
    FNewDeptId.clear();
}

// Sorting comes first because the button is placed 4 pixels to the right of where the type picker
// ends up. The width only grows: with a panel minimum of 800, a window 700 wide becomes 860 and
// one 900 wide stays. The height is set anew each time.
void TOrganizationInfoEditFrm::layoutBase() {
    SortControls(pnlBase, 2, 40, 8, 4, 20, kTaggedCaptionClasses);
    btnAddDictionary->move(fmdicOrgType->geometry().right() + 4, fmdicOrgType->y());
    resize(qMax(width(), pnlBase->minimumWidth() + 60), pnlBase->minimumHeight() + 110);
}

QString TOrganizationInfoEditFrm::value(const char* column) const {
    for (const auto& [name, control] : m_fields) {
        if (name == QLatin1String(column)) {
            return control->valueAsString();
        }
    }
    return {};
}

TOrgRec TOrganizationInfoEditFrm::currentValues() const {
    TOrgRec rec;
    for (const auto& [column, control] : m_fields) {
        rec.insert(column, control->valueAsString());
    }
    return rec;
}

// Starts one above the highest number and steps on while a row with that number exists: a maximum
// of 41 gives 42, or 43 if 42 was added between the two queries.
QString TOrganizationInfoEditFrm::nextOrgId() const {
    qint64 number = ExecuteSQL(QStringLiteral("select max(l_org_id) from torganizationinfo")).toLongLong() + 1;
    while (
        ExecuteSQL(QStringLiteral("select count(1) from torganizationinfo where l_org_id= ") + QString::number(number))
            .toLongLong() > 0) {
        ++number;
    }
    return QString::number(number);
}

bool TOrganizationInfoEditFrm::codeTaken(const QString& code) const {
    return ExecuteSQL(QStringLiteral("select count(1) from torganizationinfo where vc_org_code= ") + QuotedStr(code))
               .toLongLong() > 0;
}

// Checks only in Add mode, because when modifying, the organisation would find its own code. It
// warns and brings the base page forward but leaves the code in the edit.
void TOrganizationInfoEditFrm::edtorg_codeExit() {
    if (FMode == TEditMode::Add && codeTaken(edtorg_code->GetAsString().trimmed())) {
        ShowWarningBox(QStringLiteral("数据库中已存在当前") + FOrgWord + QStringLiteral("代码,请重试！"));
        pg_user->setCurrentWidget(tsBase);
    }
}

void TOrganizationInfoEditFrm::refreshOrgTypes(const QString& choose) {
    fmdicOrgType->SetItems(PairItems(DictionaryPairs(60645)));
    fmdicOrgType->SetValue(choose);
}

// The former choice is saved first, because refreshOrgTypes rebuilds the items. If the dictionary
// dialog reports operation 1 with a key, that key is selected; otherwise the former choice
// returns.
void TOrganizationInfoEditFrm::btnAddDictionaryClick() {
    const QString before = fmdicOrgType->GetValue();
    TSysMgrDictionaryForm dictionary;
    dictionary.SetCategory(QStringLiteral("60645"));
    mavu::host::UiDriver::instance().execDialog(dictionary);
    refreshOrgTypes(dictionary.LastOperation == 1 && !dictionary.LastKey.isEmpty() ? dictionary.LastKey : before);
}

bool ShowOrganizationEditDlg(qint64 org, TEditMode mode) {
    TOrganizationInfoEditFrm dialog(mode, QString::number(org));
    return mavu::host::UiDriver::instance().execDialog(dialog) == QDialog::Accepted;
}
