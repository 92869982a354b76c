/*
 * Shows the operators in a grid beside the tree of group and account rights, and passes clicks,
 * locating and saving on to the tree's methods. CurrentOperator names the operator whose marks the
 * tree shows, and Changed tells whether those marks were edited since they were loaded or saved.
 * Choosing an operator sets CurrentOperator, clears Changed and reloads the marks; saving writes
 * them back for the same operator. The operators and the tree nodes must be loaded before the
 * marks, which is the order FormShow keeps.
 */
#include "basedata/brokers/trading/AccountRightMngMain.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "basedata/brokers/trading/AccountMngrSQL.h"
#include "common/comm/qmComm.h"
#include "common/sysmgr/GridCheckRoutines.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/ListFrameDescription.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

MAVU_REGISTER_FRAME(TAccountRightMngMainForm)

namespace {

// The caption is converted as UTF-8 because it holds Chinese text; the object name is plain ASCII.
QPushButton* button(QWidget* parent, const char* name, const char* caption) {
    auto* created = new QPushButton(QString::fromUtf8(caption), parent);
    created->setObjectName(QString::fromLatin1(name));
    return created;
}

} // namespace

// Members are initialised in the order the header declares them, not in the order of this list.
// pmRight has to stay declared before pmAll and pmRevAll, whose actions are created through it.
TAccountRightMngMainForm::TAccountRightMngMainForm(QWidget* owner)
    : TQMForm(owner), dbgOperators(new TDBGridEh(this)), qryOperators(new TQMQuery(this)),
      tvRights(new QTreeWidget(this)), edtLocate(new QLineEdit(this)), btnLocate(button(this, "btnLocate", "定位")),
      btnSave(button(this, "btnSave", "保存")), btnAll(button(this, "btnAll", "全选")),
      btnRevAll(button(this, "btnRevAll", "反选")), pmRight(new QMenu(this)),
      pmAll(pmRight->addAction(QStringLiteral("全选"))), pmRevAll(pmRight->addAction(QStringLiteral("反选"))) {
    setObjectName(QStringLiteral("AccountRightMngMainForm"));
    setWindowTitle(QStringLiteral("账户组权限管理"));
    const std::pair<QObject*, const char*> names[] = {{dbgOperators, "dbgOperators"}, {qryOperators, "qryOperators"},
                                                      {tvRights, "tvRights"},         {edtLocate, "edtLocate"},
                                                      {pmRight, "pmRight"},           {pmAll, "pmAll"},
                                                      {pmRevAll, "pmRevAll"}};
    for (const auto& [object, name] : names) {
        object->setObjectName(QString::fromLatin1(name));
    }
    auto* right = new QWidget(this);
    auto* rightLayout = new QGridLayout(right);
    // The tree spans columns 0 to 6; below it the label takes column 0, the input column 1 and the
    // four buttons columns 2 to 5.
    rightLayout->addWidget(tvRights, 0, 0, 1, 7);
    rightLayout->addWidget(new QLabel(QStringLiteral("操作员代码:"), right), 1, 0);
    rightLayout->addWidget(edtLocate, 1, 1);
    int column = 2;
    for (QPushButton* command : {btnLocate, btnSave, btnAll, btnRevAll}) {
        rightLayout->addWidget(command, 1, column++);
    }
    auto* splitter = new QSplitter(this);
    splitter->addWidget(dbgOperators);
    splitter->addWidget(right);
    // Index 1 is the right-hand pane, so the tree gets the extra width when the window grows.
    splitter->setStretchFactor(1, 1);
    (new QVBoxLayout(this))->addWidget(splitter);
    FormCreate();
}

void TAccountRightMngMainForm::FormCreate() {
    qryOperators->setDatabaseName(GetMainDatabaseName());
    dbgOperators->setDataSet(qryOperators);
    dbgOperators->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgOperators->AutoSortMarking = true;
    dbgOperators->SortLocal = true;
    dbgOperators->setColumns(
        {GridColumn(u"操作员代码", "L_OPERATOR_NO", 80), GridColumn(u"操作员姓名", "VC_OPERATOR_NAME", 100)});
    // The current operator's row is painted highlighted, every other row white.
    dbgOperators->OnGetCellParams = [this](int, int row, QFont&, QColor& background, QColor& text) {
        const TField* field = qryOperators->FindField(QStringLiteral("l_operator_no"));
        // Grid rows count from 0 and are shifted by one for RecordText. The last test keeps rows
        // unmarked while CurrentOperator is 0, since text that is no number also converts to 0.
        const bool current =
            field && qryOperators->RecordText(row + 1, field->Index()).toInt() == CurrentOperator && CurrentOperator;
        background = current ? palette().color(QPalette::Highlight) : QColor(Qt::white);
        text = current ? InvertColor(background) : QColor(Qt::black);
    };
    dbgOperators->OnCellClick = [handler = reported([this] { dbgOperatorsCellClick(); })](int) { handler(); };
    tvRights->setHeaderHidden(true);
    tvRights->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Qt emits customContextMenuRequested only under this policy.
    tvRights->setContextMenuPolicy(Qt::CustomContextMenu);
    // A tree widget receives its mouse events on the viewport, so the filter must sit there and
    // not on tvRights itself.
    tvRights->viewport()->installEventFilter(this);
    connect(tvRights, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { pmRight->popup(tvRights->viewport()->mapToGlobal(pos)); });
    connect(pmAll, &QAction::triggered, this, reported([this] { pmAllClick(); }));
    connect(pmRevAll, &QAction::triggered, this, reported([this] { pmRevAllClick(); }));
    const std::pair<QPushButton*, void (TAccountRightMngMainForm::*)()> handlers[] = {
        {btnLocate, &TAccountRightMngMainForm::btnLocateClick},
        {btnSave, &TAccountRightMngMainForm::btnSaveClick},
        {btnAll, &TAccountRightMngMainForm::btnAllClick},
        {btnRevAll, &TAccountRightMngMainForm::btnRevAllClick}};
    for (const auto& [clicked, handler] : handlers) {
        connect(clicked, &QPushButton::clicked, this, reported([this, handler] { (this->*handler)(); }));
    }
}

