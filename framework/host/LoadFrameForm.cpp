/*
 * Builds a tabbed form from a menu parameter string: a fixed table maps the kind number in the
 * string to a first page and any further pages, each naming the class of its content. The
 * constructor parses the string before it fills the tabs, because the menu code and the kind steer
 * that step. The extra rights of the menu code decide which restricted pages appear. The first
 * show selects the first visible tab, and closing kind 22 deals with the rate dates that were
 * changed.
 */
#include "framework/host/LoadFrameForm.h"

#include <functional>
#include <vector>

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/FrameRegistry.h"
#include "platform/memtable/Tabmem.h"

namespace {

/// When a further page is made: always, or by the menu's extra rights.
using TPageCondition = std::function<bool(const QString& rights)>;

// `name` becomes the object name of the tab's sheet, and `className` is the key by which the
// content is created.
struct TFramePage {
    QString name;
    QString caption;
    QString className;
    // An empty function means the page is made for everyone. FormCreate tests for that first,
    // since calling an empty std::function throws.
    TPageCondition condition;
};

// The entry's own caption and class fill the tab the form already has at index 0; `pages` are
// added behind it in list order.
struct TFrameKind {
    int kind;
    QString caption;
    QString className;
    std::vector<TFramePage> pages;
    /// The first page's content is made only with this extra-right digit; 0 always.
    QChar firstRight;
};

// Makes a condition that is met when the digit stands anywhere in the rights: holds(u'3') accepts
// "134" and refuses "14". The digit is captured by value, so the condition stays valid in the
// static table after this call.
TPageCondition holds(QChar digit) {
    return [digit](const QString& rights) { return rights.contains(digit); };
}

// The table is built on the first call and lives until the program ends, so references into it
// stay valid. Captions keep their raw @FUND@ mark and conditions are not yet evaluated; both are
// worked out for each form. Keep the kind numbers unique: FormCreate does not stop at a match, so
// a repeated number would put both entries' contents on one form.
const std::vector<TFrameKind>& frameKinds() {
    static const std::vector<TFrameKind> kinds = {
        {2, QStringLiteral("@FUND@属性维护"), QStringLiteral("TFundInfoSetFrameForm"), {}, {}},
        {4, QStringLiteral("债券属性维护"), QStringLiteral("TBondPropertySetFrameForm"), {}, {}},
        {10, QStringLiteral("证券资料维护"), QStringLiteral("TStockInfoSetFrameForm"), {}, {}},
        {11, QStringLiteral("证券历史行情"), QStringLiteral("TStockInfoHisFrameForm"), {}, {}},
        {12,
         QStringLiteral("交易市场维护"),
         QStringLiteral("TMarketInfoSetFrameForm"),
         {{QStringLiteral("tbsMavuWeekTimeInfo"),
           QStringLiteral("市场品种交易时间维护"),
           QStringLiteral("TMavuWeekTimeInfoSetFrameForm"),
           {}}},
         {}},
        {16,
         QStringLiteral("操作日志查询"),
         QStringLiteral("TSystemLogSetFrameForm"),
         {{QStringLiteral("tbslogquery"),
           QStringLiteral("维度调整日志查询"),
           QStringLiteral("TfmTradeStockAdjustLogSetFrame"),
           {}}},
         {}},
        {19, QStringLiteral("境外期货信息维护"), QStringLiteral("TFuturesInfoSetFrameForm"), {}, {}},
        {20,
         QStringLiteral("境外品种维护"),
         QStringLiteral("TfmFutureKind"),
         {{QStringLiteral("tbsFrameKindMap"),
           QStringLiteral("境外券商品种映射关系维护"),
           QStringLiteral("TFrameKindMap"),
           {}}},
         {}},
        {21, QStringLiteral("币种信息维护"), QStringLiteral("TCurrencyInfoSetFrameForm"), {}, {}},
        {22,
         QStringLiteral("汇率信息维护"),
         QStringLiteral("TCurrencyRateSetFrameForm"),
         {{QStringLiteral("tbsCurrencyExchangeCode"),
           QStringLiteral("汇率兑换代码信息维护"),
           QStringLiteral("TCurrencyExchangeCodeSetFrameForm"),
           {}}},
         {}},
        {23,
         QStringLiteral("流程控制维护"),
         QStringLiteral("TFlowSetFrameForm"),
         {{QStringLiteral("tbsFundFlow"), QStringLiteral("分@FUND@流程控制维护"),
           QStringLiteral("TFundFlowSetFrameForm"),
           [](const QString& rights) {
               // The digit is tested first, so the system parameter is read only when '2' is held.
               // With rights "24" and the parameter at "0", kind 23 gets its first page, this page
               // and the one that needs '4'.
               return rights.contains(u'2') && GetSysParameter(61818, QStringLiteral("0")) == u"0";
           }},
          {QStringLiteral("mavuFundLiquidFlow"), QStringLiteral("境外基金清算流程维护"),
           QStringLiteral("TMavuFundLiquidFlowSetFrameForm"), holds(u'3')},
          {QStringLiteral("mavuFlowSet"), QStringLiteral("境外基金清算流程模板维护"),
           QStringLiteral("TMavuFlowSetFrame"), holds(u'4')}},
         {}},
        {25, QStringLiteral("境外账户组权限管理"), QStringLiteral("TAccountRightMngMainForm"), {}, {}},
        {26,
         QStringLiteral("业务分类模板维护"),
         QStringLiteral("TMAVUAccountTemplateSetFrameForm"),
         {{QStringLiteral("tbsAccountMngrForm"),
           QStringLiteral("境外账户组维护"),
           QStringLiteral("TAccountMngrForm"),
           {}}},
         {}},
        {27,
         QStringLiteral("持仓划转"),
         QStringLiteral("TTransferFrame"),
         {{QStringLiteral("tbsHoldingAdjustframe"),
           QStringLiteral("持仓调整"),
           QStringLiteral("THoldingAdjustframe"),
           {}}},
         {}},
        {28,
         QStringLiteral("境外资金可用业务配置"),
         QStringLiteral("TMAVUCashEnableconfigSetFrameForm"),
         {{QStringLiteral("tbsCashEnablealgorithm"), QStringLiteral("境外资金可用算法维护"),
           QStringLiteral("TMAVUCashEnablealgorithmSetFrameForm"), holds(u'2')}},
         u'1'},
        {29, QStringLiteral("境外申购代码调整"), QStringLiteral("TfmMAVUModReportCode"), {}, {}},
        {30, QStringLiteral("境外接口字段关系设置"), QStringLiteral("TMAVUInterfaceRelationSetFrameForm"), {}, {}},
        {31, QStringLiteral("合约收益互换系数维护"), QStringLiteral("TSwapCoefficientSetFrameForm"), {}, {}},
        {43,
         QStringLiteral("境外衍生品保证金设置"),
         QStringLiteral("TFutureDepositRatioSetFrameForm"),
         {{QStringLiteral("tbsHisFutureDepositRatioSetFrameForm"),
           QStringLiteral("境外历史衍生品保证金设置"),
           QStringLiteral("THisFutureDepositRatioSetForm"),
           {}},
          {QStringLiteral("tbsMavuAccountFileFormat"),
           QStringLiteral("券商保证金文件导入"),
           QStringLiteral("TBrokerFileImport"),
           {}},
          {QStringLiteral("tbsBrokerFilePathSetFrameForm"),
           QStringLiteral("券商保证金文件路径设置"),
           QStringLiteral("TBrokerFilePathSetFrameForm"),
           {}}},
         {}},
        {52, QStringLiteral("MAVU动态Tag配置"), QStringLiteral("TSpecialTagSetFrameForm"), {}, {}},
        {101, QStringLiteral("最小价差信息维护"), QStringLiteral("TPriceIntervalSetFrameForm"), {}, {}},
        {102, QStringLiteral("存托凭证信息维护"), QStringLiteral("TDrInfoSetFrameForm"), {}, {}},
        {119, QStringLiteral("境外期权信息维护"), QStringLiteral("TOptionInfoSetFrameForm"), {}, {}},
        {120,
         QStringLiteral("境外期货期权合约规则维护"),
         QStringLiteral("TContractRuleInfoSetFrameForm"),
         {{QStringLiteral("tbsContractRuleDetailInfoSetFrame"),
           QStringLiteral("境外期货期权合约规则明细维护"),
           QStringLiteral("TContractRuleDetailInfoSetFrameForm"),
           {}}},
         {}},
        {121, QStringLiteral("后台费用维护"), QStringLiteral("TBackFeeSetFrameForm"), {}, {}},
        {122, QStringLiteral("孖展利率维护"), QStringLiteral("TMarginInterestSetFrameForm"), {}, {}},
        {123, QStringLiteral("孖展标的证券信息维护"), QStringLiteral("TMarginInfoSetFrameForm"), {}, {}},
        {230, QStringLiteral("操作员状态信息查询"), QStringLiteral("TQueryOperatorStatusFrameFrm"), {}, {}},
        {242, QStringLiteral("价差组合代码维护"), QStringLiteral("TFuturesSpreadForm"), {}, {}},
    };
    return kinds;
}

// Replaces every @FUND@ mark. It works on a copy because replace changes the string in place and
// the table is const.
QString captionOf(const QString& text) {
    return QString(text).replace(QStringLiteral("@FUND@"), GetFundCaption());
}

} // namespace

