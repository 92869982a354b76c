/*
 * Provides a remark field with a history kept per operator in topconfigure under sKey1 and sKey2.
 * Focus changes drive the storage: leaving the edit adds a new remark, leaving the combo rewrites
 * the whole history, and entering the frame with an empty edit reloads it. Each entry has the form
 * number, bar, text, and its number is also the end of its VC_KEY_NO2. InitRemark must run before
 * the first access, since it gives qryRemark its database.
 */
#include "holdings/dialogs/frmRemark.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QAbstractItemView>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>

#include "common/comm/qmComm.h"
#include "holdings/common/FinPubFuncChecks.h"
#include "platform/base/Gbk.h"
#include "platform/base/MavuError.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"

namespace {

constexpr int kRemarkLength = 1000;

/// The history combo: opening its list first lets the frame choose the item of the typed remark.
class THistoryCombo : public TQmComboBox {
public:
    // The frame is only borrowed, and may still be under construction at this point, so nothing is
    // called on it here.
    THistoryCombo(TfrmSummary* frame, QWidget* parent) : TQmComboBox(parent), m_frame(frame) {}
    void showPopup() override {
        m_frame->cboSummaryDropDown();
        TQmComboBox::showPopup();
    }

private:
    TfrmSummary* m_frame;
};

// Only the first bar separates, so a remark may contain bars itself: "2|a|b" gives "a|b". An item
// without a bar gives an empty text.
QString TextOf(const QString& item) {
    const qsizetype bar = item.indexOf(u'|');
    return bar < 0 ? QString() : item.mid(bar + 1);
}

// The statements take effect together or not at all: on an error the block rolls back and raises
// again, so that RunBlock sees the failure and can log it.
QString Block(const QString& statements) {
    return QStringLiteral("begin ") + statements +
           QStringLiteral(" commit; exception when others then rollback; raise; end;");
}

} // namespace

TfrmSummary::TfrmSummary(QWidget* parent)
    : QFrame(parent), lblSummary(new QLabel(QStringLiteral("备注:"), this)), cboSummary(new THistoryCombo(this, this)),
      edtSummary(new TQmEdit(this)), qryRemark(new TQMQuery(this)) {
    setObjectName(QStringLiteral("frmSummary"));
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    cboSummary->setObjectName(QStringLiteral("cboSummary"));
    edtSummary->setObjectName(QStringLiteral("edtSummary"));
    qryRemark->setObjectName(QStringLiteral("qryRemark"));
    cboSummary->SetStyle(csDropDownList);
    cboSummary->setToolTip(QStringLiteral("选中下拉内容,按[Del]删除历史"));
    cboSummary->setFixedWidth(22);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lblSummary);
    layout->addWidget(edtSummary, 1);
    layout->addWidget(cboSummary);
    // Both need the filter, because key presses go to the view while the list is open and to the
    // combo while it is closed.
    cboSummary->installEventFilter(this);
    cboSummary->view()->installEventFilter(this);
    // Qt emits activated only for a choice by the user, so the setCurrentIndex calls in this class
    // do not overwrite the edit.
    connect(cboSummary, &QComboBox::activated, this, &TfrmSummary::cboSummarySelect);
    connect(qApp, &QApplication::focusChanged, this, &TfrmSummary::FocusChanged);
}

void TfrmSummary::InitRemark() {
    qryRemark->setDatabaseName(GetMainDatabaseName());
    SetMaxLength(kRemarkLength);
}

void TfrmSummary::SetMaxLength(int bytes) {
    edtSummary->SetMaxLength(bytes);
}

QStringList TfrmSummary::History() const {
    return cboSummary->Items();
}

void TfrmSummary::LoadRemarks() {
    edtSummary->clear();
    cboSummary->clear();
    ReadHistory();
}

