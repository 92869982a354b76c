// The import result summary.
#include "import/ImportResult.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The height in pixels that the window gains when the detail panel opens.
constexpr int kDetailHeight = 250;

/// A line "before <count> after"; the count label is returned.
QLabel* countLine(QWidget* parent, QLayout* layout, const QString& before, const QString& after, const char* name,
                  QWidget** line = nullptr) {
    // Text and number sit in a widget of their own, so a caller that asks for `line` can hide the
    // whole line and not just its number.
    auto* row = new QWidget(parent);
    auto* rowLayout = new QHBoxLayout(row);
    auto* count = new QLabel(QStringLiteral("0"), row);
    count->setObjectName(QString::fromLatin1(name));
    rowLayout->addWidget(new QLabel(before, row));
    rowLayout->addWidget(count);
    rowLayout->addWidget(new QLabel(after, row));
    rowLayout->addStretch();
    layout->addWidget(row);
    if (line) {
        *line = row;
    }
    return count;
}

} // namespace

TImportResultForm::TImportResultForm(QWidget* owner) : TQMForm(owner) {
    setObjectName(QStringLiteral("ImportResultForm"));
    setWindowTitle(QStringLiteral("导入结果明细"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("导入结果:"), this));
    // The total, valid and inserted lines are shown only when they apply, so their row widgets are
    // kept; the other lines stay visible and need only the count label.
    lblTotal = countLine(this, layout, QStringLiteral("共有记录"), QStringLiteral("条"), "lblTotal", &pnlTotal);
    lblAvailable =
        countLine(this, layout, QStringLiteral("，其中有效记录"), QStringLiteral("条"), "lblAvailable", &pnlAvailable);
    lblSuccess = countLine(this, layout, QStringLiteral("成功"), QStringLiteral("条"), "lblSuccess");
    lblFail = countLine(this, layout, QStringLiteral("失败"), QStringLiteral("条"), "lblFail");
    lblException = countLine(this, layout, QStringLiteral("异常"), QStringLiteral("条"), "lblException");
    lblInsert = countLine(this, layout, QStringLiteral(",其中新增"), QStringLiteral("条!"), "lblInsert", &pnlInsert);
    auto* buttons = new QHBoxLayout();
    btnOk = new QPushButton(QStringLiteral("确定"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnDetail = new QPushButton(QStringLiteral("详细信息"), this);
    btnDetail->setObjectName(QStringLiteral("btnDetail"));
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnDetail);
    layout->addLayout(buttons);
    pnlDetail = new QWidget(this);
    pnlDetail->setObjectName(QStringLiteral("pnlDetail"));
    auto* detailLayout = new QVBoxLayout(pnlDetail);
    memDetail = new QPlainTextEdit(pnlDetail);
    memDetail->setObjectName(QStringLiteral("memDetail"));
    memDetail->setReadOnly(true);
    detailLayout->addWidget(memDetail);
    layout->addWidget(pnlDetail, 1);
    // The details start closed and open with btnDetailClick. The valid line stays hidden until
    // SetAvailable supplies a number.
    pnlDetail->setVisible(false);
    pnlAvailable->setVisible(false);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnDetail, &QPushButton::clicked, this, &TImportResultForm::btnDetailClick);
    // Last, because it writes to the labels and the memo created above.
    Reset();
}

void TImportResultForm::Reset() {
    memDetail->clear();
    // The detail number starts over with the counters, so the first line after a reset is （1）
    // again.
    m_total = m_success = m_inserted = m_failure = m_detailLine = 0;
    for (QLabel* label : {lblTotal, lblSuccess, lblInsert, lblFail}) {
        label->setText(QStringLiteral("0"));
    }
    pnlInsert->setVisible(false);
}

void TImportResultForm::SetTotal(int n) {
    // The number is kept beside its label because FormShow decides by it whether the total line
    // appears.
    m_total = n;
    lblTotal->setText(QString::number(n));
}

void TImportResultForm::SetAvailable(int n) {
    lblAvailable->setText(QString::number(n));
    pnlAvailable->setVisible(true);
}

// Adds to the count instead of replacing it: calls with 3 and 2 show 5.
void TImportResultForm::AddSuccess(int n) {
    m_success += n;
    lblSuccess->setText(QString::number(m_success));
}

void TImportResultForm::AddInsert() {
    pnlInsert->setVisible(true);
    // The success count goes up here, so a caller must not report the same record with AddSuccess
    // as well. Two inserts and AddSuccess(3) show 5 succeeded, 2 of them inserted.
    AddSuccess(1);
    lblInsert->setText(QString::number(++m_inserted));
}

// Failures and detail lines are numbered apart: after one AddMessage, the first failure raises the
// failure count to 1 but is written as detail line （2）.
void TImportResultForm::AddFail(const QString& text) {
    lblFail->setText(QString::number(++m_failure));
    addDetail(text);
}

void TImportResultForm::AddMessage(const QString& text) {
    if (!text.isEmpty()) {
        addDetail(text);
    }
}

void TImportResultForm::addDetail(const QString& text) {
    memDetail->appendPlainText(QStringLiteral("（") + QString::number(++m_detailLine) + QStringLiteral("）") + text);
}

// The figures are read from the labels, hidden lines included, so the valid count reads 0 until
// SetAvailable has been called. The inserted count is not part of the text.
QString TImportResultForm::GetSummary() const {
    return QStringLiteral("导入结果：共有记录:") + lblTotal->text() + QStringLiteral(" 笔，其中有效记录:") +
           lblAvailable->text() + QStringLiteral(" 笔，成功记录:") + lblSuccess->text() +
           QStringLiteral(" 笔，失败记录：") + lblFail->text() + QStringLiteral(" 笔，异常记录：") +
           lblException->text() + QStringLiteral(" 笔。");
}

void TImportResultForm::FormShow() {
    TQMForm::FormShow();
    // A message alone is enough to offer the details, since the button depends on the detail lines
    // and not on failures. Both lines are decided when the form is shown, so the results should be
    // filled in before that.
    btnDetail->setVisible(m_detailLine > 0);
    pnlTotal->setVisible(m_total > 0);
}

void TImportResultForm::btnDetailClick() {
    // Read before the panel is switched, as the resize below needs the direction of the change.
    const bool show = !pnlDetail->isVisible();
    pnlDetail->setVisible(show);
    // Opening adds the fixed height, so a window 200 high becomes 450. Closing takes off the
    // height the panel really has, which differs once the operator has resized the window.
    resize(width(), show ? height() + kDetailHeight : height() - pnlDetail->height());
}