// Field 0 is the menu code and field 2 the kind: "M01;x;22;" gives MenuCode "M01" and FrameKind
// 22.
TLoadFrameForm::TLoadFrameForm(QWidget* owner, const QString& params)
    : TfrmBaseMgntTemplate(owner, params), MenuCode(SplitField(params, 0, u';')) {
    bool ok = false;
    FrameKind = SplitField(params, 2, u';').toInt(&ok);
    // Kind 0 has no table entry, so a kind that is not a number yields a form on which FormCreate
    // places nothing.
    if (!ok) {
        FrameKind = 0;
    }
    resize(654, 389);
    // Must follow the parsing above and precede InitFrames, so that the pages and their contents
    // exist by then.
    FormCreate();
    InitFrames(params);
}

void TLoadFrameForm::placeContent(QWidget* content, QWidget* page, bool borderless) {
    // The layout is made once per page and has no margins, so the content fills the page and
    // follows its size.
    if (!page->layout()) {
        new QVBoxLayout(page);
        page->layout()->setContentsMargins(0, 0, 0, 0);
    }
    // Reparenting moves ownership to the page and hides the widget, which is why it is shown
    // explicitly at the end.
    content->setParent(page);
    page->layout()->addWidget(content);
    if (auto* form = qobject_cast<TQMForm*>(content)) {
        if (borderless) {
            form->SetBorderStyle(bsNone);
        }
        form->SetFormVisible(true);
    }
    content->setVisible(true);
}