// Appends to the combo without clearing it, which is left to the callers. The rows are collected
// completely before the first item is added, so a failing query adds nothing.
void TfrmSummary::ReadHistory() {
    if (!HasKeys())
        return;
    const QString sql = QStringLiteral("select VC_KEY_NO2, VC_KEY_VALUE from topconfigure where ") + RowCondition() +
                        QStringLiteral(" and substr(VC_KEY_NO2, 1, ") + QString::number(sKey2.size()) +
                        QStringLiteral(") = ") + QuotedStr(sKey2);
    try {
        qryRemark->Close();
        qryRemark->SQL().Clear();
        qryRemark->SQL().Add(sql);
        qryRemark->Open();
        // Ordered by the entry number after sKey2; keys that merely begin with sKey2 are no entries.
        std::vector<std::pair<int, QString>> entries;
        for (qryRemark->First(); !qryRemark->Eof(); qryRemark->Next()) {
            bool number = false;
            const int entry = qryRemark->Fields(0)->AsString().mid(sKey2.size()).toInt(&number);
            if (number)
                entries.emplace_back(entry, qryRemark->Fields(1)->AsString());
        }
        qryRemark->Close();
        // The order has to be numeric, since as text entry 10 would come before entry 2.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& entry : entries) {
            cboSummary->addItem(entry.second);
        }
        // Qt selects the first item added to an empty combo. Without this reset, Delete on the
        // closed combo would remove an entry that nobody chose.
        cboSummary->setCurrentIndex(-1);
    } catch (const std::exception& error) {
        finpubfunc::LogQuietly(0, QStringLiteral("查询备注记录失败(") + errorMessage(error) +
                                      QStringLiteral("): The sql is:") + sql);
    }
}

void TfrmSummary::cboSummarySelect(int index) {
    if (index < 0)
        return;
    // The stored text may be longer than the limit of this edit, so it is cut to it.
    edtSummary->setText(gbkLeft(TextOf(cboSummary->itemText(index)), edtSummary->MaxLength()));
}

void TfrmSummary::cboSummaryDropDown() {
    const QString remark = edtSummary->text();
    if (remark.isEmpty() || cboSummary->count() == 0)
        return;
    // A remark that is not in the history falls back to the first entry.
    int found = 0;
    for (int i = 0; i < cboSummary->count(); ++i) {
        if (TextOf(cboSummary->itemText(i)) == remark) {
            found = i;
            break;
        }
    }
    cboSummary->setCurrentIndex(found);
}

// With the list open the highlighted row is removed, otherwise the selected one. Only the combo
// changes here; the table follows in cboSummaryExit when the focus leaves.
void TfrmSummary::cboSummaryDelete() {
    const QAbstractItemView* view = cboSummary->view();
    const int index =
        view->isVisible() && view->currentIndex().isValid() ? view->currentIndex().row() : cboSummary->currentIndex();
    if (index < 0)
        return;
    cboSummary->removeItem(index);
    // Numbers the items from 1 without gaps again: removing the second of 1|a, 2|b, 3|c leaves
    // 1|a, 2|c. edtSummaryExit relies on this when it takes count plus one as the next number.
    for (int i = 0; i < cboSummary->count(); ++i) {
        cboSummary->setItemText(i, QString::number(i + 1) + u'|' + TextOf(cboSummary->itemText(i)));
    }
}

void TfrmSummary::cboSummaryExit() {
    if (!HasKeys())
        return;
    // A deletion shifts the numbers of the entries after it, so the stored rows are replaced as a
    // whole instead of one by one.
    QString statements = QStringLiteral("delete from topconfigure where ") + RowCondition() +
                         QStringLiteral(" and substr(VC_KEY_NO2, 1, ") + QString::number(sKey2.size()) +
                         QStringLiteral(") = ") + QuotedStr(sKey2) + u';';
    for (int i = 0; i < cboSummary->count(); ++i) {
        statements += u' ' + InsertRow(i + 1, TextOf(cboSummary->itemText(i)));
    }
    RunBlock(Block(statements), QStringLiteral("保存备注信息失败(frmRemark/"), QStringLiteral(")：The  SQL is:"));
}