bool TAccountRightMngMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tvRights->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (QTreeWidgetItem* node = tvRights->itemAt(pos)) {
            tvRights->setCurrentItem(node);
            const QRect rect = tvRights->visualItemRect(node);
            // The tick mark is taken to reach 6 pixels past the style's indicator width. With a
            // width of 13 and a node starting at x 40, a release at x 58 hits the mark and one at
            // x 59 does not. The node was made current before this because tvRightsClick works on
            // the current item.
            const int indicator = tvRights->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 6;
            reported([this, hit = pos.x() < rect.left() + indicator] { tvRightsClick(hit); })();
        }
    }
    return TQMForm::eventFilter(watched, event);
}

// The loading runs on the first showing only. Later showings keep the operators, the tree and any
// unsaved marks as they are.
void TAccountRightMngMainForm::FormShow() {
    TQMForm::FormShow();
    if (m_shown) {
        return;
    }
    m_shown = true;
    refreshOperators();
    LoadRightsTree();
    CurrentOperator = gridOperator();
    Changed = false;
    LoadOperatorRights(CurrentOperator);
}

// An empty list gives 0, the same value CurrentOperator has before any operator is chosen.
int TAccountRightMngMainForm::gridOperator() const {
    return IsDataSetEmpty(qryOperators) ? 0 : qryOperators->FieldByName(QStringLiteral("l_operator_no"))->AsInteger();
}

void TAccountRightMngMainForm::refreshOperators() {
    const QString sql = QStringLiteral("select a.l_operator_no, a.vc_operator_name from toperator a where "
                                       "a.c_operator_status = '1' and ") +
                        GetDeptOperatorFilter(QStringLiteral("a.l_operator_no")) +
                        QStringLiteral(" order by a.l_operator_no");
    WriteHostLog(5, QStringLiteral("[TAccountRightMngMainForm.refreshOperators]刷新操作员信息SQL") + sql);
    ReopenKeepingRow(qryOperators, sql);
}

void TAccountRightMngMainForm::dbgOperatorsCellClick() {
    // The update only queues a repaint, so the highlight is drawn after this handler has set the
    // new CurrentOperator.
    dbgOperators->viewport()->update();
    if (IsDataSetEmpty(qryOperators)) {
        return;
    }
    CurrentOperator = gridOperator();
    // The marks are about to be replaced by the stored rights, so there is nothing left to save.
    Changed = false;
    LoadOperatorRights(CurrentOperator);
}

// Compares as text after trimming the input: " 7 " finds operator 7, but "007" does not. The
// controls are disabled so that the grid does not follow the search row by row.
void TAccountRightMngMainForm::LocateOperator(const QString& number) {
    qryOperators->DisableControls();
    qryOperators->First();
    while (!qryOperators->Eof() &&
           qryOperators->FieldByName(QStringLiteral("l_operator_no"))->AsString() != number.trimmed()) {
        qryOperators->Next();
    }
    const bool found = !qryOperators->Eof();
    if (!found) {
        // A failed search ends at Eof; going back to the first row leaves the query on a real
        // record for the caller.
        qryOperators->First();
    }
    qryOperators->EnableControls();
    if (found) {
        SafeSetFocus(btnLocate);
    } else {
        ShowInfoBox(QStringLiteral("未找到该操作员！"));
    }
}

void TAccountRightMngMainForm::btnLocateClick() {
    if (edtLocate->text().isEmpty()) {
        ShowInfoBox(QStringLiteral("请输入需要定位的操作员代码"));
        return;
    }
    LocateOperator(edtLocate->text());
    // This also runs after a failed search, so the first operator then becomes current and its
    // rights are shown.
    dbgOperatorsCellClick();
}

void TAccountRightMngMainForm::btnSaveClick() {
    if (IsDataSetEmpty(qryOperators) || !Changed) {
        return;
    }
    // Saves for CurrentOperator and not for the grid's row, because the marks in the tree belong
    // to CurrentOperator. Changed stays set when the save fails, so the button can be used again.
    if (SaveRightsTree(CurrentOperator)) {
        Changed = false;
    }
}