// Does not return null: when the class cannot be created, a label takes its place, so the caller
// can place the result unchecked. Either way the widget starts out owned by this form until
// placeContent moves it to its page.
QWidget* TLoadFrameForm::pageContent(const QString& className, const QString& caption) {
    if (QWidget* content = CreateFrameClass(className, this)) {
        return content;
    }
    MissingFrameClasses.append(className);
    // The property holds its own copy of the list, so it has to be set again after each append.
    setProperty("missingFrameClasses", MissingFrameClasses);
    auto* notice = new QLabel(caption + QStringLiteral("尚未提供"), this);
    notice->setObjectName(QStringLiteral("lblFrameMissing"));
    notice->setAlignment(Qt::AlignCenter);
    return notice;
}

// Looks up the kind's entry and makes its pages in table order, reading the rights once for all of
// them.
void TLoadFrameForm::FormCreate() {
    const QString rights = MenuRight().GetExtraRight(MenuCode);
    for (const TFrameKind& kind : frameKinds()) {
        if (kind.kind != FrameKind) {
            continue;
        }
        // A null QChar means that no digit is needed. Kind 28 asks for '1' here and for '2' on its
        // second page.
        if (kind.firstRight.isNull() || rights.contains(kind.firstRight)) {
            const QString caption = captionOf(kind.caption);
            placeContent(pageContent(kind.className, caption), tbsBase, FrameKind == 25);
            pgBase->setTabText(0, caption);
        } else {
            // The tab is hidden, not removed, so index 0 stays taken and added pages start at 1.
            // With rights "2", kind 28 hides this tab and shows only the page at index 1.
            pgBase->setTabVisible(0, false);
        }
        for (const TFramePage& page : kind.pages) {
            if (page.condition && !page.condition(rights)) {
                continue;
            }
            const QString caption = captionOf(page.caption);
            auto* sheet = new QWidget(pgBase);
            sheet->setObjectName(page.name);
            pgBase->addTab(sheet, caption);
            placeContent(pageContent(page.className, caption), sheet, false);
        }
    }
}

// Selects a page on the first show only, so a form shown again keeps the tab the user left open.
// If no tab is visible, the flag stays false and the next show searches again.
void TLoadFrameForm::FormShow() {
    TfrmBaseMgntTemplate::FormShow();
    if (FirstPageShown) {
        return;
    }
    for (int i = 0; i < pgBase->count(); ++i) {
        if (pgBase->isTabVisible(i)) {
            pgBase->setCurrentIndex(i);
            FirstPageShown = true;
            return;
        }
    }
}

// The base class handles the close first; only kind 22, the exchange rate pages, has changed dates
// to settle.
void TLoadFrameForm::FormClose(TCloseAction& action) {
    TfrmBaseMgntTemplate::FormClose(action);
    if (FrameKind == 22) {
        closeRateFrame();
    }
}

// The services are function slots: without ChangedRateDates the list is empty and no question is
// asked. The question lists the dates one to a line.
void TLoadFrameForm::closeRateFrame() {
    const TCurrencyRateServices& services = CurrencyRateServices();
    const QStringList dates = services.ChangedRateDates ? services.ChangedRateDates() : QStringList();
    if (!dates.isEmpty() && AskYesNo(1, QStringLiteral("日期[") + dates.join(u'\n').trimmed() +
                                            QStringLiteral("]的汇率信息已改变，是否重算中间价"))) {
        services.RecalcRateMidPrices(dates);
    }
    // The release comes after any recalculation, and also runs when the answer is no or the list
    // is empty.
    if (services.ReleaseChangedRateDates) {
        services.ReleaseChangedRateDates();
    }
}

// `params` must already hold two fields, each ended by ';', so that the kind lands in field 2:
// "M01;x;" with kind 22 becomes "M01;x;22;".
QWidget* OpenFrameHost(QWidget* owner, const char* params, int kind) {
    return new TLoadFrameForm(owner, QString::fromUtf8(params) + QString::number(kind) + u';');
}