void TfrmSummary::edtSummaryExit() {
    const QString remark = edtSummary->text().trimmed();
    if (remark != edtSummary->text())
        edtSummary->setText(remark);
    if (remark.isEmpty())
        return;
    // A remark already in the history is not stored again and keeps its place.
    for (int i = 0; i < cboSummary->count(); ++i) {
        if (TextOf(cboSummary->itemText(i)) == remark)
            return;
    }
    const int entry = cboSummary->count() + 1;
    cboSummary->addItem(QString::number(entry) + u'|' + remark);
    // Keeps the new item from being selected if the combo was empty before.
    cboSummary->setCurrentIndex(-1);
    if (!HasKeys())
        return;
    // Deletes a row that may already exist under this number before inserting. With three entries
    // and the key K, the new row is K4 with the value "4|" and the remark.
    const QString statements = QStringLiteral("delete from topconfigure where ") + RowCondition() +
                               QStringLiteral(" and VC_KEY_NO2 = ") + QuotedStr(sKey2 + QString::number(entry)) +
                               QStringLiteral("; ") + InsertRow(entry, remark);
    RunBlock(Block(statements), QStringLiteral("更新备注记录失败("), QStringLiteral("): The sql is:"));
}

QString TfrmSummary::RowCondition() const {
    return QStringLiteral("L_ROLE_ID = -1 and L_OPERATOR_NO = ") + QuotedStr(GetLoginOperNo()) +
           QStringLiteral(" and VC_KEY_NO1 = ") + QuotedStr(sKey1);
}

// The number goes into both the key and the value: ReadHistory sorts by the one and shows the
// other.
QString TfrmSummary::InsertRow(int entry, const QString& text) const {
    const QString number = QString::number(entry);
    return QStringLiteral("insert into topconfigure (L_ROLE_ID, L_OPERATOR_NO, VC_KEY_NO1, VC_KEY_NAME1, VC_KEY_NO2, "
                          "VC_KEY_NAME2, VC_KEY_VALUE, C_KEY_STATUS) values (-1, ") +
           QuotedStr(GetLoginOperNo()) + QStringLiteral(", ") + QuotedStr(sKey1) + QStringLiteral(", null, ") +
           QuotedStr(sKey2 + number) + QStringLiteral(", null, ") + QuotedStr(number + u'|' + text) +
           QStringLiteral(", '1');");
}

// A failure is only logged, with the statement, and the operator is not told. The combo keeps the
// entry or deletion even though it was not stored.
void TfrmSummary::RunBlock(const QString& block, const QString& failure, const QString& tail) {
    try {
        qryRemark->Close();
        qryRemark->SQL().Clear();
        qryRemark->SQL().Add(block);
        qryRemark->ExecSQL();
    } catch (const std::exception& error) {
        finpubfunc::LogQuietly(0, failure + errorMessage(error) + tail + block);
    }
}

bool TfrmSummary::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == cboSummary || watched == cboSummary->view()) &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        cboSummaryDelete();
        // Consumes the key so that the combo or its list does not handle it as well.
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

// Follows the focus of the whole application, as the moves between edit, combo and list matter and
// not just those of one widget. A null widget counts as outside, so switching to another
// application also saves.
void TfrmSummary::FocusChanged(QWidget* old, QWidget* now) {
    // The history's list is a window of its own whose parent is the combo: moving into it leaves nothing.
    if (old == edtSummary && now != edtSummary)
        edtSummaryExit();
    if (Within(old, cboSummary) && !Within(now, cboSummary))
        cboSummaryExit();
    // The reload is limited to an empty edit and to focus coming from outside; moving between edit
    // and combo keeps the current list, including deletions not yet stored.
    if (Within(now, this) && !Within(old, this) && edtSummary->text().isEmpty()) {
        cboSummary->clear();
        ReadHistory();
    }
}

// A widget counts as within itself, and null is within nothing. The walk over parentWidget also
// crosses window borders, which the list of the combo needs.
bool TfrmSummary::Within(const QWidget* widget, const QWidget* ancestor) {
    for (; widget; widget = widget->parentWidget()) {
        if (widget == ancestor)
            return true;
    }
    return false;
}
